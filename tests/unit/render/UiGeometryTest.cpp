// The UI pass's geometry without GL: nine slices of sliced images, the area of images that
// keep their aspect ratio, and where text lines sit for each alignment.
#include <gtest/gtest.h>

#include "engine/render/ImagePieces.h"
#include "engine/render/TextPlacement.h"
#include "engine/ui/Text.h"

namespace {

using engine::ImagePieces;
using engine::TextAnchor;

void ExpectVec4(const glm::vec4& a, const glm::vec4& b) {
    for (int i = 0; i < 4; ++i) {
        EXPECT_NEAR(a[i], b[i], 1e-5f) << "component " << i;
    }
}

TEST(ImagePiecesTest, SlicedKeepsTheBorderAtItsPixelSize) {
    // A 64-pixel sprite with a 16-pixel border in a 400×100 rectangle.
    const auto pieces = ImagePieces::Sliced({400, 100}, {64, 64}, {16, 16, 16, 16});
    ASSERT_EQ(pieces.size(), 9u);
    // Bottom-left corner: 16 units of the rectangle, the sprite's first 16 pixels.
    ExpectVec4(pieces[0].area, {0, 0, 16.0f / 400, 16.0f / 100});
    ExpectVec4(pieces[0].texture, {0, 0, 0.25f, 0.25f});
    // The middle stretches over the rest and shows the sprite's middle half.
    ExpectVec4(pieces[4].area, {16.0f / 400, 0.16f, 1 - 16.0f / 400, 0.84f});
    ExpectVec4(pieces[4].texture, {0.25f, 0.25f, 0.75f, 0.75f});
    // Top-right corner.
    ExpectVec4(pieces[8].area, {1 - 16.0f / 400, 0.84f, 1, 1});
    ExpectVec4(pieces[8].texture, {0.75f, 0.75f, 1, 1});
}

TEST(ImagePiecesTest, BordersWiderThanTheRectangleShrinkTogether) {
    // Left 30 and right 10 in a 20-unit-wide rectangle: both shrink by half, no middle column.
    const auto pieces = ImagePieces::Sliced({20, 100}, {64, 64}, {30, 0, 10, 0});
    ASSERT_EQ(pieces.size(), 2u);
    ExpectVec4(pieces[0].area, {0, 0, 0.75f, 1});
    ExpectVec4(pieces[1].area, {0.75f, 0, 1, 1});
    ExpectVec4(pieces[0].texture, {0, 0, 30.0f / 64, 1});
    ExpectVec4(pieces[1].texture, {1 - 10.0f / 64, 0, 1, 1});
}

TEST(ImagePiecesTest, UnevenBordersLeaveOutEmptySlices) {
    // Only a left and a top border: a 2×2 grid of slices.
    const auto pieces = ImagePieces::Sliced({100, 100}, {50, 50}, {10, 0, 0, 20});
    EXPECT_EQ(pieces.size(), 4u);
    for (const auto& p : pieces) {
        EXPECT_LT(p.area.x, p.area.z);
        EXPECT_LT(p.area.y, p.area.w);
    }
}

TEST(ImagePiecesTest, FittedKeepsTheSpritesAspectCentred) {
    struct Case {
        glm::vec2 rect;
        glm::vec2 sprite;
        glm::vec4 area;
    };
    const Case cases[] = {
        {{300, 300}, {128, 64}, {0, 0.25f, 1, 0.75f}},   // wide sprite in a square: bars above and below
        {{300, 300}, {64, 128}, {0.25f, 0, 0.75f, 1}},   // tall sprite: bars left and right
        {{200, 100}, {40, 20}, {0, 0, 1, 1}},            // same shape: the whole rectangle
        {{0, 100}, {40, 20}, {0, 0, 1, 1}},              // an empty rectangle stays whole
        {{100, 100}, {0, 0}, {0, 0, 1, 1}},              // an unknown sprite size too
    };
    for (const Case& c : cases) {
        ExpectVec4(ImagePieces::Fitted(c.rect, c.sprite), c.area);
    }
}

TEST(TextPlacementTest, AnchorsPlaceTheBlockAndTheLines) {
    // A 200×100 rectangle, a 40-pixel block of two lines 20 apart, a line 50 wide.
    struct Case {
        TextAnchor anchor;
        glm::vec2 first;  // top-left of the first line
    };
    const Case cases[] = {
        {TextAnchor::UpperLeft, {0, 100}},    {TextAnchor::UpperCenter, {75, 100}}, {TextAnchor::UpperRight, {150, 100}},
        {TextAnchor::MiddleLeft, {0, 70}},    {TextAnchor::MiddleCenter, {75, 70}}, {TextAnchor::MiddleRight, {150, 70}},
        {TextAnchor::LowerLeft, {0, 40}},     {TextAnchor::LowerCenter, {75, 40}},  {TextAnchor::LowerRight, {150, 40}},
    };
    for (const Case& c : cases) {
        const glm::vec2 first = engine::TextPlacement::LineTopLeft(c.anchor, {200, 100}, 40, 20, 0, 50);
        const glm::vec2 second = engine::TextPlacement::LineTopLeft(c.anchor, {200, 100}, 40, 20, 1, 50);
        EXPECT_FLOAT_EQ(first.x, c.first.x) << static_cast<int>(c.anchor);
        EXPECT_FLOAT_EQ(first.y, c.first.y) << static_cast<int>(c.anchor);
        EXPECT_FLOAT_EQ(second.y, c.first.y - 20) << static_cast<int>(c.anchor);
    }
}

}  // namespace
