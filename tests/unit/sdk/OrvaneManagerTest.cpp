// The ads bridge on the real frame loop: rewards only after a completed video and only at the
// bridge's per-frame step, interstitials on every second request, sound paused around every
// full-screen ad, the analytics event, and one bridge for the whole run.
#include "game/sdk/OrvaneManager.h"

#include <algorithm>
#include <fstream>

#include <nlohmann/json.hpp>

#include "SdkFixture.h"
#include "engine/scene/GameObject.h"
#include "game/core/EventCenter.h"
#include "game/sdk/Const.h"

using engine::OrvaneSdk;
using engine::VideoEnd;

namespace {

// Drives the ad bridge against the SDK singleton, frame by frame, and checks the order of what
// happens. The listeners and reward actions write to one timeline, whose entries begin with the
// frame number, and the collected log is compared beside it. A request made in frame n shows its
// ad in frame n+1 and closes it in n+3, where a completed video also pays its reward. SetUp ends
// after frame 1, so a test's first request normally shows in frame 2 and closes in frame 4.
class OrvaneManagerTest : public SdkFixture {
protected:
    void SetUp() override {
        SdkFixture::SetUp();
        // Added before the bridge exists, so no sound event of the bridge can be missed.
        EventCenter::AddListener(GameEventType::PauseSound, CallBack<>(this, &OrvaneManagerTest::OnPauseSound));
        EventCenter::AddListener(GameEventType::ResumeSound, CallBack<>(this, &OrvaneManagerTest::OnResumeSound));
        bridgeObject = engine::GameObject::Create("OrvaneManager");
        manager = bridgeObject->AddComponent<OrvaneManager>();
        Frames(1);  // the bridge starts
        // Starting the bridge writes to the log. Log and timeline are emptied here because the
        // tests compare their whole contents.
        engine::Log::TakeCollected();
        timeline.clear();
    }

    void TearDown() override {
        // Named by the same object and method as in SetUp. The listeners point at this test
        // object, so they have to go before it does.
        EventCenter::RemoveListener(GameEventType::PauseSound, CallBack<>(this, &OrvaneManagerTest::OnPauseSound));
        EventCenter::RemoveListener(GameEventType::ResumeSound, CallBack<>(this, &OrvaneManagerTest::OnResumeSound));
        SdkFixture::TearDown();
    }

    void OnPauseSound() { Note("PauseSound"); }
    void OnResumeSound() { Note("ResumeSound"); }

    // A reward action that notes its name on the timeline.
    std::function<void()> Reward(const std::string& name) {
        // The name is captured by value because the action runs frames later, when the caller's
        // string is gone.
        return [this, name] { Note("reward " + name); };
    }

    // The timeline entries that contain text.
    std::vector<std::string> Entries(const std::string& text) const {
        std::vector<std::string> out;
        // Matches any part of an entry, so "reward" finds "4 reward gift" whatever the frame
        // number. The result is a copy and outlives a clearing of the timeline.
        std::copy_if(timeline.begin(), timeline.end(), std::back_inserter(out),
                     [&](const std::string& e) { return e.find(text) != std::string::npos; });
        return out;
    }

    // Both pointers are plain and do not keep the bridge alive; after a test destroys the object,
    // neither may be used.
    engine::GameObject* bridgeObject = nullptr;
    OrvaneManager* manager = nullptr;
};

TEST_F(OrvaneManagerTest, WatchedVideoRewardsOnceAtTheNextFrameStepNotInsideTheCallback) {
    NoteFrameStarts();
    manager->ShowRewardVideo(Const::GiftBox, Reward("gift"));
    Frames(5);

    // Frame 2 shows the video, frame 4 closes it; the "start" note comes after the SDK's events
    // and before any component, so a reward run inside the close callback would precede it.
    EXPECT_EQ(timeline, (std::vector<std::string>{"2 PauseSound", "2 start", "3 start", "4 ResumeSound", "4 start",
                                                  "4 reward gift", "5 start", "6 start"}));
    EXPECT_EQ(engine::Log::TakeCollected(),
              (std::vector<std::string>{"ShowRewardVideo", "onRewardedVideoCompleted", "1"}));
    // The reward has left the queue, so later frames cannot pay it again.
    EXPECT_TRUE(manager->callbackQueue.empty());
}

TEST_F(OrvaneManagerTest, OnlyAVideoWatchedToTheEndRewards) {
    struct Case {
        VideoEnd end;
        int rewards;
    };
    // All cases share one bridge, and the full video comes first, so a completion flag left
    // standing would wrongly reward the closed video after it.
    for (const Case c : {Case{VideoEnd::Full, 1}, Case{VideoEnd::Close, 0}, Case{VideoEnd::Error, 0}}) {
        SCOPED_TRACE(static_cast<int>(c.end));
        timeline.clear();
        OrvaneSdk::getInstance().setNextVideoEnd(c.end);
        manager->ShowRewardVideo(Const::MultiSpeed, Reward("speed"));
        // The ad closes three frames after the request, so six frames leave room for a late or
        // repeated reward to show up.
        Frames(6);
        EXPECT_EQ(Entries("reward").size(), static_cast<size_t>(c.rewards));
        EXPECT_EQ(Entries("PauseSound").size(), 1u);
        EXPECT_EQ(Entries("ResumeSound").size(), 1u);
        EXPECT_FALSE(manager->rewardComplete);
    }
}

TEST_F(OrvaneManagerTest, SecondRequestBeforeTheCloseTakesTheReward) {
    manager->ShowRewardVideo(Const::AutoMerge, Reward("first"));
    manager->ShowRewardVideo(Const::UpgradeWeaponLevel, Reward("second"));
    Frames(8);
    // The bridge holds one pending reward, and the later request replaces it. The video that ends
    // in frame 4 pays "second", and the remaining frames show that nothing else follows.
    EXPECT_EQ(Entries("reward"), std::vector<std::string>{"4 reward second"});
}

TEST_F(OrvaneManagerTest, RequestWhenNotReadyShowsNothingAndClearsTheEarlierReward) {
    manager->ShowRewardVideo(Const::DailyDiamond, Reward("first"));
    // Readiness changes after the first request was accepted, so only the second one is refused.
    OrvaneSdk::getInstance().setReady(false);
    EXPECT_FALSE(manager->RewardVideoIsReady());
    manager->ShowRewardVideo(Const::DailyDiamond, Reward("second"));
    Frames(6);
    // The first video still plays, but the refused request took its reward away.
    EXPECT_TRUE(Entries("reward").empty());

    timeline.clear();
    engine::Log::TakeCollected();
    manager->ShowRewardVideo(Const::DailyDiamond, Reward("third"));
    manager->ShowInterstitial("default");
    // The second interstitial request is the one due to show, so a single request would prove
    // nothing about readiness.
    manager->ShowInterstitial("default");
    Frames(6);
    EXPECT_TRUE(timeline.empty());  // no PauseSound, no reward
    // The request count is logged on the even request even though no ad can be shown.
    EXPECT_EQ(engine::Log::TakeCollected(), std::vector<std::string>{"2"});
}

TEST_F(OrvaneManagerTest, InterstitialShowsOnEverySecondRequest) {
    for (int request = 1; request <= 4; ++request) {
        SCOPED_TRACE(request);
        timeline.clear();
        const long requestFrame = engine::Time::FrameCount();
        manager->ShowInterstitial("default");
        Frames(4);
        // Each round takes four frames, so request 2 is made in frame 5, pauses the sound in frame
        // 6 and resumes it in frame 8. Odd requests leave both timeline and log empty.
        const std::vector<std::string> expected =
            request % 2 == 0 ? std::vector<std::string>{std::to_string(requestFrame + 1) + " PauseSound",
                                                        std::to_string(requestFrame + 3) + " ResumeSound"}
                             : std::vector<std::string>{};
        EXPECT_EQ(timeline, expected);
        EXPECT_EQ(engine::Log::TakeCollected(),
                  request % 2 == 0 ? std::vector<std::string>{std::to_string(request)} : std::vector<std::string>{});
    }
    EXPECT_EQ(manager->ShowInterstitialCount, 4);
}

TEST_F(OrvaneManagerTest, StageLoseIsSentAsStageEventAndAppendedToTheFile) {
    manager->LogCustomEvent(LogEventType::StageLose, "12");

    const auto& events = OrvaneSdk::getInstance().analyticsThisRun();
    // Fatal, because the lines below index the first event.
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].name, "StageEvent");
    EXPECT_EQ(events[0].values, (std::vector<std::pair<std::string, std::string>>{{"StageLose", "12"}}));

    std::ifstream file(dataDir / "analytics.jsonl");
    std::string line;
    ASSERT_TRUE(std::getline(file, line));
    const nlohmann::json json = nlohmann::json::parse(line);
    EXPECT_EQ(json["event"], "StageEvent");
    EXPECT_EQ(json["values"], nlohmann::json({{"StageLose", "12"}}));
    EXPECT_EQ(json["time"], 1700000000);
    // The second read must fail: one event appends exactly one line.
    EXPECT_FALSE(std::getline(file, line));
}

TEST_F(OrvaneManagerTest, KeptBridgeServesTheNextSceneWithItsCount) {
    engine::GameObject::DontDestroyOnLoad(bridgeObject);
    manager->ShowInterstitial("default");
    engine::World::Get().UnloadScene();
    ASSERT_EQ(OrvaneManager::Instance(), manager);

    // This is request 2 only if the count of 1 survived the scene change. After a restart from 0
    // it would show nothing, and one PauseSound would be missing below.
    manager->ShowInterstitial("default");
    manager->ShowRewardVideo(Const::GameTips, Reward("tips"));  // ignored while the interstitial is up
    Frames(4);
    manager->ShowRewardVideo(Const::GameTips, Reward("tips"));
    Frames(4);
    // One pause belongs to the interstitial and one to the second video request; the refused
    // request adds neither a pause nor a reward.
    EXPECT_EQ(Entries("PauseSound").size(), 2u);
    EXPECT_EQ(Entries("reward").size(), 1u);
}

TEST_F(OrvaneManagerTest, DuplicateCopyNeitherStartsTheSdkAgainNorTakesItsListenersAway) {
    engine::GameObject* second = engine::GameObject::Create("OrvaneManager");
    auto* copy = second->AddComponent<OrvaneManager>();
    EXPECT_TRUE(copy->IsDuplicate());
    Frames(2);  // the copy is destroyed at the end of the first frame
    EXPECT_EQ(OrvaneManager::Instance(), manager);
    EXPECT_EQ(engine::Log::TakeCollected(), std::vector<std::string>{});  // no second "OrvaneSdk: init"

    // The copy is gone by now. A reward still arriving proves that its destruction left the first
    // bridge registered with the SDK.
    manager->ShowRewardVideo(Const::SkipStage, Reward("skip"));
    Frames(4);
    EXPECT_EQ(Entries("reward").size(), 1u);
}

TEST_F(OrvaneManagerTest, DestroyedBridgeLeavesNoListenerBehind) {
    manager->ShowRewardVideo(Const::Offline, Reward("offline"));
    Frames(1);  // the video is on screen
    // Destroys the bridge at once, while the SDK still has a video to close. Both listener
    // pointers must be null by then, or the close would call into a dead object.
    engine::World::Get().DestroyNow(bridgeObject);
    EXPECT_EQ(OrvaneSdk::getInstance().rewardedVideoListener(), nullptr);
    EXPECT_EQ(OrvaneSdk::getInstance().interstitialAdListener(), nullptr);
    EXPECT_NO_FATAL_FAILURE(Frames(4));  // the close finds nobody to tell
    // The bridge is what raises ResumeSound, so none follows once it is gone.
    EXPECT_EQ(Entries("Resume").size(), 0u);
}

TEST_F(OrvaneManagerTest, BannerNativeAdAndRatingViewReachTheSdk) {
    OrvaneSdk& sdk = OrvaneSdk::getInstance();
    manager->ShowBanner();
    EXPECT_TRUE(sdk.bannerShown());
    EXPECT_EQ(sdk.bannerPosition(), engine::BannerADPosition::bottomCenter);
    manager->HideBanner();
    EXPECT_FALSE(sdk.bannerShown());
    EXPECT_TRUE(manager->NativeAdIsReady());
    manager->ShowNativeAd();
    EXPECT_TRUE(sdk.nativeAdShown());
    manager->CloseNativeAd();
    EXPECT_FALSE(sdk.nativeAdShown());
    manager->OpenRatingView();
    EXPECT_EQ(sdk.ratingViewOpens(), 1);
    // One log line for each of the five actions, in call order; the readiness query adds none.
    EXPECT_EQ(engine::Log::TakeCollected(),
              (std::vector<std::string>{"OrvaneSdk: showBanner bottomCenter", "OrvaneSdk: dismissBanner",
                                        "OrvaneSdk: showNativeAdFixed default bottomCenter 0",
                                        "OrvaneSdk: closeNativeAd default", "OrvaneSdk: openRatingView"}));
}

}  // namespace
