// The merge panel on its real template: counters and their formats, the boost and auto-merge
// displays, the free-weapon switch, the shop reminder, the listeners' lifetime, the reminder
// badges and the gift box's launch and flight, which run only while the panel is on top.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/resources/Sprite.h"
#include "engine/scene/Transform.h"
#include "game/merge/MergeGameManager.h"
#include "game/merge/screens/GiftBoxWiggle.h"
#include "game/merge/screens/MergePanel.h"
#include "tests/unit/screens/ScreensFixture.h"

namespace {

using screenstest::ScreensFixture;

// Shared steps for the tests below, which read the panel's own widgets and fields directly.
// DataManager values that matter at opening are set before Open(); later changes are followed by
// the event that makes the panel read them.
class MergePanelTest : public ScreensFixture {
protected:
    // Opens the merge panel as the game does: pushed as the first panel of the stack.
    MergePanel* Open() {
        UIManager::Instance()->PushPanel(UIPanelType::MergePanel);
        auto* panel = dynamic_cast<MergePanel*>(UIManager::Instance()->GetPeekPanel());
        // ASSERT_NE needs a void function, so a failed cast is only recorded here and the null
        // pointer still goes back to the test.
        EXPECT_NE(panel, nullptr);
        return panel;
    }

    static glm::vec2 GiftPosition(const MergePanel* panel) { return panel->giftTrans->AnchoredPosition(); }
    // The gift box has two pictures as children: index 0 is shown while it flies left, index 1
    // while it flies right.
    static bool ChildShown(const MergePanel* panel, int index) {
        return panel->giftBox->GetTransform()->GetChild(index)->GetGameObject()->ActiveSelf();
    }
    // Reads the component's enabled flag, not whether the box can be seen, so a hidden box can
    // still count as wiggling.
    static bool Wiggling(const MergePanel* panel) { return panel->giftBox->GetComponent<GiftBoxWiggle>()->Enabled(); }
};

TEST_F(MergePanelTest, CoinCounterShowsWholeCoinsBelowAThousandAndOneDecimalFromThere) {
    MergePanel* panel = Open();
    // The last case goes back to zero, so the counter must also follow the coins downwards.
    const struct {
        double coins;
        const char* shown;
    } cases[] = {{999.0, "999"}, {1234.5, "1.2K"}, {15300.0, "15.3K"}, {0.0, "0"}};
    for (const auto& c : cases) {
        DataManager::SetCoins(c.coins);
        // The event carries no amount; the listener has to fetch it from DataManager, so the coins
        // are set first.
        EventCenter::Broadcast(GameEventType::UpdateCoinTxt);
        EXPECT_EQ(TextOf(panel->allCoinTxt), c.shown) << c.coins;
    }
}

TEST_F(MergePanelTest, CoinCounterIsNotRewrittenWhileTheCoinsStayTheSame) {
    DataManager::SetCoins(500.0);
    MergePanel* panel = Open();
    EXPECT_EQ(TextOf(panel->allCoinTxt), "500");
    // A marker written behind the panel's back. A listener that rewrote the same 500 would replace
    // it, so its survival shows the update was skipped.
    panel->allCoinTxt->SetText("untouched");
    EventCenter::Broadcast(GameEventType::UpdateCoinTxt);
    EXPECT_EQ(TextOf(panel->allCoinTxt), "untouched");
    // A changed amount must still get through, which shows that the listener skipped the last
    // event and was not simply dead.
    DataManager::SetCoins(501.0);
    EventCenter::Broadcast(GameEventType::UpdateCoinTxt);
    EXPECT_EQ(TextOf(panel->allCoinTxt), "501");
}

TEST_F(MergePanelTest, BoostSecondsAreRoundedUpAndNeverNegative) {
    MergePanel* panel = Open();
    // Rounding up keeps "0s" for when nothing is left: 0.01 still reads "1s" and 12.2 reads "13s",
    // while -3 is held at zero.
    const struct {
        float seconds;
        const char* shown;
    } cases[] = {{-3.0f, "0s"}, {0.0f, "0s"}, {0.01f, "1s"}, {12.2f, "13s"}, {200.0f, "200s"}};
    for (const auto& c : cases) {
        EventCenter::Broadcast(GameEventType::UpdateMultiTimeUi, c.seconds);
        EXPECT_EQ(TextOf(panel->multiEarnTimeTxt), c.shown) << c.seconds;
    }
}

TEST_F(MergePanelTest, AutoMergeSecondsAreTruncatedAndNoneLeftShowsTheVideoMarker) {
    // With a video ready the button stays up even in the cases without time, as the next test
    // shows.
    AdsReady(true);
    MergePanel* panel = Open();
    // Half a second is the limit. 0.49 counts as none left, giving empty text and the marker,
    // while 0.5 counts as time and truncates to "0". The cases cross the limit in both directions,
    // so the marker must go away as well as appear.
    const struct {
        float seconds;
        const char* shown;
        bool marker;
    } cases[] = {{0.49f, "", true}, {0.5f, "0", false}, {179.9f, "179", false}, {-1.0f, "", true}, {180.0f, "180", false}};
    for (const auto& c : cases) {
        DataManager::SetAutoMergeTime(c.seconds);
        EventCenter::Broadcast(GameEventType::UpdateAutoMergeTimeUi);
        EXPECT_EQ(TextOf(panel->autoMergeTxt), c.shown) << c.seconds;
        EXPECT_EQ(Shown(panel->noAutoImg), c.marker) << c.seconds;
    }
}

TEST_F(MergePanelTest, AutoMergeButtonHidesWhenNoTimeIsLeftAndNoVideoIsReady) {
    AdsReady(true);
    DataManager::SetAutoMergeTime(100.0f);
    MergePanel* panel = Open();
    ASSERT_TRUE(Shown(panel->autoMergeBtn));

    DataManager::SetAutoMergeTime(0.0f);
    EventCenter::Broadcast(GameEventType::UpdateAutoMergeTimeUi);
    EXPECT_TRUE(Shown(panel->autoMergeBtn));  // a video can still buy more time
    // The time is still zero, so the missing video alone makes the difference: either one is
    // enough to keep the button.
    AdsReady(false);
    EventCenter::Broadcast(GameEventType::UpdateAutoMergeTimeUi);
    EXPECT_FALSE(Shown(panel->autoMergeBtn));
}

// At opening the limit is strict: 0.5 hides the button and 0.6 shows it, whereas the countdown
// text already treats 0.5 as time left.
TEST_F(MergePanelTest, AutoMergeButtonStartsHiddenUnlessTimeIsLeft) {
    DataManager::SetAutoMergeTime(0.5f);
    EXPECT_FALSE(Shown(Open()->autoMergeBtn));
    // The panel is opened a second time from a clean start. Clearing the world takes the first
    // panel and its canvas away, so the manager has to forget its panels and a new canvas has to
    // exist before Open() runs again.
    engine::World::Get().Clear();
    UIManager::Instance()->ClearPanelData();
    canvas = engine::GameObject::Create("Canvas", nullptr, true);
    canvas->AddComponent<engine::Canvas>();
    DataManager::SetAutoMergeTime(0.6f);
    EXPECT_TRUE(Shown(Open()->autoMergeBtn));
}

TEST_F(MergePanelTest, EventsRefreshTheirWidgets) {
    MergePanel* panel = Open();
    // The speed arrives already formatted; the panel only appends "/s".
    EventCenter::Broadcast(GameEventType::UpdateEarnSpeedUi, "12.5K");
    EXPECT_EQ(TextOf(panel->earnSpeedTxt), "12.5K/s");
    EventCenter::Broadcast(GameEventType::UpdateQuickBuyBtnUi, 7, "1.2K");
    EXPECT_EQ(TextOf(panel->quickBtnLevelTxt), "LV.7");
    EXPECT_EQ(TextOf(panel->quickBtnPriceTxt), "1.2K");

    EXPECT_FALSE(Shown(panel->binGo));
    EventCenter::Broadcast(GameEventType::ShowBin, "350");
    EXPECT_TRUE(Shown(panel->binGo));
    EXPECT_EQ(panel->binGo->Name(), "Bin");
    EXPECT_EQ(TextOf(panel->binPriceTxt), "350");
    EventCenter::Broadcast(GameEventType::HideBin);
    EXPECT_FALSE(Shown(panel->binGo));

    // The boost picture with its countdown and the plain boost display take turns: exactly one of
    // the two is shown in either state.
    EventCenter::Broadcast(GameEventType::UpdateMultiUi, true);
    EXPECT_TRUE(Shown(panel->multiImageGo));
    EXPECT_TRUE(Shown(panel->multiEarnTimeTxt));
    EXPECT_FALSE(Shown(panel->multiGo));
    EventCenter::Broadcast(GameEventType::UpdateMultiUi, false);
    EXPECT_FALSE(Shown(panel->multiImageGo));
    EXPECT_FALSE(Shown(panel->multiEarnTimeTxt));
    EXPECT_TRUE(Shown(panel->multiGo));

    DataManager::SetDiamond(42);
    EventCenter::Broadcast(GameEventType::UpdateDiamondUi);
    EXPECT_EQ(TextOf(panel->diamondTxt), "42");

    // The event passes a raw pointer, so the sprite is held here until the check, which compares
    // identity and not content.
    const auto picture = engine::Sprite::Load("Sprites/Weapons/Weapon12");
    EventCenter::Broadcast(GameEventType::UpdateCurrentItemImage, picture.get());
    EXPECT_EQ(panel->currentItemImg->GetSprite(), picture);
}

TEST_F(MergePanelTest, ListenersAreAddedOnceAndRemovedWithThePanel) {
    const std::vector<GameEventType> events = {
        GameEventType::UpdateCoinTxt,         GameEventType::UpdateEarnSpeedUi,   GameEventType::UpdateQuickBuyBtnUi,
        GameEventType::UpdateDiamondUi,       GameEventType::UpdateMultiUi,       GameEventType::UpdateMultiTimeUi,
        GameEventType::ShowBin,               GameEventType::HideBin,             GameEventType::UpdateFreeWeaponTxt,
        GameEventType::UpdateAutoMergeTimeUi, GameEventType::UpdateCurrentItemImage, GameEventType::FixedGiftBox};
    MergePanel* panel = Open();
    for (const GameEventType type : events) {
        // Exactly one: zero would leave a widget stale, and two would run the handler twice for
        // each event. No merge game is created in this test, so the panel's own listeners are what
        // is counted.
        EXPECT_EQ(EventCenter::ListenerCount(type), 1) << ToString(type);
    }
    engine::GameObject::Destroy(panel->GetGameObject());
    // The listeners are counted after a frame has run, so removal may happen at the end of the
    // frame and not inside Destroy itself.
    Frames(1);
    for (const GameEventType type : events) {
        EXPECT_EQ(EventCenter::ListenerCount(type), 0) << ToString(type);
    }
    EventCenter::Broadcast(GameEventType::UpdateCoinTxt);  // nobody is left to call
}

TEST_F(MergePanelTest, FreeWeaponsSwitchTheQuickBuyButtonAndBack) {
    MergePanel* panel = Open();
    EXPECT_TRUE(Shown(panel->quickBuyInfor));
    EXPECT_FALSE(Shown(panel->freeWeaponInfor));

    DataManager::SetFreeWeaponCount(15);
    EventCenter::Broadcast(GameEventType::UpdateFreeWeaponTxt);
    EventCenter::Broadcast(GameEventType::FixedGiftBox);
    EXPECT_FALSE(Shown(panel->quickBuyInfor));
    EXPECT_TRUE(Shown(panel->freeWeaponInfor));
    EXPECT_TRUE(Shown(panel->giftUi));
    EXPECT_EQ(TextOf(panel->freeWeaponTxt), "15");
    EXPECT_EQ(TextOf(panel->giftTxt), "15");
    EXPECT_TRUE(Wiggling(panel));

    DataManager::SetFreeWeaponCount(14);
    EventCenter::Broadcast(GameEventType::UpdateFreeWeaponTxt);
    EXPECT_EQ(TextOf(panel->freeWeaponTxt), "14");

    // Shown by hand so that the check below really sees the zero count hide it.
    panel->giftBox->SetActive(true);
    DataManager::SetFreeWeaponCount(0);
    EventCenter::Broadcast(GameEventType::UpdateFreeWeaponTxt);
    EXPECT_TRUE(Shown(panel->quickBuyInfor));
    EXPECT_FALSE(Shown(panel->freeWeaponInfor));
    EXPECT_FALSE(Shown(panel->giftUi));
    EXPECT_FALSE(Shown(panel->giftBox));
    EXPECT_FALSE(Wiggling(panel));
}

// No event is sent here: the panel has to read the held count by itself when it opens.
TEST_F(MergePanelTest, HeldFreeWeaponsShowTheAnimatedGiftBoxAtStart) {
    DataManager::SetFreeWeaponCount(3);
    MergePanel* panel = Open();
    EXPECT_TRUE(Shown(panel->giftBox));
    EXPECT_TRUE(Wiggling(panel));
    EXPECT_EQ(TextOf(panel->giftTxt), "3");
}

TEST_F(MergePanelTest, FreeWeaponButtonOffersTheGiftOnlyWhenNoneAreHeld) {
    MergePanel* panel = Open();
    panel->freeWeaponBtn->Click();
    EXPECT_EQ(UIManager::Instance()->StackTypes(),
              (std::vector<UIPanelType>{UIPanelType::MergePanel, UIPanelType::FreeWeaponPanel}));
    UIManager::Instance()->PopPanel();

    DataManager::SetFreeWeaponCount(2);
    panel->freeWeaponBtn->Click();  // places a weapon through the merge game instead
    // One panel on the stack means the gift offer was not opened.
    EXPECT_EQ(UIManager::Instance()->PanelStackCount(), 1);
}

TEST_F(MergePanelTest, BoostButtonClearsItsBadgeAndOpensTheOffer) {
    MergePanel* panel = Open();
    // Raised by hand, which saves waiting for the five-second reminder round.
    panel->multiRemind->SetActive(true);
    panel->multiEarnBtn->Click();
    EXPECT_FALSE(Shown(panel->multiRemind));
    EXPECT_EQ(UIManager::Instance()->StackTypes().back(), UIPanelType::MultiSpeedPanel);
}

TEST_F(MergePanelTest, ShopReminderNeedsALevelAboveFiveAndTheCheapestDiamondPrice) {
    engine::GameObject::Create("MergeGameManager")->AddComponent<MergeGameManager>();
    engine::Screen::SetResolution(1080, 1920);
    MergePanel* panel = Open();
    // The cheapest price depends on the level: 140 diamonds at level 8 and 100 at level 6, each
    // tried with one diamond too few as well. A million diamonds at level 5 shows that the level
    // rule stands on its own.
    const struct {
        int level;
        int diamonds;
        bool shown;
    } cases[] = {{5, 1000000, false}, {8, 139, false}, {8, 140, true}, {6, 100, true}, {6, 99, false}};
    for (const auto& c : cases) {
        DataManager::SetCurrentMaxItemLevel(c.level);
        DataManager::SetDiamond(c.diamonds);
        EventCenter::Broadcast(GameEventType::UpdateDiamondUi);
        EXPECT_EQ(Shown(panel->betterWeaponRemind), c.shown) << c.level << " " << c.diamonds;
    }
}

TEST_F(MergePanelTest, PauseStopsBoardDragsAndResumeAllowsThem) {
    auto* game = engine::GameObject::Create("MergeGameManager")->AddComponent<MergeGameManager>();
    engine::Screen::SetResolution(1080, 1920);
    MergePanel* panel = Open();
    // Dragging is allowed first, so that OnPause has something to take away.
    game->SetCanDrag(true);
    panel->OnPause();
    EXPECT_FALSE(game->canDrag());
    EXPECT_FALSE(panel->isTop);
    panel->OnResume();
    EXPECT_TRUE(game->canDrag());
    EXPECT_TRUE(panel->isTop);
}

TEST_F(MergePanelTest, RemindersAppearEveryFiveSecondsOnlyWhileOnTop) {
    AdsReady(true);
    DataManager::SetVideoAds(100000);  // the video ladder's rung is met
    MergePanel* panel = Open();
    // The achievement badge needs a reward waiting to be claimed; without one the last check would
    // fail for a reason unrelated to the timer.
    ASSERT_TRUE(panel->achieveDatas && panel->achieveDatas->HasDataAchieve());
    const auto badges = [panel] {
        // The last entry is the auto-merge button itself, which starts hidden without time and
        // appears with the reminders once a video is ready.
        return std::vector<bool>{Shown(panel->achieveRemind), Shown(panel->freeDiamondTipsImg),
                                 Shown(panel->multiRemind), Shown(panel->autoMergeBtn)};
    };
    const std::vector<bool> none(4, false);
    const std::vector<bool> all(4, true);

    panel->OnPause();
    // Long enough for two rounds, had the timer kept running under the pause.
    Seconds(12.0);
    EXPECT_EQ(badges(), none);

    panel->OnResume();
    // 4.8 s falls short of a round and 0.4 s more makes 5.2 s, just past it. Had the paused 12 s
    // counted, the 2 s left over would have brought the badges out within these 4.8 s.
    Seconds(4.8);
    EXPECT_EQ(badges(), none);
    Seconds(0.4);
    EXPECT_EQ(badges(), all);
}

TEST_F(MergePanelTest, RemindersForVideosWaitForAReadyVideo) {
    AdsReady(false);
    MergePanel* panel = Open();
    Seconds(5.2);
    EXPECT_FALSE(Shown(panel->freeDiamondTipsImg));
    EXPECT_FALSE(Shown(panel->multiRemind));
    EXPECT_FALSE(Shown(panel->autoMergeBtn));
}

TEST_F(MergePanelTest, GiftBoxNeverLaunchesWithoutAVideoAndAFailedTryRestartsTheWait) {
    AdsReady(false);
    MergePanel* panel = Open();
    Seconds(16.0);
    EXPECT_FALSE(Shown(panel->giftBox));
    AdsReady(true);  // the failed try at 15 s started a new 15 s wait
    // One second of the new wait has already passed (16 - 15), so this reaches 14.5 s and the next
    // second 15.5 s. If the failed try had left the timer full, the box would have launched as
    // soon as a video was ready.
    Seconds(13.5);
    EXPECT_FALSE(Shown(panel->giftBox));
    Seconds(1.0);
    EXPECT_TRUE(Shown(panel->giftBox));
}

TEST_F(MergePanelTest, GiftBoxStaysPutWhileFreeWeaponsAreHeld) {
    AdsReady(true);
    DataManager::SetFreeWeaponCount(5);
    MergePanel* panel = Open();
    const glm::vec2 start = GiftPosition(panel);
    Seconds(20.0);
    EXPECT_EQ(GiftPosition(panel), start);
    EXPECT_TRUE(Wiggling(panel));
    // The launch timer must not build up while weapons are held; otherwise the box would fly off
    // the moment the last one is used.
    EXPECT_EQ(panel->adTimer, 0.0f);
}

TEST_F(MergePanelTest, GiftBoxEntersFromTheRightAndTurnsJustBeyondEachEdge) {
    AdsReady(true);
    MergePanel* panel = Open();
    const float edge = panel->screenWidth;
    const float y = panel->gitfIniteY;
    // Half the 1080 layout width plus 200 makes 740, measured from the centre.
    ASSERT_EQ(edge, 1080 * 0.5f + 200.0f);
    Seconds(15.1);
    ASSERT_TRUE(Shown(panel->giftBox));
    EXPECT_TRUE(ChildShown(panel, 0));
    EXPECT_FALSE(ChildShown(panel, 1));
    EXPECT_LT(panel->giftBoxMoveSpeed.x, 0.0f);
    EXPECT_LE(GiftPosition(panel).x, edge);

    // Between the edges it keeps its direction.
    const float before = GiftPosition(panel).x;
    Frames(3);
    EXPECT_LT(GiftPosition(panel).x, before);
    EXPECT_TRUE(panel->isRightToleft);

    // Passing the left edge turns it at exactly that edge, back at the starting height.
    panel->giftTrans->SetAnchoredPosition({-edge + 1.0f, y - 30.0f});
    // The box was put at -739, so one frame's flight takes it past -740. The exact comparison
    // shows that the turn sets it on the edge and undoes the 30 units of height, keeping no
    // overshoot.
    Frames(1);
    EXPECT_EQ(GiftPosition(panel), glm::vec2(-edge, y));
    EXPECT_FALSE(panel->isRightToleft);
    EXPECT_TRUE(ChildShown(panel, 1));
    EXPECT_FALSE(ChildShown(panel, 0));
    EXPECT_GT(panel->giftBoxMoveSpeed.x, 0.0f);

    // Starting exactly on the edge, the box must move inwards without being turned again by the
    // same edge.
    Frames(3);
    EXPECT_GT(GiftPosition(panel).x, -edge);
    EXPECT_FALSE(panel->isRightToleft);

    // The same turn mirrored: from 739, one frame passes 740.
    panel->giftTrans->SetAnchoredPosition({edge - 1.0f, y - 30.0f});
    Frames(1);
    EXPECT_EQ(GiftPosition(panel), glm::vec2(edge, y));
    EXPECT_TRUE(panel->isRightToleft);
    EXPECT_TRUE(ChildShown(panel, 0));
    EXPECT_FALSE(ChildShown(panel, 1));
    EXPECT_LT(panel->giftBoxMoveSpeed.x, 0.0f);
}

TEST_F(MergePanelTest, GiftBoxTurnsTwoHundredPixelsBeyondTheEdgesOnAnyScreenWidth) {
    // Half a phone's width: the layout units are two pixels each, so the edge lies 540 units
    // from the centre and 200 pixels beyond it are 400 units.
    engine::Screen::SetResolution(540, 960);
    // The canvas has to take in the new resolution before the panel opens, because the edge is
    // checked straight after opening.
    canvas->GetComponent<engine::Canvas>()->Refresh();
    // 540 + 400 = 940; adding 200 without converting pixels to layout units would give 740.
    EXPECT_FLOAT_EQ(Open()->screenWidth, 940.0f);
}

TEST_F(MergePanelTest, GiftBoxFreezesWhileAnotherPanelIsOnTop) {
    AdsReady(true);
    MergePanel* panel = Open();
    Seconds(15.1);
    ASSERT_TRUE(Shown(panel->giftBox));
    UIManager::Instance()->PushPanel(UIPanelType::FreeWeaponPanel);
    // Read after the other panel is pushed, so the comparison covers only the time it is on top.
    const glm::vec2 held = GiftPosition(panel);
    Seconds(3.0);
    EXPECT_EQ(GiftPosition(panel), held);
    UIManager::Instance()->PopPanel();
    Frames(2);
    // The box was flying left when it froze, so a smaller x shows that it carries on from where it
    // stopped.
    EXPECT_LT(GiftPosition(panel).x, held.x);
}

}  // namespace
