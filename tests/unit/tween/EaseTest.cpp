/*
 * Checks the easing functions against one table of curves. The value test runs each curve at its
 * ends, at one inner point and outside the range; the name tests use the same rows to turn names
 * into eases and back, then try names that must be refused.
 */
#include "engine/tween/Ease.h"

#include <gtest/gtest.h>

#include <string>

using engine::Ease;

namespace {

struct EaseCase {
    Ease ease;
    const char* name;
    float t;
    float expected;
};

// One inner point per curve, worked out by hand from the curve's formula.
const EaseCase kCases[] = {
    {Ease::Linear, "Linear", 0.5f, 0.5f},
    {Ease::InCubic, "InCubic", 0.5f, 0.125f},
    {Ease::OutCubic, "OutCubic", 0.5f, 0.875f},
    {Ease::InExpo, "InExpo", 0.5f, 0.03125f},           // 2^(10 (t - 1))
    {Ease::OutBounce, "OutBounce", 0.5f, 0.765625f},     // second bounce arc
    {Ease::InOutBack, "InOutBack", 0.25f, -0.0996818f},  // dips below the start
    {Ease::OutQuad, "OutQuad", 0.5f, 0.75f},
};

TEST(EaseTest, EndPointsAreExactAndInnerPointsFollowTheCurve) {
    for (const EaseCase& c : kCases) {
        SCOPED_TRACE(c.name);
        // Exact on purpose: the bare InExpo formula gives 2^-10, about 0.001, at t = 0, so the
        // start has to be returned as a true zero.
        EXPECT_EQ(engine::EaseValue(c.ease, 0.0f), 0.0f);
        EXPECT_EQ(engine::EaseValue(c.ease, 1.0f), 1.0f);
        EXPECT_NEAR(engine::EaseValue(c.ease, c.t), c.expected, 1e-5f);
        // Outside the range the ends hold.
        EXPECT_EQ(engine::EaseValue(c.ease, -0.5f), 0.0f);
        EXPECT_EQ(engine::EaseValue(c.ease, 1.5f), 1.0f);
    }
}

TEST(EaseTest, DefaultIsOutQuad) { EXPECT_EQ(Ease::Default, Ease::OutQuad); }

TEST(EaseTest, NamesReadBackToTheirEase) {
    for (const EaseCase& c : kCases) {
        Ease read = Ease::Linear;
        ASSERT_TRUE(engine::EaseFromName(c.name, read)) << c.name;
        EXPECT_EQ(read, c.ease);
        EXPECT_EQ(std::string(engine::EaseName(c.ease)), c.name);
    }
}

TEST(EaseTest, UnknownNamesAreRefusedAndLeaveTheEaseAlone) {
    for (const char* bad : {"", "linear", "OutQuad ", "Bounce"}) {
        // InExpo is not the default ease, so a refused name that fell back to the default would
        // show up.
        Ease read = Ease::InExpo;
        EXPECT_FALSE(engine::EaseFromName(bad, read)) << '"' << bad << '"';
        EXPECT_EQ(read, Ease::InExpo);
    }
}

}  // namespace
