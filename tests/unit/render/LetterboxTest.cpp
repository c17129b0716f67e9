// Fitting the render target into windows of other shapes, and mapping the mouse back.
#include <gtest/gtest.h>

#include "engine/platform/Letterbox.h"

namespace {

using engine::Letterbox;

struct Fit {
    int rw, rh, dw, dh;
    int x, y, w, h;
};

TEST(LetterboxTest, FitsWholeAndCentresWithBarsOnTheSpareSides) {
    const Fit cases[] = {
        {1080, 1920, 540, 960, 0, 0, 540, 960},      // same shape, half size
        {1080, 1920, 1000, 960, 230, 0, 540, 960},   // wider window: bars left and right
        {1080, 1920, 540, 1200, 0, 120, 540, 960},   // taller window: bars top and bottom
        {540, 960, 1080, 1920, 0, 0, 1080, 1920},    // larger than the target: scaled up
        {1920, 1080, 800, 800, 0, 175, 800, 450},    // landscape in a square
    };
    for (const Fit& c : cases) {
        const Letterbox box = Letterbox::Fit(c.rw, c.rh, c.dw, c.dh);
        EXPECT_EQ(box.x, c.x) << c.rw << "x" << c.rh << " in " << c.dw << "x" << c.dh;
        EXPECT_EQ(box.y, c.y);
        EXPECT_EQ(box.width, c.w);
        EXPECT_EQ(box.height, c.h);
    }
}

TEST(LetterboxTest, MouseMapsToRenderPixelsFromTheBottomLeft) {
    // A 1080×1920 target in a 1000×960 window: picture from x 230 to 770, scale 0.5.
    const Letterbox box = Letterbox::Fit(1080, 1920, 1000, 960);
    const glm::vec2 topLeft = box.ToRender({230.0f, 0.0f}, 960);
    const glm::vec2 centre = box.ToRender({500.0f, 480.0f}, 960);
    const glm::vec2 nearBottomRight = box.ToRender({760.0f, 950.0f}, 960);
    EXPECT_FLOAT_EQ(topLeft.x, 0.0f);
    EXPECT_FLOAT_EQ(topLeft.y, 1920.0f);
    EXPECT_FLOAT_EQ(centre.x, 540.0f);
    EXPECT_FLOAT_EQ(centre.y, 960.0f);
    EXPECT_FLOAT_EQ(nearBottomRight.x, 1060.0f);
    EXPECT_FLOAT_EQ(nearBottomRight.y, 20.0f);
}

TEST(LetterboxTest, PointsOnTheBarsClampToThePictureEdge) {
    const Letterbox box = Letterbox::Fit(1080, 1920, 1000, 960);
    EXPECT_FLOAT_EQ(box.ToRender({10.0f, 480.0f}, 960).x, 0.0f);
    EXPECT_FLOAT_EQ(box.ToRender({990.0f, 480.0f}, 960).x, 1080.0f);
}

TEST(LetterboxTest, DegenerateSizesStayUsable) {
    const Letterbox box = Letterbox::Fit(0, 0, 0, 0);
    EXPECT_GT(box.scale, 0.0f);
    EXPECT_GE(box.width, 1);
    EXPECT_GE(box.height, 1);
}

}  // namespace
