#pragma once
// A second-order filter (the usual cookbook shapes), for tone shaping and sweeps. Set may be
// called while running, which is how filter envelopes are made.
namespace soundgen {

class Biquad {
public:
    enum class Type { LowPass, HighPass, BandPass };

    // A filter that passes everything until Set.
    Biquad() = default;
    // A filter of a shape, corner frequency (Hz) and resonance.
    Biquad(Type type, double frequency, double q) { Set(type, frequency, q); }
    // Sets the shape, corner (or centre) frequency in Hz and resonance.
    void Set(Type type, double frequency, double q);
    // Filters one sample.
    float Process(float x) {
        const double y = b0_ * x + z1_;
        z1_ = b1_ * x - a1_ * y + z2_;
        z2_ = b2_ * x - a2_ * y;
        return static_cast<float>(y);
    }

private:
    double b0_ = 1, b1_ = 0, b2_ = 0, a1_ = 0, a2_ = 0;
    double z1_ = 0, z2_ = 0;
};

}  // namespace soundgen
