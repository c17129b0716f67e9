#pragma once
// White noise from a fixed seed (xorshift), so every build makes the same sounds.
#include <cstdint>

namespace soundgen {

class Noise {
public:
    // Noise from a seed (the same seed, the same noise).
    explicit Noise(std::uint32_t seed) : state_(seed == 0 ? 0x9E3779B9u : seed) {}
    // The next sample in [-1, 1).
    float Next() {
        state_ ^= state_ << 13;
        state_ ^= state_ >> 17;
        state_ ^= state_ << 5;
        return static_cast<float>(state_) / 2147483648.0f - 1.0f;
    }
    // The next value in [0, 1).
    float Unit() { return 0.5f * (Next() + 1.0f); }

private:
    std::uint32_t state_;
};

}  // namespace soundgen
