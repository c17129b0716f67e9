// The canvas: the 1080×1920 reference layout scaled to the screen, world corners in screen
// pixels, refitting when the screen changes, and the fitting rules.
#include <array>
#include <cmath>

#include "UiFixture.h"

#include "engine/ui/Text.h"

namespace uitest {
namespace {

using engine::Canvas;
using engine::GameObject;
using engine::ScreenMatchMode;

// Checks how a canvas turns layout units into screen pixels. The layout tests build a canvas, put
// a widget in its middle and compare its world corners with hand-worked pixel values, while the
// last test calls the scale calculation directly with a table of screens. The screen size is
// shared engine state: set before the canvas is made it counts at once, but a canvas that already
// exists picks it up in the next frame.
class CanvasTest : public UiFixture {
protected:
    // A 200×100 widget centred in the canvas.
    static GameObject* Centred(GameObject* canvas) {
        GameObject* w = GameObject::Create("Centred", canvas, true);
        Rect(w)->SetSizeDelta({200.0f, 100.0f});
        return w;
    }
    static std::array<glm::vec3, 4> Corners(GameObject* o) {
        std::array<glm::vec3, 4> c;
        Rect(o)->GetWorldCorners(c);
        return c;
    }
};

TEST_F(CanvasTest, ReferenceScreenMapsUnitsToPixels) {
    GameObject* canvas = MakeCanvas();
    const auto c = Corners(Centred(canvas));
    EXPECT_FLOAT_EQ(canvas->GetComponent<Canvas>()->ScaleFactor(), 1.0f);
    EXPECT_EQ(Rect(canvas)->Rect().Size(), glm::vec2(1080.0f, 1920.0f));
    // The centre is at (540, 960), so a 200×100 widget reaches from (440, 910) to (640, 1010);
    // index 0 is the lower-left corner and index 2 the upper-right one.
    EXPECT_FLOAT_EQ(c[0].x, 440.0f);
    EXPECT_FLOAT_EQ(c[0].y, 910.0f);
    EXPECT_FLOAT_EQ(c[2].x, 640.0f);
    EXPECT_FLOAT_EQ(c[2].y, 1010.0f);
}

TEST_F(CanvasTest, HalfSizeScreenHalvesEveryPixelButKeepsTheLayout) {
    engine::Screen::SetResolution(540, 960);
    GameObject* canvas = MakeCanvas();
    GameObject* w = Centred(canvas);
    auto* text = w->AddComponent<engine::Text>();
    const auto c = Corners(w);

    EXPECT_FLOAT_EQ(canvas->GetComponent<Canvas>()->ScaleFactor(), 0.5f);
    EXPECT_EQ(Rect(canvas)->Rect().Size(), glm::vec2(1080.0f, 1920.0f));
    EXPECT_FLOAT_EQ(c[0].x, 220.0f);
    EXPECT_FLOAT_EQ(c[0].y, 455.0f);
    EXPECT_FLOAT_EQ(c[2].x, 320.0f);
    EXPECT_FLOAT_EQ(c[2].y, 505.0f);
    EXPECT_EQ(text->PixelSize(text->CanvasScale()), 18);  // font size 36 drawn at half size
}

TEST_F(CanvasTest, FollowsAScreenChangeAtTheNextFrame) {
    GameObject* canvas = MakeCanvas();
    GameObject* w = Centred(canvas);
    // One frame at the old size comes first, so the change has to refit a canvas that is already
    // in use.
    Frames(1);
    engine::Screen::SetResolution(540, 960);
    Frames(1);
    EXPECT_FLOAT_EQ(canvas->GetComponent<Canvas>()->ScaleFactor(), 0.5f);
    EXPECT_FLOAT_EQ(Corners(w)[2].x, 320.0f);
}

TEST_F(CanvasTest, FittingRules) {
    struct Case {
        glm::vec2 screen;
        ScreenMatchMode mode;
        float match;
        float scale;
    };
    // For a 1080×2340 screen the width ratio is 1 and the height ratio 1.21875: Expand takes the
    // smaller, Shrink the larger, and a match value blends them from width (0) to height (1). The
    // blend is geometric, so 0.5 gives sqrt(1 × 1.21875), about 1.104, not the plain average
    // 1.109.
    const Case cases[] = {
        {{1080, 1920}, ScreenMatchMode::Expand, 0.5f, 1.0f},
        {{540, 960}, ScreenMatchMode::MatchWidthOrHeight, 0.5f, 0.5f},
        {{1080, 2340}, ScreenMatchMode::Expand, 0.5f, 1.0f},      // tall phone: the width fits
        {{1536, 2048}, ScreenMatchMode::Expand, 0.5f, 2048.0f / 1920.0f},  // tablet: the height fits
        {{1080, 2340}, ScreenMatchMode::Shrink, 0.5f, 2340.0f / 1920.0f},
        {{1080, 2340}, ScreenMatchMode::MatchWidthOrHeight, 0.0f, 1.0f},
        {{1080, 2340}, ScreenMatchMode::MatchWidthOrHeight, 1.0f, 2340.0f / 1920.0f},
        {{1080, 2340}, ScreenMatchMode::MatchWidthOrHeight, 0.5f, std::sqrt(2340.0f / 1920.0f)},
        {{0, 0}, ScreenMatchMode::Expand, 0.5f, 1.0f},  // no screen yet
    };
    for (const Case& c : cases) {
        EXPECT_NEAR(Canvas::ComputeScale(c.screen, {1080, 1920}, c.mode, c.match), c.scale, 1e-5f)
            << c.screen.x << "x" << c.screen.y << " mode " << static_cast<int>(c.mode) << " match " << c.match;
    }
}

}  // namespace
}  // namespace uitest
