// The game's random numbers: reproducible per seed and drawn by the documented formulas from
// std::mt19937, so that a seed gives the same game everywhere.
#include <gtest/gtest.h>

#include <climits>
#include <cstdint>
#include <random>
#include <set>
#include <vector>

#include "engine/core/Random.h"

namespace enginetest {
namespace {

using engine::Random;

TEST(RandomTest, SameSeedGivesTheSameSequence) {
    const auto draw = [](std::uint32_t seed) {
        Random::Seed(seed);
        std::vector<double> out;
        for (int i = 0; i < 50; ++i) {
            out.push_back(Random::Range(0, 1000));
            out.push_back(Random::Range(-2.0f, 2.0f));
            out.push_back(Random::Value());
        }
        return out;
    };
    EXPECT_EQ(draw(42), draw(42));
    EXPECT_NE(draw(42), draw(43));
}

TEST(RandomTest, DrawsFollowTheFormulasOnMt19937Outputs) {
    // The first output of std::mt19937 seeded with 1 is fixed by the standard library.
    Random::Seed(1);
    const std::uint32_t first = 1791095845u;
    EXPECT_FLOAT_EQ(Random::Range(0.0f, 1.0f), static_cast<float>(first / 4294967295.0));

    std::mt19937 reference(7);
    Random::Seed(7);
    for (int i = 0; i < 200; ++i) {
        const std::uint32_t n = reference();
        if (i % 2 == 0) {
            EXPECT_EQ(Random::Range(-5, 12), -5 + static_cast<int>(n % 17u));
        } else {
            EXPECT_FLOAT_EQ(Random::Range(10.0f, 20.0f), static_cast<float>(10.0 + 10.0 * n / 4294967295.0));
        }
    }
    // n / (2^32 - 1) reaches 1, so both ends of a float range can come out.
    EXPECT_EQ(Random::Range(2.5f, 2.5f), 2.5f);
}

TEST(RandomTest, IntRangesExcludeTheUpperEndAndCoverTheRest) {
    Random::Seed(3);
    std::set<int> seen;
    for (int i = 0; i < 2000; ++i) {
        seen.insert(Random::Range(-2, 3));
    }
    EXPECT_EQ(seen, (std::set<int>{-2, -1, 0, 1, 2}));
    // Empty and reversed ranges give the lower end; the widest range does not overflow.
    EXPECT_EQ(Random::Range(4, 4), 4);
    EXPECT_EQ(Random::Range(9, 2), 9);
    for (int i = 0; i < 100; ++i) {
        EXPECT_LT(Random::Range(INT_MIN, INT_MAX), INT_MAX);
    }
}

}  // namespace
}  // namespace enginetest
