// The rasteriser behind the art generator: coverage of filled shapes, anti-aliased edges,
// rounded corners and cut-outs.
#include <cmath>

#include <gtest/gtest.h>

#include "raster/Canvas.h"

namespace {

using art::Canvas;
using art::Rgba;
using art::Shape;

// Adds up alpha as an area in pixels: with an opaque fill on an empty canvas, a half-covered pixel
// adds 0.5.
float AlphaSum(const Canvas& canvas) {
    float sum = 0;
    for (int y = 0; y < canvas.Height(); ++y) {
        for (int x = 0; x < canvas.Width(); ++x) {
            sum += canvas.Pixel(x, y).a;
        }
    }
    return sum;
}

struct CircleCase {
    glm::vec2 centre;
    float radius;
};

class FilledCircle : public ::testing::TestWithParam<CircleCase> {};

TEST_P(FilledCircle, CoversAboutPiRSquaredPixels) {
    const auto [centre, radius] = GetParam();
    Canvas canvas(128, 128);
    canvas.Fill(Shape::Circle(centre, radius), Rgba(1, 1, 1, 1));
    const float area = 3.14159265f * radius * radius;
    // One percent of the area plus half a pixel. Radius 3.5 covers about 38.5 and may miss by
    // 0.88, where one percent alone would allow only 0.38.
    EXPECT_NEAR(AlphaSum(canvas), area, area * 0.01f + 0.5f);
}

// Each circle lies wholly inside the 128 x 128 canvas, since clipping would lower the sum. The
// fractional centres test positions off the pixel grid.
INSTANTIATE_TEST_SUITE_P(Radii, FilledCircle,
                         ::testing::Values(CircleCase{{64, 64}, 3.5f}, CircleCase{{40.3f, 70.8f}, 12.0f},
                                           CircleCase{{64.5f, 63.25f}, 50.0f}));

TEST(Raster, EdgesOfAFilledCircleArePartiallyCoveredAndOnlyThere) {
    const glm::vec2 centre(32.3f, 32.7f);
    const float radius = 20;
    Canvas canvas(64, 64);
    canvas.Fill(Shape::Circle(centre, radius), Rgba(1, 1, 1, 1));
    int partial = 0;
    for (int y = 0; y < 64; ++y) {
        for (int x = 0; x < 64; ++x) {
            const float a = canvas.Pixel(x, y).a;
            // Signed distance from the pixel's centre to the edge, negative inside. Pixel (52, 32)
            // has its centre at (52.5, 32.5), about 20.2 from the circle's centre, so d is about
            // 0.2 and blending is allowed.
            const float d = glm::length(glm::vec2(x + 0.5f, y + 0.5f) - centre) - radius;
            // Pixels within one unit of the edge may also be full or clear; they match no branch
            // and are not checked.
            if (a > 0.02f && a < 0.98f) {
                ++partial;
                EXPECT_LT(std::abs(d), 1.0f) << "partial pixel away from the edge at " << x << "," << y;
            } else if (d < -1) {
                EXPECT_GT(a, 0.98f) << x << "," << y;
            } else if (d > 1) {
                EXPECT_LT(a, 0.02f) << x << "," << y;
            }
        }
    }
    // Most of the ring of pixels the edge crosses (about 2πr of them) is blended.
    EXPECT_GT(partial, 60);
}

TEST(Raster, RoundedRectangleLeavesItsCornersTransparent) {
    Canvas canvas(64, 48);
    canvas.Fill(Shape::Rect({0, 0}, {64, 48}, 16), Rgba(1, 0.5f, 0, 1));
    // Pixel (2, 2) tests the curve itself: its centre is about 19.1 from the arc's centre at (16,
    // 16), beyond the radius of 16.
    for (const auto& [x, y] : {std::pair{0, 0}, {63, 0}, {0, 47}, {63, 47}, {2, 2}}) {
        EXPECT_EQ(canvas.Pixel(x, y).a, 0.0f) << x << "," << y;
    }
    // Straight edges and the middle stay solid.
    for (const auto& [x, y] : {std::pair{32, 0}, {0, 24}, {63, 24}, {32, 47}, {32, 24}}) {
        // The rectangle ends exactly on the canvas border, so the outermost pixels must be full,
        // not half blended.
        EXPECT_GT(canvas.Pixel(x, y).a, 0.99f) << x << "," << y;
    }
    EXPECT_NEAR(canvas.Pixel(32, 24).g, 0.5f, 1e-4f);
}

TEST(Raster, CutOutRemovesTheInnerShape) {
    Canvas canvas(64, 64);
    // Pixel (23, 23) lies just inside the hole's corner at (22, 22). Pixels (32, 10) and (10, 32)
    // lie between the hole and the circle's edge.
    canvas.Fill(Shape::Circle({32, 32}, 28) - Shape::Rect({22, 22}, {42, 42}), Rgba(1, 1, 1, 1));
    EXPECT_EQ(canvas.Pixel(32, 32).a, 0.0f);
    EXPECT_EQ(canvas.Pixel(23, 23).a, 0.0f);
    EXPECT_GT(canvas.Pixel(32, 10).a, 0.99f);
    EXPECT_GT(canvas.Pixel(10, 32).a, 0.99f);
}

TEST(Raster, BlendingOverHalfCoverKeepsTheColourAndAddsAlpha) {
    Canvas canvas(8, 8);
    canvas.Fill(Shape::Rect({0, 0}, {8, 8}), Rgba(0, 0, 1, 0.5f));
    canvas.Fill(Shape::Rect({0, 0}, {8, 8}), Rgba(1, 0, 0, 0.5f));
    const Rgba p = canvas.Pixel(4, 4);
    // Red over blue gives alpha 0.5 + 0.5 * 0.5 = 0.75. Red contributes 0.5 and blue 0.25, and
    // dividing by 0.75 gives 2/3 and 1/3, so Pixel() must return colour not multiplied by alpha.
    EXPECT_NEAR(p.a, 0.75f, 1e-4f);
    EXPECT_NEAR(p.r, 2.0f / 3.0f, 1e-4f);
    EXPECT_NEAR(p.b, 1.0f / 3.0f, 1e-4f);
}

}  // namespace
