// Prices and incomes are single-precision powers of the catalogue's growth factors. They are
// worked by the engine's own power so that a save comes out the same on every CPU; here it is
// held to glibc's powf and to a wider reference for every power the catalogue can reach (until
// the float runs out of range).
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <limits>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/Mathf.h"

namespace {

// The growth factors of the prices and incomes: the fixed ones, and each row's purchase factor.
std::vector<float> CatalogueBases() {
    std::vector<float> bases = {3.13f, 2.1f};
    std::ifstream file(std::string(SCOPEFORGE_ASSETS_DIR) + "/Config/ItemNodeDatas.json");
    const nlohmann::json catalogue = nlohmann::json::parse(file);
    for (const auto& row : catalogue.at("itemDatas")) {
        const float multi = row.at("buyMulti").get<float>();
        if (multi > 0.0f && std::find(bases.begin(), bases.end(), multi) == bases.end()) {
            bases.push_back(multi);
        }
    }
    return bases;
}

TEST(PricePowerTest, SmallCasesAreExact) {
    EXPECT_EQ(engine::Mathf::PowInt(3.13f, 0), 1.0f);
    EXPECT_EQ(engine::Mathf::PowInt(0.0f, 0), 1.0f);
    EXPECT_EQ(engine::Mathf::PowInt(2.0f, 10), 1024.0f);
    EXPECT_EQ(engine::Mathf::PowInt(2.0f, -2), 0.25f);
    EXPECT_EQ(engine::Mathf::PowInt(-2.0f, 3), -8.0f);
    EXPECT_EQ(engine::Mathf::PowInt(1.5f, 1), 1.5f);
    EXPECT_TRUE(std::isinf(engine::Mathf::PowInt(3.13f, 1000)));
    EXPECT_EQ(engine::Mathf::PowInt(1.07f, std::numeric_limits<int>::max()), INFINITY);
}

TEST(PricePowerTest, EveryReachablePowerMatchesTheReferenceAndGlibc) {
    // Purchases in real play stay far below this many of one weapon.
    constexpr int kPlayedExponents = 250;
    const std::vector<float> bases = CatalogueBases();
    ASSERT_GE(bases.size(), 3u);
    int checked = 0;
    int glibcOneStepOff = 0;
    for (const float base : bases) {
        for (int n = 0;; ++n) {
            const float ours = engine::Mathf::PowInt(base, n);
            const float glibc = std::pow(base, static_cast<float>(n));
            // Wider than float on every CPU the game runs on (80-bit on x86-64, 128-bit on arm64).
            const float reference = static_cast<float>(std::pow(static_cast<long double>(base), n));
            ASSERT_EQ(ours, reference) << base << "^" << n;
            if (ours != glibc) {
                ++glibcOneStepOff;
                ASSERT_GE(n, kPlayedExponents) << base << "^" << n << ": glibc " << glibc << ", ours " << ours;
                ASSERT_TRUE(std::nextafter(ours, glibc) == glibc) << base << "^" << n;
            }
            ++checked;
            if (std::isinf(ours)) {
                ASSERT_TRUE(std::isinf(glibc));
                break;
            }
            ASSERT_LT(n, 100000) << base;
        }
    }
    // glibc's powf is within a step of the exact power, not always the nearest float: it misses
    // in about one case of a hundred, all at prices beyond 1e10.
    EXPECT_LT(glibcOneStepOff * 20, checked);
}

}  // namespace
