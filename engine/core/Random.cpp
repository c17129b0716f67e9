/*
 * All draws come from one process-wide generator, so their order decides the results.
 */
#include "engine/core/Random.h"

namespace engine {

namespace {
std::mt19937& Generator() {
    static std::mt19937 gen(5489u);
    return gen;
}
}  // namespace

void Random::Seed(std::uint32_t seed) { Generator().seed(seed); }

std::uint32_t Random::Next() { return static_cast<std::uint32_t>(Generator()()); }

// The largest draw, 4294967295, gives a fraction of exactly 1 and so reaches b.
float Random::Range(float a, float b) {
    const double n = static_cast<double>(Next());
    return static_cast<float>(a + (static_cast<double>(b) - a) * n / 4294967295.0);
}

// An empty range returns without drawing, so it does not advance the sequence.
int Random::Range(int a, int b) {
    if (b <= a) {
        return a;
    }
    const std::uint32_t span = static_cast<std::uint32_t>(static_cast<std::int64_t>(b) - a);
    return static_cast<int>(static_cast<std::int64_t>(a) + Next() % span);
}

float Random::Value() { return Range(0.0f, 1.0f); }

}  // namespace engine
