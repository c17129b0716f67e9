// The daily diamond package on its real template with the simulated ad network: five videos a
// local day under the day's own key, what one watched video pays and when the counter shows
// it, videos closed early or not ready, and the counters' listeners while the panel is open.
#include <string>

#include "ShopFixture.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/store/KeyValueStore.h"
#include "game/merge/screens/DailyPackagePanel.h"
#include "game/sdk/OrvaneManager.h"

namespace {

using shoptest::ShopFixture;

// SetUp puts the ad manager in the scene, sets a known level and balance, runs a frame and then
// opens the panel. The tests tap the real button, run frames until the simulated video and its
// reward are through, and compare the panel's widgets with DataManager's values.
class DailyPackageTest : public ShopFixture {
protected:
    void SetUp() override {
        ShopFixture::SetUp();
        engine::GameObject::Create("OrvaneManager")->AddComponent<OrvaneManager>();
        // Best level 9 sets the pay at 140 a video: 100 plus 10 for each full pair of levels, and
        // 9 holds four pairs.
        DataManager::SetCurrentMaxItemLevel(9);
        DataManager::SetDiamond(500);
        Frames(1);
        panel = Open();
        ASSERT_NE(panel, nullptr);
    }

    static DailyPackagePanel* Open() {
        UIManager::Instance()->PushPanel(UIPanelType::DailyPackagePanel);
        auto* daily = dynamic_cast<DailyPackagePanel*>(UIManager::Instance()->GetPeekPanel());
        // If another panel is on top the cast gives null, which is passed on for the caller's
        // assertion to report.
        if (daily != nullptr) {
            daily->SetInfor(false, "4");
        }
        return daily;
    }

    // Presses the video button and lets the video play out and its reward arrive.
    void WatchVideo() {
        Tap(panel->videoBtn->GetGameObject());
        // These 45 frames are 1.5 seconds, enough for the video, the reward and the diamond
        // counter, which follows the balance with a delay.
        Frames(45);
    }

    std::string Count() const { return panel->timeTxt->GetText(); }
    float Bar() const { return panel->timeImg->FillAmount(); }
    bool VideoEnabled() const { return panel->videoBtn->Interactable(); }

    DailyPackagePanel* panel = nullptr;
};

TEST_F(DailyPackageTest, FirstOpeningOfADayOffersFiveVideos) {
    EXPECT_EQ(Count(), "5");
    EXPECT_FLOAT_EQ(Bar(), 1.0f);
    EXPECT_TRUE(VideoEnabled());
    EXPECT_EQ(panel->rewardDiamondTxt->GetText(), "140");
    EXPECT_EQ(panel->diamondTxt->GetText(), "500");
    EXPECT_EQ(panel->allCoinTxt->GetText(), "0");
    EXPECT_EQ(panel->earnSpeedTxt->GetText(), "4/s");
}

TEST_F(DailyPackageTest, FiveWatchedVideosPayEachAndEmptyTheDay) {
    for (int watched = 1; watched <= 5; ++watched) {
        SCOPED_TRACE(watched);
        WatchVideo();
        EXPECT_EQ(Count(), std::to_string(5 - watched));
        // The bar shows the share of videos left: after two of five it stands at 0.6.
        EXPECT_FLOAT_EQ(Bar(), static_cast<float>(5 - watched) / 5.0f);
        EXPECT_EQ(DataManager::Diamond(), 500 + 140 * watched);
        EXPECT_EQ(DataManager::VideoAds(), watched);
    }
    EXPECT_FALSE(VideoEnabled());
    // Five videos at 140 add 700 to the starting 500.
    EXPECT_EQ(panel->diamondTxt->GetText(), "1200");

    // A press with none left asks for no video and pays nothing.
    panel->videoBtn->SetInteractable(true);
    // The button was switched on by hand so that the tap gets through; the refusal must then come
    // from the panel's own count.
    WatchVideo();
    EXPECT_FALSE(engine::OrvaneSdk::getInstance().isShowingAd());
    EXPECT_EQ(DataManager::Diamond(), 1200);
    EXPECT_EQ(DataManager::VideoAds(), 5);
    EXPECT_EQ(Count(), "0");
}

TEST_F(DailyPackageTest, TheDiamondCounterShowsTheRewardWhenTheDiamondsArrive) {
    Tap(panel->videoBtn->GetGameObject());
    // The video starts, completes and closes; the reward runs on the bridge's next frame.
    for (int i = 0; i < 10 && DataManager::Diamond() == 500; ++i) {
        Frames(1);
    }
    // The loop stops in the frame in which the balance changes, or after ten frames if it never
    // does, which this assertion catches.
    ASSERT_EQ(DataManager::Diamond(), 640);
    // The balance has already moved to 640 but the label still shows the old amount; it catches up
    // within the next 30 frames, one second.
    EXPECT_EQ(panel->diamondTxt->GetText(), "500");
    Frames(30);
    EXPECT_EQ(panel->diamondTxt->GetText(), "640");
}

TEST_F(DailyPackageTest, ANewLocalDayStartsAgainAtFiveUnderItsOwnKey) {
    WatchVideo();
    WatchVideo();
    const std::string firstDay = DataManager::TodayShortDate();
    // The day's key stores the videos left, 5 - 2 = 3. The default of -1 tells a missing key from
    // a day with none left.
    EXPECT_EQ(engine::KeyValueStore::GetInt(firstDay, -1), 3);

    engine::Clock::Advance(shoptest::kDay);
    UIManager::Instance()->PopPanel();
    // The panel object is reused, so the pointer taken in SetUp stays valid; opening it again is
    // what picks up the new day.
    ASSERT_EQ(Open(), panel);
    EXPECT_NE(DataManager::TodayShortDate(), firstDay);
    EXPECT_EQ(Count(), "5");
    EXPECT_FLOAT_EQ(Bar(), 1.0f);
    WatchVideo();
    EXPECT_EQ(Count(), "4");
    // Watching on the new day leaves the earlier day's number as it was.
    EXPECT_EQ(engine::KeyValueStore::GetInt(firstDay, -1), 3);
}

TEST_F(DailyPackageTest, AVideoClosedEarlyPaysNothing) {
    // A video that ends without "completed" uses up none of the five offers and is not counted as
    // watched.
    engine::OrvaneSdk::getInstance().setNextVideoEnd(engine::VideoEnd::Close);
    WatchVideo();
    EXPECT_EQ(Count(), "5");
    EXPECT_EQ(DataManager::Diamond(), 500);
    EXPECT_EQ(DataManager::VideoAds(), 0);
}

TEST_F(DailyPackageTest, NoVideoReadyDisablesTheButtonThoughVideosAreLeft) {
    engine::OrvaneSdk::getInstance().setReady(false);
    // The panel is opened again after the change so that the button is set from the new readiness.
    UIManager::Instance()->PopPanel();
    ASSERT_EQ(Open(), panel);
    EXPECT_EQ(Count(), "5");
    EXPECT_FALSE(VideoEnabled());
}

TEST_F(DailyPackageTest, DiamondsPerVideoGrowEveryTwoLevels) {
    // Levels 2 and 3 pay the same because the halving drops the remainder; 10 / 2 = 5 gives 150.
    const std::pair<int, const char*> cases[] = {{1, "100"}, {2, "110"}, {3, "110"}, {10, "150"}};
    for (const auto& [best, shown] : cases) {
        DataManager::SetCurrentMaxItemLevel(best);
        panel->SetInfor(false, "0");
        EXPECT_EQ(panel->rewardDiamondTxt->GetText(), shown) << "best level " << best;
    }
}

TEST_F(DailyPackageTest, CountersListenOnlyWhileOpen) {
    DataManager::SetDiamond(9);
    EventCenter::Broadcast(GameEventType::UpdateDiamondUi);
    EventCenter::Broadcast(GameEventType::UpdateMultiUi, true);
    EXPECT_EQ(panel->diamondTxt->GetText(), "9");
    EXPECT_TRUE(panel->multiImageGo->ActiveSelf());

    // Other objects may listen too, so the test compares counts instead of expecting a fixed
    // number.
    const int open = EventCenter::ListenerCount(GameEventType::UpdateEarnSpeedUi);
    UIManager::Instance()->PopPanel();
    EXPECT_EQ(EventCenter::ListenerCount(GameEventType::UpdateEarnSpeedUi), open - 1);
    DataManager::SetDiamond(10);
    EventCenter::Broadcast(GameEventType::UpdateDiamondUi);
    // The balance is 10 by now, but the closed panel no longer hears the event and keeps its old
    // text.
    EXPECT_EQ(panel->diamondTxt->GetText(), "9");

    // Dying while open leaves no handler behind.
    ASSERT_EQ(Open(), panel);
    engine::GameObject::Destroy(panel->GetGameObject());
    // The destruction is carried out in this frame, and the panel's listener goes with it even
    // though it was never popped.
    Frames(1);
    EXPECT_EQ(EventCenter::ListenerCount(GameEventType::UpdateEarnSpeedUi), open - 1);
    EventCenter::Broadcast(GameEventType::UpdateDiamondUi);
}

}  // namespace
