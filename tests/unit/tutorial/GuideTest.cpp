// The spotlight cover: where FocusOn aims the opening, how large it starts, how it settles on
// the target, and the conversion of screen points into the canvas's units.
#include <cmath>
#include <memory>

#include "TutorialFixture.h"
#include "engine/ui/UIMaterial.h"
#include "game/tutorial/Guide.h"

namespace {

using tutorialtest::TutorialFixture;

class GuideTest : public TutorialFixture {
protected:
    void SetUp() override {
        TutorialFixture::SetUp();
        engine::GameObject* cover = engine::GameObject::Create("cover", canvas_, true);
        Rect(cover)->SetAnchorMin({0.0f, 0.0f});
        Rect(cover)->SetAnchorMax({1.0f, 1.0f});
        Rect(cover)->SetSizeDelta({0.0f, 0.0f});
        auto* image = cover->AddComponent<engine::Image>();
        material_ = std::make_shared<engine::UIMaterial>("Spotlight");
        image->SetMaterial(material_);
        guide_ = cover->AddComponent<Guide>();
    }

    // An image widget of this size centred on a point of the reference layout.
    engine::Image* Target(glm::vec2 centre, glm::vec2 size) {
        return Widget("target", canvas_, centre, size)->AddComponent<engine::Image>();
    }

    std::shared_ptr<engine::UIMaterial> material_;
    Guide* guide_ = nullptr;
};

TEST_F(GuideTest, FocusAimsAtTheTargetAndStartsWideEnoughForTheWholeScreen) {
    struct Case {
        glm::vec2 centre;
        glm::vec2 size;
    };
    const Case cases[] = {{{540, 260}, {480, 260}}, {{100, 1800}, {120, 120}}, {{1000, 80}, {300, 100}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "target at " << c.centre.x << "," << c.centre.y);
        guide_->currentX = guide_->currentY = 0.0f;
        guide_->FocusOn(Target(c.centre, c.size));
        const glm::vec4 centre = material_->GetVector("_Center");
        EXPECT_NEAR(centre.x, c.centre.x, 1e-3f);
        EXPECT_NEAR(centre.y, c.centre.y, 1e-3f);
        EXPECT_EQ(centre.z, 0.0f);
        EXPECT_NEAR(guide_->offsetX, c.size.x / 2.0f, 1e-3f);
        EXPECT_NEAR(guide_->offsetY, c.size.y / 2.0f, 1e-3f);
        // Every screen corner lies within the opening's half-width and half-height.
        for (const glm::vec2 corner : {glm::vec2(0, 0), glm::vec2(0, 1920), glm::vec2(1080, 1920), glm::vec2(1080, 0)}) {
            EXPECT_LE(std::fabs(corner.x - c.centre.x), material_->GetFloat("_SliderX") + 1e-3f);
            EXPECT_LE(std::fabs(corner.y - c.centre.y), material_->GetFloat("_SliderY") + 1e-3f);
        }
        EXPECT_EQ(material_->GetFloat("_SliderX"), guide_->currentX);
        EXPECT_EQ(material_->GetFloat("_SliderY"), guide_->currentY);
    }
}

TEST_F(GuideTest, TheOpeningShrinksSmoothlyOntoTheTargetAndRests) {
    guide_->FocusOn(Target({540, 260}, {480, 260}));
    float lastX = guide_->currentX;
    float lastY = guide_->currentY;
    for (int frame = 0; frame < 30; ++frame) {
        Frames(1);
        EXPECT_LT(guide_->currentX, lastX);
        EXPECT_LT(guide_->currentY, lastY);
        EXPECT_GE(guide_->currentX, 240.0f);
        lastX = guide_->currentX;
        lastY = guide_->currentY;
    }
    Seconds(3.0);
    EXPECT_NEAR(guide_->currentX, 240.0f, 0.5f);
    EXPECT_NEAR(guide_->currentY, 130.0f, 0.5f);
    EXPECT_EQ(material_->GetFloat("_SliderX"), guide_->currentX);
    EXPECT_EQ(material_->GetFloat("_SliderY"), guide_->currentY);
    // At rest nothing is written any more.
    const unsigned version = material_->Version();
    Seconds(5.0);
    EXPECT_EQ(material_->Version(), version);
}

TEST_F(GuideTest, ASecondFocusNeverStartsSmallerThanTheCurrentOpening) {
    // Aimed at a corner, the opening starts as wide as the far corner is away.
    guide_->FocusOn(Target({100, 100}, {100, 100}));
    const float wide = guide_->currentX;
    EXPECT_NEAR(wide, std::hypot(980.0f, 1820.0f), 1e-2f);
    // Re-aimed at the middle at once: the screen would need less, the opening keeps its size.
    guide_->FocusOn(Target({540, 960}, {200, 200}));
    EXPECT_EQ(guide_->currentX, wide);
    EXPECT_NEAR(guide_->offsetX, 100.0f, 1e-3f);

    // Settled on the middle target, a new focus opens from the whole screen again.
    Seconds(3.0);
    EXPECT_NEAR(guide_->currentX, 100.0f, 0.5f);
    guide_->FocusOn(Target({200, 300}, {100, 100}));
    EXPECT_NEAR(guide_->currentX, std::hypot(880.0f, 1620.0f), 1e-2f);
}

TEST_F(GuideTest, ScreenPointsBecomeCanvasUnitsOnAScaledScreen) {
    engine::Screen::SetResolution(540, 960);
    Frames(1);
    engine::Canvas* canvas = guide_->canvas();
    ASSERT_NE(canvas, nullptr);
    EXPECT_EQ(guide_->UICamera(), nullptr);
    const glm::vec2 local = guide_->WordToCanvasPos(canvas, {270.0f, 480.0f, 0.0f});
    EXPECT_NEAR(local.x, 540.0f, 1e-3f);
    EXPECT_NEAR(local.y, 960.0f, 1e-3f);

    // The target's rectangle in canvas units whatever the screen's pixels.
    guide_->FocusOn(Target({540, 260}, {480, 260}));
    EXPECT_NEAR(guide_->offsetX, 240.0f, 1e-3f);
    EXPECT_NEAR(material_->GetVector("_Center").y, 260.0f, 1e-3f);
}

TEST_F(GuideTest, NothingToAimAtOrNoMaterialChangesNothing) {
    guide_->FocusOn(nullptr);
    EXPECT_FALSE(material_->HasVector("_Center"));
    guide_->GetComponent<engine::Image>()->SetMaterial(nullptr);
    guide_->FocusOn(Target({540, 260}, {480, 260}));
    Frames(5);
    EXPECT_FALSE(material_->HasFloat("_SliderX"));
}

}  // namespace
