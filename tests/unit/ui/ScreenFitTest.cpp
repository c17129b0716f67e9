// Layouts that hold on every phone: safe bands at the top and bottom, blocks that shrink to
// fit without stretching, backgrounds that cover without distortion, and counters whose font
// shrinks to stay inside their box.
#include "UiFixture.h"

#include <array>

#include "engine/ui/AspectCover.h"
#include "engine/ui/SafeArea.h"
#include "engine/ui/ScaleToFit.h"
#include "engine/ui/Text.h"

namespace uitest {
namespace {

// Checks that the components which adapt a layout to the screen keep its content in bounds on
// different phone and tablet shapes. The first two tests rebuild the scene for each screen: set
// the resolution, make a canvas, add the components, run a frame so they can act, then measure and
// reset the engine. The last test instead gives one fixed box texts of growing length and reads
// the font size chosen.
class ScreenFitTest : public UiFixture {};

struct ScreenCase {
    int width;
    int height;
};

// 4:3 tablet, 16:9, 20:9 and 21:9 portrait phones.
const std::array<ScreenCase, 4> kScreens{{{768, 1024}, {1080, 1920}, {1080, 2400}, {1080, 2520}}};

TEST_F(ScreenFitTest, BlocksStayInsideTheSafeBandAndKeepTheirProportions) {
    for (const ScreenCase& screen : kScreens) {
        SCOPED_TRACE(testing::Message() << screen.width << "x" << screen.height);
        engine::Screen::SetResolution(screen.width, screen.height);
        engine::GameObject* canvas = MakeCanvas();
        engine::GameObject* safe = engine::GameObject::Create("Safe", canvas, true);
        safe->AddComponent<engine::SafeArea>();
        engine::GameObject* block = engine::GameObject::Create("Block", safe, true);
        // 2000 units is taller than the band on the reference screen (0.92 × 1920 = 1766.4), so
        // there the block has to shrink to 0.8832 or less, about 954 wide.
        Rect(block)->SetSizeDelta({1080.0f, 2000.0f});
        block->AddComponent<engine::ScaleToFit>();
        Frames(1);

        const engine::UIRect canvasRect = Rect(canvas)->Rect();
        std::array<glm::vec3, 4> safeCorners{};
        Rect(safe)->GetLocalCorners(safeCorners);
        // The band leaves out 4% of the height at the top and at the bottom, which gives 0.92.
        EXPECT_NEAR(Rect(safe)->Rect().height, canvasRect.height * 0.92f, 0.5f);

        std::array<glm::vec3, 4> corners{};
        Rect(block)->GetWorldCorners(corners);
        const float width = corners[2].x - corners[0].x;
        const float height = corners[2].y - corners[0].y;
        EXPECT_NEAR(width / height, 1080.0f / 2000.0f, 1e-3f);  // never stretched
        // World corners are in pixels but the canvas rectangle is in layout units, so the band
        // limits are multiplied by the canvas scale.
        const float scale = Rect(canvas)->LocalScale().x;
        EXPECT_LE(height, canvasRect.height * 0.92f * scale + 0.5f);  // inside the band
        EXPECT_GE(corners[0].y, canvasRect.height * 0.04f * scale - 0.5f);
        // Clears this pass's scene, so the next screen starts with a canvas of its own.
        ResetEngineState();
    }
}

TEST_F(ScreenFitTest, BackgroundCoversTheScreenAtItsOwnAspect) {
    for (const ScreenCase& screen : kScreens) {
        SCOPED_TRACE(testing::Message() << screen.width << "x" << screen.height);
        engine::Screen::SetResolution(screen.width, screen.height);
        engine::GameObject* canvas = MakeCanvas();
        engine::GameObject* bg = engine::GameObject::Create("Background", canvas, true);
        auto* cover = bg->AddComponent<engine::AspectCover>();
        cover->SetAspect(540.0f / 960.0f);
        Frames(1);
        const engine::UIRect screenRect = Rect(canvas)->Rect();
        const engine::UIRect own = Rect(bg)->Rect();
        // A 1080×2400 screen (0.45) is narrower than the picture (0.5625), so the heights match
        // and the width is 1.25 times the screen's; on the 768×1024 one the widths match instead.
        EXPECT_NEAR(own.width / own.height, 540.0f / 960.0f, 1e-3f);
        EXPECT_GE(own.width + 0.01f, screenRect.width);
        EXPECT_GE(own.height + 0.01f, screenRect.height);
        // One side matches exactly: it covers, it does not zoom further.
        EXPECT_TRUE(std::abs(own.width - screenRect.width) < 0.01f || std::abs(own.height - screenRect.height) < 0.01f);
        ResetEngineState();
    }
}

TEST_F(ScreenFitTest, BestFitShrinksALongCounterDownToItsMinimum) {
    engine::GameObject* canvas = MakeCanvas();
    engine::GameObject* box = Widget("diamondTxt", canvas, {540, 960}, {300, 84});
    auto* text = box->AddComponent<engine::Text>();
    text->SetFontSize(56);
    // With overflow the text is not wrapped, so a long number has to shrink to fit the width.
    text->SetHorizontalOverflow(engine::HorizontalWrapMode::Overflow);
    text->SetBestFit(true);
    text->SetMinSize(20);
    Frames(1);

    text->SetText("12");
    EXPECT_EQ(text->Layout(1.0f).pixelSize, 56);  // fits: full size

    text->SetText("2000000000");
    const auto& shrunk = text->Layout(1.0f);
    EXPECT_LT(shrunk.pixelSize, 56);
    EXPECT_LE(shrunk.width, 300.5f);

    text->SetText(std::string(200, '8'));
    EXPECT_EQ(text->Layout(1.0f).pixelSize, 20);  // never below the minimum

    text->SetBestFit(false);
    EXPECT_EQ(text->Layout(1.0f).pixelSize, 56);
}

}  // namespace
}  // namespace uitest
