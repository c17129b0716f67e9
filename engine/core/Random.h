#pragma once
// The one random generator of the game. Seeded once per run; every draw goes through here so
// that a seed replays the same game on every CPU and compiler.
#include <cstdint>
#include <random>

namespace engine {

class Random {
public:
    // Reseeds the generator.
    static void Seed(std::uint32_t seed);
    // A float in [a, b], both ends included.
    static float Range(float a, float b);
    // An int in [a, b), the upper end excluded; returns a when b <= a.
    static int Range(int a, int b);
    // A float in [0, 1].
    static float Value();

private:
    static std::uint32_t Next();
};

}  // namespace engine
