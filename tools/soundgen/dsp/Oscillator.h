#pragma once
// A running oscillator: sine, triangle, and band-limited saw and square (polyBLEP), so bright
// waves do not alias into a hiss on high notes.
namespace soundgen {

class Oscillator {
public:
    // Starts at a phase in [0, 1).
    explicit Oscillator(double phase = 0.0) : phase_(phase) {}
    // The frequency in Hz for the next samples.
    void SetFrequency(double hz);
    // Each returns the current sample and advances by one sample.
    float Sine();
    float Triangle();
    float Saw();
    float Square(double width = 0.5);

private:
    void Advance();
    double phase_;
    double step_ = 0.0;
};

}  // namespace soundgen
