#pragma once
// A small seeded random source (a 32-bit xorshift), so scattered details such as stars, lit
// windows and blood drops land in the same places on every run and every machine.
#include <cstdint>

namespace art {

class Dice {
public:
    // A source seeded with any value (the same seed gives the same draws).
    explicit Dice(std::uint32_t seed) : state_(seed ? seed : 0x9E3779B9u) {}

    // The next raw value.
    std::uint32_t Next() {
        state_ ^= state_ << 13;
        state_ ^= state_ >> 17;
        state_ ^= state_ << 5;
        return state_;
    }
    // A value in [0, 1).
    float Unit() { return static_cast<float>(Next() >> 8) / 16777216.0f; }
    // A value in [lo, hi).
    float Range(float lo, float hi) { return lo + (hi - lo) * Unit(); }
    // True with probability p.
    bool Chance(float p) { return Unit() < p; }

private:
    std::uint32_t state_;
};

}  // namespace art
