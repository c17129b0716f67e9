// The tutorial panel on its real template over a stand-in merge screen: each step's cover,
// the lifting of its control above the cover and back, the delayed hint and hands, the
// pass-through in the merge step, and the event handlers added and removed in pairs.
#include <algorithm>
#include <array>
#include <functional>
#include <string>
#include <vector>

#include "TutorialFixture.h"
#include "game/core/EventCenter.h"
#include "game/tutorial/MergeTutorPanel.h"

namespace {

using tutorialtest::TutorialFixture;

// The order of this list matters: SetUp stores one listener count per entry in listenersBefore_,
// and the last test reads both by the same index.
const GameEventType kTutorialEvents[] = {GameEventType::ShowQuickBuyGuide, GameEventType::ShowMergeGuide,
                                         GameEventType::ShowStartGameGuide, GameEventType::HideQuickBuyGuide,
                                         GameEventType::HideMergeGuide, GameEventType::HideStartGameGuide};

// Tests drive the panel only through EventCenter: a Show event carries the image of the control to
// point at, a Hide event carries nothing. They then read the panel's own handles and the click
// counters of the screen beneath.
class MergeTutorPanelTest : public TutorialFixture {
protected:
    // A merge screen as the tutorial meets it: a bottom bar with the shop, quick-buy and start
    // buttons, and the last board cell; then the tutorial panel pushed above it.
    void SetUp() override {
        // The base set-up comes first because the widgets below are built under canvas_, which
        // belongs to the base fixture.
        TutorialFixture::SetUp();
        engine::GameObject* mergePanel = Widget("MergePanel", canvas_, {540, 960}, {1080, 1920});
        // Widget places a child relative to its parent's corner. The bar spans 1080 by 520 around
        // (540, 260), so its corner is the screen's corner and the children's coordinates below
        // are also screen positions.
        bottomBar_ = Widget("bottomBar", mergePanel, {540, 260}, {1080, 520});
        shopBtn_ = CountingButton("shopBtn", bottomBar_, {150, 230}, {200, 200}, &shopClicks_)->GetGameObject();
        quickBuyBtn_ = CountingButton("quickBuyBtn", bottomBar_, {540, 245}, {480, 260}, &quickBuyClicks_)->GetGameObject();
        startBtn_ = CountingButton("startBtn", bottomBar_, {925, 222}, {210, 200}, &startClicks_)->GetGameObject();
        cell_ = CountingButton("Cell11", mergePanel, {880, 660}, {300, 230}, &cellClicks_)->GetGameObject();
        // Counted before the panel is pushed, so that any later difference comes from the panel's
        // own handlers.
        for (GameEventType type : kTutorialEvents) {
            listenersBefore_.push_back(EventCenter::ListenerCount(type));
        }
        UIManager::Instance()->PushPanel(UIPanelType::MergeTutorPanel);
        panel_ = dynamic_cast<MergeTutorPanel*>(UIManager::Instance()->GetPeekPanel());
        // The cast gives null if another panel is on top. A fatal failure here makes the test
        // framework skip the test body, so the tests may use panel_ unchecked.
        ASSERT_NE(panel_, nullptr);
        Frames(1);
    }

    static engine::Image* ImageOf(engine::GameObject* o) { return o->GetComponent<engine::Image>(); }
    // False for a null component as well as for a hidden one, and also for an active widget under
    // an inactive parent. Where a widget must exist, a test therefore checks for null separately.
    static bool Shown(engine::Component* c) { return c != nullptr && c->GetGameObject()->ActiveInHierarchy(); }
    // The last child is drawn over its siblings and meets touches first, so being last in the
    // panel is what "lifted above the cover" means in these tests.
    bool IsPanelsLastChild(engine::GameObject* o) const {
        return o->Parent() == panel_->GetGameObject() && panel_->GetGameObject()->Children().back().get() == o;
    }

    engine::GameObject* bottomBar_ = nullptr;
    engine::GameObject* shopBtn_ = nullptr;
    engine::GameObject* quickBuyBtn_ = nullptr;
    engine::GameObject* startBtn_ = nullptr;
    engine::GameObject* cell_ = nullptr;
    int shopClicks_ = 0;
    int quickBuyClicks_ = 0;
    int startClicks_ = 0;
    int cellClicks_ = 0;
    std::vector<int> listenersBefore_;
    MergeTutorPanel* panel_ = nullptr;
};

TEST_F(MergeTutorPanelTest, QuickBuyStepLiftsTheButtonAboveTheCoverAndPutsItBack) {
    const glm::vec3 where = quickBuyBtn_->GetTransform()->Position();
    EventCenter::Broadcast(GameEventType::ShowQuickBuyGuide, ImageOf(quickBuyBtn_));
    EXPECT_TRUE(IsPanelsLastChild(quickBuyBtn_));
    // Changing the parent must not move the button on the screen, so the world position is
    // compared exactly with the one taken before the step.
    EXPECT_EQ(quickBuyBtn_->GetTransform()->Position(), where);
    EXPECT_TRUE(Shown(panel_->quickBuy.Get()));
    EXPECT_FALSE(Shown(panel_->merge.Get()));
    EXPECT_FALSE(Shown(panel_->startGame.Get()));

    // The lifted button takes taps; the others are under the cover.
    Tap(Centre(quickBuyBtn_));
    Tap(Centre(shopBtn_));
    Tap(Centre(startBtn_));
    EXPECT_EQ(quickBuyClicks_, 1);
    EXPECT_EQ(shopClicks_, 0);
    EXPECT_EQ(startClicks_, 0);

    // The event names no button, so the panel itself has to remember which one it lifted and where
    // it came from.
    EventCenter::Broadcast(GameEventType::HideQuickBuyGuide);
    EXPECT_EQ(quickBuyBtn_->Parent(), bottomBar_);
    // The button comes back as the last child of the bar although it was created before startBtn:
    // its parent and position are restored, its old place among the siblings is not.
    EXPECT_EQ(bottomBar_->Children().back().get(), quickBuyBtn_);
    EXPECT_EQ(quickBuyBtn_->GetTransform()->Position(), where);
    EXPECT_FALSE(Shown(panel_->quickBuy.Get()));
    EXPECT_FALSE(Shown(panel_->quickBuyTxt.Get()));
    Tap(Centre(shopBtn_));
    EXPECT_EQ(shopClicks_, 1);
}

TEST_F(MergeTutorPanelTest, TheQuickBuyHintComesASecondLaterBesideTheButtonAndPulses) {
    EventCenter::Broadcast(GameEventType::ShowQuickBuyGuide, ImageOf(quickBuyBtn_));
    engine::RectTransform* hint = panel_->quickBuyTxt.Get();
    ASSERT_NE(hint, nullptr);
    // The hint is already in place while still hidden. The button is 480 wide, so 300 from its
    // centre is 60 beyond its edge.
    EXPECT_EQ(hint->Position().x, quickBuyBtn_->GetTransform()->Position().x + 300.0f);
    EXPECT_EQ(hint->Position().y, quickBuyBtn_->GetTransform()->Position().y);
    // The two waits bracket the delay of one second: still hidden at 0.9 s, visible by 1.1 s.
    Seconds(0.9);
    EXPECT_FALSE(Shown(hint));
    Seconds(0.2);
    EXPECT_TRUE(Shown(hint));
    EXPECT_TRUE(IsPanelsLastChild(hint->GetGameObject()));
    // Down to 0.9 and back up, over and over.
    float smallest = 1.0f;
    float largest = 0.0f;
    // The start values cannot pass by themselves: without a pulse, smallest would stay at 1.0 and
    // miss 0.9, and largest has to rise from 0.
    for (int frame = 0; frame < 48; ++frame) {
        Frames(1);
        smallest = std::min(smallest, hint->LocalScale().x);
        largest = std::max(largest, hint->LocalScale().x);
    }
    EXPECT_NEAR(smallest, 0.9f, 0.01f);
    EXPECT_NEAR(largest, 1.0f, 0.01f);
    // The hint lies above the lifted button but lets its taps through.
    Tap(Centre(quickBuyBtn_));
    EXPECT_EQ(quickBuyClicks_, 1);
}

TEST_F(MergeTutorPanelTest, MergeStepOpensOnTheCellAndPassesTouchesThrough) {
    const glm::vec3 cellCentre = cell_->GetTransform()->Position();
    EventCenter::Broadcast(GameEventType::ShowMergeGuide, ImageOf(cell_));
    EXPECT_TRUE(Shown(panel_->merge.Get()));
    engine::RectTransform* size = panel_->mergeSize.Get();
    ASSERT_NE(size, nullptr);
    // mergeSize stands 120 to the side of the cell, at x = 1000 for a cell at 880, while the
    // opening checked below is still centred on the cell itself.
    EXPECT_EQ(size->Position().x, cellCentre.x + 120.0f);
    EXPECT_EQ(size->Position().y, cellCentre.y);
    // The opening is centred on the cell and holds all of it.
    Guide* cover = panel_->merge.Get();
    const glm::vec4 centre = cover->_material->GetVector("_Center");
    EXPECT_NEAR(centre.x, cellCentre.x, 1.0f);
    EXPECT_NEAR(centre.y, cellCentre.y, 1.0f);
    // Half of the cell's 300 by 230. The opening may be larger than the cell but not smaller.
    EXPECT_GE(cover->offsetX, 150.0f);
    EXPECT_GE(cover->offsetY, 115.0f);

    // Touches in the opening reach the cell beneath; the rest of the screen is covered.
    Tap(Centre(cell_));
    // Unlike the buttons of the other two steps, the cell is reached through the cover and not by
    // being lifted above it.
    EXPECT_EQ(cellClicks_, 1);
    Tap(Centre(shopBtn_));
    EXPECT_EQ(shopClicks_, 0);

    EventCenter::Broadcast(GameEventType::HideMergeGuide);
    EXPECT_FALSE(Shown(panel_->merge.Get()));
    EXPECT_FALSE(Shown(panel_->mergeHand.Get()));
    EXPECT_FALSE(panel_->mergeTxt->ActiveSelf());
}

TEST_F(MergeTutorPanelTest, TheMergeHandSlidesItsWayAgainAndAgain) {
    EventCenter::Broadcast(GameEventType::ShowMergeGuide, ImageOf(cell_));
    engine::RectTransform* hand = panel_->mergeHand->GetRectTransform();
    // Read while the hand is still hidden, before its slide begins, so this is the point every
    // pass has to start from.
    const float start = hand->AnchoredPosition().x;
    Seconds(0.9);
    EXPECT_FALSE(Shown(panel_->mergeHand.Get()));
    EXPECT_FALSE(panel_->mergeTxt->ActiveSelf());
    // A few frames after 0.9 s carry the clock just past the delay, so the samples begin near the
    // start of the slide.
    Frames(4);
    ASSERT_TRUE(Shown(panel_->mergeHand.Get()));
    EXPECT_TRUE(panel_->mergeTxt->ActiveSelf());
    float lowest = start;
    float highest = -1e9f;
    std::vector<float> xs;
    for (int frame = 0; frame < 50; ++frame) {
        Frames(1);
        xs.push_back(hand->AnchoredPosition().x);
    }
    for (float x : xs) {
        lowest = std::min(lowest, x);
        highest = std::max(highest, x);
    }
    // The slide runs 240 towards smaller x. A sampled frame need not fall exactly on the end, so
    // the lowest sample only has to pass 200, and the 1e-3 allows for float rounding.
    EXPECT_GE(lowest, start - 240.0f - 1e-3f);
    EXPECT_LT(lowest, start - 200.0f);
    EXPECT_LE(highest, start + 1e-3f);
    // It restarts from where it began: a jump back up follows a frame near the end.
    bool restarted = false;
    // The slide itself only lowers x. A rise of more than 100 within one frame, say from 230 below
    // the start to 5 below it, can only be a restart; a hand sliding back would rise in small
    // steps.
    for (size_t i = 1; i < xs.size(); ++i) {
        restarted = restarted || xs[i] > xs[i - 1] + 100.0f;
    }
    EXPECT_TRUE(restarted);
}

TEST_F(MergeTutorPanelTest, StartStepLiftsTheStartButtonAndBobsTheHandAboveIt) {
    const glm::vec3 where = startBtn_->GetTransform()->Position();
    EventCenter::Broadcast(GameEventType::ShowStartGameGuide, ImageOf(startBtn_));
    EXPECT_TRUE(IsPanelsLastChild(startBtn_));
    EXPECT_TRUE(Shown(panel_->startGame.Get()));
    engine::Image* hand = panel_->startGameHand.Get();
    ASSERT_NE(hand, nullptr);
    Seconds(0.9);
    EXPECT_FALSE(Shown(hand));
    Seconds(0.2);
    EXPECT_TRUE(Shown(hand));
    EXPECT_TRUE(IsPanelsLastChild(hand->GetGameObject()));
    // The motion is checked through the scale: about 1.5 s after the Show event the hand must have
    // shrunk below 0.95.
    Seconds(0.4);
    EXPECT_LT(hand->GetTransform()->LocalScale().x, 0.95f);
    // The hand is drawn above the button and does not take its taps.
    Tap(Centre(startBtn_));
    EXPECT_EQ(startClicks_, 1);
    // This step lifts the start button alone, so quick buy is now one of the covered controls.
    Tap(Centre(quickBuyBtn_));
    EXPECT_EQ(quickBuyClicks_, 0);

    EventCenter::Broadcast(GameEventType::HideStartGameGuide);
    EXPECT_EQ(startBtn_->Parent(), bottomBar_);
    EXPECT_EQ(startBtn_->GetTransform()->Position(), where);
    EXPECT_FALSE(Shown(panel_->startGame.Get()));
    EXPECT_FALSE(Shown(hand));
}

// Each case hides its step at 0.5 s, halfway through the delay, and waits until 2.5 s. A delayed
// call that outlived the Hide event would have switched its widget on by then.
TEST_F(MergeTutorPanelTest, AStepHiddenBeforeItsDelayNeverShowsItsHintOrHand) {
    struct Case {
        const char* step;
        GameEventType show;
        GameEventType hide;
        std::function<engine::GameObject*(MergeTutorPanel*)> widget;
        engine::GameObject* target;
    };
    // The merge step appears twice because its hand and its text are separate widgets. The lambdas
    // bring handles of different types down to a plain GameObject.
    const Case cases[] = {
        {"quick buy", GameEventType::ShowQuickBuyGuide, GameEventType::HideQuickBuyGuide,
         [](MergeTutorPanel* p) { return p->quickBuyTxt->GetGameObject(); }, quickBuyBtn_},
        {"merge hand", GameEventType::ShowMergeGuide, GameEventType::HideMergeGuide,
         [](MergeTutorPanel* p) { return p->mergeHand->GetGameObject(); }, cell_},
        {"merge hint", GameEventType::ShowMergeGuide, GameEventType::HideMergeGuide,
         [](MergeTutorPanel* p) { return p->mergeTxt.Get(); }, cell_},
        {"start hand", GameEventType::ShowStartGameGuide, GameEventType::HideStartGameGuide,
         [](MergeTutorPanel* p) { return p->startGameHand->GetGameObject(); }, startBtn_},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.step);
        EventCenter::Broadcast(c.show, ImageOf(c.target));
        Seconds(0.5);
        EventCenter::Broadcast(c.hide);
        Seconds(2.0);
        // ActiveSelf and not ActiveInHierarchy: under a hidden parent a widget switched on by
        // mistake would still count as inactive in the hierarchy, and the mistake would go unseen.
        EXPECT_FALSE(c.widget(panel_)->ActiveSelf());
    }
}

TEST_F(MergeTutorPanelTest, TheThreeStepsInTurnShowOneCoverAtATime) {
    std::vector<std::string> seen;
    // One digit per cover in the order quick buy, merge, start: "010" means that only the merge
    // cover shows.
    const auto covers = [this] {
        std::string s;
        for (Guide* g : {panel_->quickBuy.Get(), panel_->merge.Get(), panel_->startGame.Get()}) {
            s += Shown(g) ? "1" : "0";
        }
        return s;
    };
    EventCenter::Broadcast(GameEventType::ShowQuickBuyGuide, ImageOf(quickBuyBtn_));
    seen.push_back(covers());
    // Long enough for the delayed hint to appear, so the Hide event has a visible hint to remove
    // as well as the cover.
    Seconds(1.5);
    EventCenter::Broadcast(GameEventType::HideQuickBuyGuide);
    // No frame runs between hiding one step and showing the next, so the covers must switch within
    // the broadcasts themselves.
    EventCenter::Broadcast(GameEventType::ShowMergeGuide, ImageOf(cell_));
    seen.push_back(covers());
    Seconds(1.5);
    EventCenter::Broadcast(GameEventType::HideMergeGuide);
    EventCenter::Broadcast(GameEventType::ShowStartGameGuide, ImageOf(startBtn_));
    seen.push_back(covers());
    EXPECT_EQ(seen, (std::vector<std::string>{"100", "010", "001"}));
    EXPECT_EQ(quickBuyBtn_->Parent(), bottomBar_);
    EXPECT_FALSE(Shown(panel_->quickBuyTxt.Get()));
    EXPECT_FALSE(Shown(panel_->mergeHand.Get()));
}

// Covers a Hide event with no step open and a Show event without a target; neither may move a
// button or start a hint.
TEST_F(MergeTutorPanelTest, StrayEventsAreHarmless) {
    EventCenter::Broadcast(GameEventType::HideQuickBuyGuide);
    EventCenter::Broadcast(GameEventType::HideStartGameGuide);
    // The cast gives the null the image pointer type that the event carries; a bare nullptr has a
    // type of its own.
    EventCenter::Broadcast(GameEventType::ShowQuickBuyGuide, static_cast<engine::Image*>(nullptr));
    EventCenter::Broadcast(GameEventType::ShowMergeGuide, static_cast<engine::Image*>(nullptr));
    // Beyond the delay of one second, so a hint wrongly scheduled by the null target would be
    // visible by now.
    Seconds(1.5);
    EXPECT_EQ(quickBuyBtn_->Parent(), bottomBar_);
    EXPECT_FALSE(Shown(panel_->quickBuyTxt.Get()));
}

TEST_F(MergeTutorPanelTest, HandlersAreAddedOnceAndRemovedWhenThePanelGoes) {
    for (size_t i = 0; i < std::size(kTutorialEvents); ++i) {
        // Exactly one more than before the push: a handler added twice would give two, a forgotten
        // one zero.
        EXPECT_EQ(EventCenter::ListenerCount(kTutorialEvents[i]), listenersBefore_[i] + 1);
    }
    engine::GameObject::Destroy(panel_->GetGameObject());
    // A frame runs before the counts are read, so that a destruction carried out during the frame
    // has taken effect.
    Frames(1);
    for (size_t i = 0; i < std::size(kTutorialEvents); ++i) {
        // Back to the earlier count, not to zero, since other listeners may have been there before
        // the panel.
        EXPECT_EQ(EventCenter::ListenerCount(kTutorialEvents[i]), listenersBefore_[i]);
    }
}

}  // namespace
