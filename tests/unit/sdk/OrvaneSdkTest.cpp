// The simulated ad SDK: when its listener events arrive, which show requests it ignores, the
// presenter hand-over, and where analytics events go.
#include "engine/platform/ads/OrvaneSdk.h"

#include <fstream>
#include <functional>
#include <optional>

#include <nlohmann/json.hpp>

#include "SdkFixture.h"

using engine::OrvaneSdk;
using engine::VideoEnd;

namespace {

// Notes every SDK event on the fixture's timeline as "FRAME event placement".
class SpyListener : public engine::OrvaneRewardedVideoListener, public engine::OrvaneInterstitialAdListener {
public:
    // Both listener interfaces feed this one callback, so video and interstitial events share a
    // timeline in the order they arrive.
    explicit SpyListener(std::function<void(const std::string&)> note) : note_(std::move(note)) {}
    void onRewardedVideoStarted(const std::string& e) override { note_("started " + e); }
    // The error code and message are dropped; only the placement reaches the timeline.
    void onRewardedVideoPlaybackError(const std::string& e, int, const std::string&) override { note_("error " + e); }
    void onRewardedVideoClicked(const std::string& e) override { note_("clicked " + e); }
    void onRewardedVideoClosed(const std::string& e) override { note_("closed " + e); }
    void onRewardedVideoCompleted(const std::string& e) override { note_("completed " + e); }
    void onInterstitialShown(const std::string& e) override { note_("shown " + e); }
    void onInterstitialClicked(const std::string& e) override { note_("clicked " + e); }
    void onInterstitialDismissed(const std::string& e) override { note_("dismissed " + e); }

private:
    std::function<void(const std::string&)> note_;
};

// Keeps the end report of the ad it was handed, for the test to call.
class FakePresenter : public engine::AdPresenter {
public:
    void PresentRewardedVideo(const std::string& placement, std::function<void(VideoEnd)> ended) override {
        presented = placement;
        // Nothing calls the stored report until the test does, so the ad stays up for as many
        // frames as the test wants.
        endVideo = std::move(ended);
    }
    void PresentInterstitial(const std::string& placement, std::function<void()> ended) override {
        presented = placement;
        endInterstitial = std::move(ended);
    }
    std::string presented;
    std::function<void(VideoEnd)> endVideo;
    std::function<void()> endInterstitial;
};

class OrvaneSdkTest : public SdkFixture {
protected:
    void SetUp() override {
        SdkFixture::SetUp();
        // The base SetUp resets the SDK, so the spy is registered after it, just as the tests
        // register it again after their own reset calls.
        sdk.setRewardedVideoListener(&spy);
        sdk.setInterstitialAdListener(&spy);
    }

    // The SDK is one process-wide instance, so whatever a test sets on it would outlive the test
    // without the resets in the fixture's SetUp and TearDown.
    OrvaneSdk& sdk = OrvaneSdk::getInstance();
    SpyListener spy{[this](const std::string& what) { Note(what); }};
};

// A request is made between frames. With the count at 0, the start event comes in frame 1 and the
// end events in frame 3, always closing with "closed" or "dismissed".
TEST_F(OrvaneSdkTest, ScriptedAdsReportOnTheFramesAfterTheRequest) {
    struct Case {
        const char* name;
        std::function<void(OrvaneSdk&)> request;
        std::vector<std::string> expected;
    };
    const std::vector<Case> cases = {
        {"full video", [](OrvaneSdk& s) { s.showRewardVideoAd("GiftBox"); },
         {"1 started GiftBox", "3 completed GiftBox", "3 closed GiftBox"}},
        {"closed video",
         [](OrvaneSdk& s) {
             s.setNextVideoEnd(VideoEnd::Close);
             s.showRewardVideoAd("SkipStage");
         },
         {"1 started SkipStage", "3 closed SkipStage"}},
        {"failed video",
         [](OrvaneSdk& s) {
             // A failed video still sends "closed" after its error, so "closed" marks the end of a
             // video whichever way it went.
             s.setNextVideoEnd(VideoEnd::Error);
             s.showRewardVideoAd("Offline");
         },
         {"1 started Offline", "3 error Offline", "3 closed Offline"}},
        {"interstitial", [](OrvaneSdk& s) { s.showInterstitialAd("default"); },
         {"1 shown default", "3 dismissed default"}},
        {"not ready",
         [](OrvaneSdk& s) {
             // Requests made while not ready are dropped without any event, not even an error.
             s.setReady(false);
             s.showRewardVideoAd("GiftBox");
             s.showInterstitialAd("default");
         },
         {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case begins from a reset SDK, so a scripted end or readiness set by one case cannot
        // reach the next.
        sdk.reset();
        sdk.setRewardedVideoListener(&spy);
        sdk.setInterstitialAdListener(&spy);
        // The frame count goes back to 0 here, which is why each expected list can begin at frame
        // 1.
        engine::Time::Reset();
        timeline.clear();

        c.request(sdk);
        // The ads are over by frame 3; the other three frames would reveal a late or repeated
        // event.
        Frames(6);
        EXPECT_EQ(timeline, c.expected);
        EXPECT_FALSE(sdk.isShowingAd());
    }
}

TEST_F(OrvaneSdkTest, EventsArriveBeforeComponentsUpdate) {
    NoteFrameStarts();
    sdk.showRewardVideoAd("GiftBox");
    Frames(3);
    // Frame 2 falls between the start and the end of the video and so holds nothing but the hook's
    // own note.
    EXPECT_EQ(timeline, (std::vector<std::string>{"1 started GiftBox", "1 start", "2 start", "3 completed GiftBox",
                                                  "3 closed GiftBox", "3 start"}));
}

TEST_F(OrvaneSdkTest, OneFullScreenAdAtATime) {
    sdk.showRewardVideoAd("GiftBox");
    Frames(1);
    sdk.showRewardVideoAd("AutoMerge");  // ignored: the first video is on screen
    sdk.showInterstitialAd("default");   // ignored too
    // These are frames 2 and 3, and the video closes in 3. The ignored requests are not queued:
    // the next ad on the timeline is the interstitial requested afterwards, shown in 4 and
    // dismissed in 6.
    Frames(2);
    sdk.showInterstitialAd("default");  // the video has closed
    Frames(3);
    EXPECT_EQ(timeline, (std::vector<std::string>{"1 started GiftBox", "3 completed GiftBox", "3 closed GiftBox",
                                                  "4 shown default", "6 dismissed default"}));
}

// The SDK must already count the first ad as finished when it sends "closed", or the request made
// inside that callback would be ignored. The new video starts in the following frame, 4, and not
// within frame 3.
TEST_F(OrvaneSdkTest, NextAdMayBeRequestedFromTheCloseEvent) {
    SpyListener chaining{[this](const std::string& what) {
        Note(what);
        // Matching the full text keeps the chain to one link, since "closed AutoMerge" requests
        // nothing more.
        if (what == "closed GiftBox") {
            sdk.showRewardVideoAd("AutoMerge");
        }
    }};
    sdk.setRewardedVideoListener(&chaining);
    sdk.showRewardVideoAd("GiftBox");
    Frames(6);
    EXPECT_EQ(timeline, (std::vector<std::string>{"1 started GiftBox", "3 completed GiftBox", "3 closed GiftBox",
                                                  "4 started AutoMerge", "6 completed AutoMerge",
                                                  "6 closed AutoMerge"}));
    // The chaining listener is a local of this test while the SDK lives on, so the pointer is
    // cleared before the listener dies.
    sdk.setRewardedVideoListener(nullptr);
}

TEST_F(OrvaneSdkTest, PresenterDecidesWhenAndHowTheVideoEnds) {
    FakePresenter presenter;
    sdk.setPresenter(&presenter);
    sdk.setNextVideoEnd(VideoEnd::Error);  // the presenter's report wins over the script
    sdk.showRewardVideoAd("GameTips");
    // A scripted video would have ended in frame 3; with a presenter, ten frames pass and only the
    // start is noted.
    Frames(10);
    // Calling an empty std::function throws, so the test stops here if the presenter was never
    // handed the video.
    ASSERT_TRUE(presenter.endVideo);
    EXPECT_EQ(presenter.presented, "GameTips");
    EXPECT_EQ(timeline, (std::vector<std::string>{"1 started GameTips"}));

    // The report is made after frame 10, but its events wait for the next frame and are noted in
    // 11.
    presenter.endVideo(VideoEnd::Full);
    presenter.endVideo(VideoEnd::Close);  // a second report is ignored
    Frames(2);
    EXPECT_EQ(timeline, (std::vector<std::string>{"1 started GameTips", "11 completed GameTips", "11 closed GameTips"}));
    EXPECT_FALSE(sdk.isShowingAd());

    sdk.showInterstitialAd("default");
    // The request follows frame 12, so these are frames 13 to 15; the report made after them is
    // delivered in 16.
    Frames(3);
    ASSERT_TRUE(presenter.endInterstitial);
    presenter.endInterstitial();
    Frames(1);
    EXPECT_EQ(timeline.back(), "16 dismissed default");
}

TEST_F(OrvaneSdkTest, StaleReportAfterResetIsIgnored) {
    FakePresenter presenter;
    sdk.setPresenter(&presenter);
    sdk.showRewardVideoAd("GameTips");
    Frames(1);
    ASSERT_TRUE(presenter.endVideo);

    // The presenter still holds the callback of the ad that this reset discards. Calling it later
    // must neither send events nor mark an ad as showing.
    sdk.reset();
    // With the spy listening again, an event that slipped through would appear on the timeline.
    sdk.setRewardedVideoListener(&spy);
    presenter.endVideo(VideoEnd::Full);
    Frames(3);
    EXPECT_EQ(timeline, (std::vector<std::string>{"1 started GameTips"}));
    EXPECT_FALSE(sdk.isShowingAd());
}

TEST_F(OrvaneSdkTest, AnalyticsEventIsKeptAndAppendedAsJsonLine) {
    sdk.logCustomEvent("StageEvent", {{"StagePass", "3"}});
    // The keys are given as b, a but described as a, b, so the values are kept in key order. The
    // quotes and the line break test the escaping in the file.
    sdk.logCustomEvent("StageEvent", {{"b", "2"}, {"a", "say \"hi\"\n"}});

    ASSERT_EQ(sdk.analyticsThisRun().size(), 2u);
    EXPECT_EQ(sdk.analyticsThisRun()[0].Describe(), "StageEvent StagePass=3");
    EXPECT_EQ(sdk.analyticsThisRun()[1].Describe(), "StageEvent a=say \"hi\"\n b=2");

    std::ifstream file(dataDir / "analytics.jsonl");
    std::string first;
    std::string second;
    ASSERT_TRUE(std::getline(file, first));
    // The line break inside the value is escaped in the JSON, so the second record still fits on
    // one line.
    ASSERT_TRUE(std::getline(file, second));
    // The time is the fixture's scripted clock, written as a whole number.
    EXPECT_EQ(first, R"({"event":"StageEvent","values":{"StagePass":"3"},"time":1700000000})");
    EXPECT_EQ(nlohmann::json::parse(second)["values"]["a"], "say \"hi\"\n");
    EXPECT_EQ(engine::Log::TakeCollected(), std::vector<std::string>{});
}

TEST_F(OrvaneSdkTest, UnwritableAnalyticsFileLogsOnceAndKeepsTheEvents) {
    const std::filesystem::path notAFolder = dataDir / "file";
    // A plain file stands where the data folder should be, so opening a file beneath it fails
    // whatever the user's permissions. The temporary stream closes at the end of this statement.
    std::ofstream(notAFolder) << "x";
    engine::Application::SetPersistentDataPath(notAFolder);

    EXPECT_NO_THROW(sdk.logCustomEvent("StageEvent", {{"StageLose", "1"}}));
    EXPECT_NO_THROW(sdk.logCustomEvent("StageEvent", {{"StageLose", "2"}}));
    EXPECT_EQ(sdk.analyticsThisRun().size(), 2u);
    // Two failed writes give a single log entry, while both events remain in memory.
    EXPECT_EQ(engine::Log::TakeCollected(),
              std::vector<std::string>{"OrvaneSdk: cannot write " + (notAFolder / "analytics.jsonl").string()});
}

TEST_F(OrvaneSdkTest, TextThatIsNotUtf8IsWrittenReplaced) {
    // The byte 0xFF never occurs in valid UTF-8, and nlohmann's dump throws on such text by
    // default. The file must instead hold U+FFFD, the three bytes EF BF BD.
    sdk.logCustomEvent("StageEvent", {{"StageLose", "\xff"}});
    std::ifstream file(dataDir / "analytics.jsonl");
    std::string line;
    ASSERT_TRUE(std::getline(file, line));
    EXPECT_EQ(nlohmann::json::parse(line)["values"]["StageLose"], "\xEF\xBF\xBD");
}

}  // namespace
