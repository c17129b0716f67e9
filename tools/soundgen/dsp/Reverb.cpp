/*
 * Runs a mono sum of the input through two separate banks of delay lines, one for each output
 * side. Buffers and positions belong to the object, so a second Process call starts with whatever
 * the first left ringing.
 */
#include "dsp/Reverb.h"

namespace soundgen {

namespace {
// Mutually prime delay lengths (samples at 44.1 kHz); the right channel is spread a little.
constexpr int kCombs[] = {1116, 1188, 1277, 1356, 1422, 1491, 1557, 1617};
constexpr int kAllPasses[] = {556, 441, 341, 225};
constexpr int kSpread = 23;
constexpr float kInputGain = 0.015f;
}  // namespace

// A room size of 0.5 gives a loop gain of 0.84. The gain stays below 0.98 for sizes under 1, which
// is what makes the combs die away.
Reverb::Reverb(float roomSize, float damping) : feedback_(0.7f + 0.28f * roomSize), damping_(damping * 0.4f) {
    for (const int n : kCombs) {
        combsL_.push_back({std::vector<float>(static_cast<std::size_t>(n), 0.0f)});
        combsR_.push_back({std::vector<float>(static_cast<std::size_t>(n + kSpread), 0.0f)});
    }
    for (const int n : kAllPasses) {
        allPassL_.push_back({std::vector<float>(static_cast<std::size_t>(n), 0.0f)});
        allPassR_.push_back({std::vector<float>(static_cast<std::size_t>(n + kSpread), 0.0f)});
    }
}

float Reverb::ProcessChannel(float in, std::vector<Comb>& combs, std::vector<AllPass>& allPasses) {
    float out = 0.0f;
    for (Comb& c : combs) {
        const float y = c.buffer[c.pos];
        // A one-pole low-pass inside the loop: more damping keeps more of the old store, so highs
        // fade faster than lows on each trip.
        c.store = y * (1.0f - damping_) + c.store * damping_;
        c.buffer[c.pos] = in + c.store * feedback_;
        c.pos = (c.pos + 1) % c.buffer.size();
        out += y;
    }
    for (AllPass& a : allPasses) {
        const float b = a.buffer[a.pos];
        // The buffer must take the incoming value before out is replaced below.
        a.buffer[a.pos] = out + b * 0.5f;
        a.pos = (a.pos + 1) % a.buffer.size();
        out = b - out;
    }
    return out;
}

Wave Reverb::Process(const Wave& input, double tailSeconds) {
    Wave out(input.Frames() + static_cast<std::size_t>(tailSeconds * kRate));
    for (std::size_t i = 0; i < out.Frames(); ++i) {
        // Past the end of the input the banks are fed zeros and simply ring out.
        const float in = i < input.Frames() ? (input.Left()[i] + input.Right()[i]) * kInputGain : 0.0f;
        out.Left()[i] = ProcessChannel(in, combsL_, allPassL_);
        out.Right()[i] = ProcessChannel(in, combsR_, allPassR_);
    }
    return out;
}

}  // namespace soundgen
