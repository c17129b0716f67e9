// The engine's own trigonometry: within a float step of libm everywhere orientations go, and
// exact at the angles scenes are written with.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "engine/core/Mathf.h"

namespace {

using engine::Mathf;

// True when a and b are the same float or neighbours.
bool WithinAStep(float a, float b) { return a == b || std::nextafter(a, b) == b; }

TEST(MathfTrigTest, StaysWithinAStepOfLibm) {
    int differ = 0;
    int checked = 0;
    for (int i = -200000; i <= 200000; ++i) {
        const float x = static_cast<float>(i) * 0.000157f;  // a little beyond -10π to 10π
        ASSERT_TRUE(WithinAStep(Mathf::Sin(x), std::sin(x))) << x;
        ASSERT_TRUE(WithinAStep(Mathf::Cos(x), std::cos(x))) << x;
        const float t = static_cast<float>(i) * 0.000005f;  // -1 to 1
        ASSERT_TRUE(WithinAStep(Mathf::Asin(t), std::asin(t))) << t;
        const float y = std::sin(static_cast<float>(i) * 0.0003f) * 7.0f;
        const float z = std::cos(static_cast<float>(i) * 0.00071f) * 3.0f;
        ASSERT_TRUE(WithinAStep(Mathf::Atan2(y, z), std::atan2(y, z))) << y << " " << z;
        // Against the double result rounded once: the nearest float but for halfway cases.
        differ += Mathf::Sin(x) != static_cast<float>(std::sin(static_cast<double>(x))) ? 1 : 0;
        differ += Mathf::Cos(x) != static_cast<float>(std::cos(static_cast<double>(x))) ? 1 : 0;
        differ += Mathf::Atan2(y, z) !=
                          static_cast<float>(std::atan2(static_cast<double>(y), static_cast<double>(z)))
                      ? 1
                      : 0;
        ++checked;
    }
    // The nearest float, as a correctly rounded double rounded once gives it.
    EXPECT_EQ(differ, 0) << "of " << checked * 3;
}

TEST(MathfTrigTest, ExactAtRoundAnglesAndEdges) {
    EXPECT_EQ(Mathf::Sin(0.0f), 0.0f);
    EXPECT_TRUE(std::signbit(Mathf::Sin(-0.0f)));
    EXPECT_EQ(Mathf::Cos(0.0f), 1.0f);
    EXPECT_EQ(Mathf::Sin(static_cast<float>(M_PI / 2)), 1.0f);
    EXPECT_EQ(Mathf::Asin(1.0f), static_cast<float>(M_PI / 2));
    EXPECT_EQ(Mathf::Asin(-1.0f), static_cast<float>(-M_PI / 2));
    EXPECT_EQ(Mathf::Atan2(0.0f, -1.0f), static_cast<float>(M_PI));
    EXPECT_EQ(Mathf::Atan2(-0.0f, -1.0f), static_cast<float>(-M_PI));
    EXPECT_EQ(Mathf::Atan2(1.0f, 0.0f), static_cast<float>(M_PI / 2));
    EXPECT_EQ(Mathf::Atan2(1.0f, 1.0f), static_cast<float>(M_PI / 4));
    EXPECT_EQ(Mathf::Atan2(0.0f, 0.0f), 0.0f);
    EXPECT_TRUE(std::isnan(Mathf::Asin(1.5f)));
    EXPECT_TRUE(std::isnan(Mathf::Sin(std::numeric_limits<float>::infinity())));
    EXPECT_TRUE(std::isnan(Mathf::Atan2(std::numeric_limits<float>::quiet_NaN(), 1.0f)));
}

}  // namespace
