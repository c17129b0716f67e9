// Passing touches through a tutorial widget: what lies under the pass-through widget gets the
// press, the release and the click (as submit and click), each on that object alone; what lies
// under the plain cover gets nothing.
#include <string>
#include <vector>

#include "TutorialFixture.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/ui/IPointerClickHandler.h"
#include "engine/ui/IPointerDownHandler.h"
#include "engine/ui/IPointerUpHandler.h"
#include "engine/ui/ISubmitHandler.h"
#include "game/tutorial/GuidePassEvent.h"

namespace {

using tutorialtest::TutorialFixture;

// Writes every UI handler call it gets into a shared list, prefixed with its object's name.
class Recorder : public engine::Component,
                 public engine::IPointerDownHandler,
                 public engine::IPointerUpHandler,
                 public engine::IPointerClickHandler,
                 public engine::ISubmitHandler {
public:
    explicit Recorder(std::vector<std::string>* calls = nullptr) : calls_(calls) {}
    const char* TypeName() const override { return "Recorder"; }
    void OnPointerDown(engine::PointerEventData&) override { calls_->push_back(Name() + ".down"); }
    void OnPointerUp(engine::PointerEventData&) override { calls_->push_back(Name() + ".up"); }
    void OnPointerClick(engine::PointerEventData&) override { calls_->push_back(Name() + ".click"); }
    void OnSubmit(engine::PointerEventData&) override { calls_->push_back(Name() + ".submit"); }

private:
    std::vector<std::string>* calls_;
};

class GuidePassEventTest : public TutorialFixture {
protected:
    // Back to front: a button, a recording widget inside a recording parent, then the dark
    // cover over the whole screen with a pass-through spot at (540, 960).
    void SetUp() override {
        TutorialFixture::SetUp();
        button_ = CountingButton("button", canvas_, {540, 960}, {600, 200}, &clicks_);
        outsideButton_ = CountingButton("outside", canvas_, {540, 300}, {400, 200}, &outsideClicks_);
        engine::GameObject* parent = Widget("parent", canvas_, {540, 960}, {600, 600});
        parent->AddComponent<Recorder>(&calls_);
        engine::GameObject* recorded = Widget("recorded", parent, {300, 300}, {300, 150});
        recorded->AddComponent<engine::Image>();
        recorded->AddComponent<Recorder>(&calls_);
        cover_ = engine::GameObject::Create("cover", canvas_, true);
        Rect(cover_)->SetAnchorMin({0.0f, 0.0f});
        Rect(cover_)->SetAnchorMax({1.0f, 1.0f});
        Rect(cover_)->SetSizeDelta({0.0f, 0.0f});
        cover_->AddComponent<engine::Image>();
        spot_ = Widget("spot", cover_, {540, 960}, {420, 220});
        spot_->AddComponent<engine::Image>()->SetColor({1.0f, 1.0f, 1.0f, 0.0f});
        spot_->AddComponent<GuidePassEvent>();
    }

    int clicks_ = 0;
    int outsideClicks_ = 0;
    std::vector<std::string> calls_;
    engine::Button* button_ = nullptr;
    engine::Button* outsideButton_ = nullptr;
    engine::GameObject* cover_ = nullptr;
    engine::GameObject* spot_ = nullptr;
};

TEST_F(GuidePassEventTest, ATapOnTheSpotReachesEveryWidgetBeneathWithSubmitAndClick) {
    Tap({540, 960});
    EXPECT_EQ(clicks_, 1);  // the submit and the click of one tap press it once
    // The recording widget alone: its parent, also under the pointer but without a graphic of
    // its own, hears nothing.
    EXPECT_EQ(calls_, (std::vector<std::string>{"recorded.down", "recorded.up", "recorded.submit", "recorded.click"}));
}

TEST_F(GuidePassEventTest, ATapOnThePlainCoverReachesNothing) {
    Tap({540, 300});
    EXPECT_EQ(outsideClicks_, 0);
    // Still under the cover, just beside the spot.
    Tap({540 + 260, 960});
    EXPECT_EQ(clicks_, 0);
    EXPECT_TRUE(calls_.empty());
}

TEST_F(GuidePassEventTest, AReleaseAwayFromTheSpotPassesOnlyThePressAndRelease) {
    engine::Input::SetPointer(true, {540, 960});
    Frames(1);
    engine::Input::SetPointer(true, {540, 1500});
    Frames(1);
    engine::Input::SetPointer(false, {540, 1500});
    Frames(1);
    EXPECT_EQ(clicks_, 0);
    EXPECT_EQ(calls_, (std::vector<std::string>{"recorded.down"}));
}

TEST_F(GuidePassEventTest, StackedPassThroughWidgetsPassOnceAndStop) {
    engine::GameObject* second = Widget("second", cover_, {540, 960}, {420, 220});
    second->AddComponent<engine::Image>()->SetColor({1.0f, 1.0f, 1.0f, 0.0f});
    second->AddComponent<GuidePassEvent>();
    Tap({540, 960});
    EXPECT_EQ(clicks_, 1);
    EXPECT_EQ(calls_, (std::vector<std::string>{"recorded.down", "recorded.up", "recorded.submit", "recorded.click"}));
}

}  // namespace
