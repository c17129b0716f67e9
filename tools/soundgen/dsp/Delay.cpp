/*
 * Feeds a mono mix of the input into two crossed delay lines and returns what comes out of them.
 * The lines and filters live inside Process, so one call leaves nothing behind for the next.
 */
#include "dsp/Delay.h"

#include <vector>

#include "dsp/Biquad.h"

namespace soundgen {

Delay::Delay(double seconds, float feedback, double tone) : seconds_(seconds), feedback_(feedback), tone_(tone) {}

Wave Delay::Process(const Wave& input, double tailSeconds) const {
    const std::size_t d = static_cast<std::size_t>(seconds_ * kRate);
    Wave out(input.Frames() + static_cast<std::size_t>(tailSeconds * kRate));
    std::vector<float> lineL(d, 0.0f), lineR(d, 0.0f);
    Biquad toneL(Biquad::Type::LowPass, tone_, 0.7), toneR(Biquad::Type::LowPass, tone_, 0.7);
    std::size_t pos = 0;
    for (std::size_t i = 0; i < out.Frames(); ++i) {
        const float in = i < input.Frames() ? 0.5f * (input.Left()[i] + input.Right()[i]) : 0.0f;
        // Both sides are read before either is written, so a sound put in at frame i is heard on
        // the left at i + d and on the right at i + 2d.
        const float l = lineL[pos];
        const float r = lineR[pos];
        // The input enters on the left; each pass crosses to the other side.
        lineL[pos] = toneL.Process(in + r * feedback_);
        lineR[pos] = toneR.Process(l * feedback_);
        pos = (pos + 1) % d;
        out.Left()[i] = l;
        out.Right()[i] = r;
    }
    return out;
}

}  // namespace soundgen
