#pragma once
// Our own stand-in for the publisher's ad and analytics SDK, reached through getInstance().
// Rewarded videos and interstitials are simulated: a show request is reported "started" (or
// "shown") at the start of the next frame, and two frames after that, at the start of the
// frame and before any component hook, the ad ends as setNextVideoEnd said (interstitials are
// "dismissed"). An AdPresenter, when set, puts the ad on screen and decides its end instead of
// the timer. One full-screen ad is on screen at a time: a show request while one is up, or
// while ads are not ready, shows nothing and reports nothing. Listener events are delivered by
// a frame-start hook, so they never run inside a show request. Banner, native ad and rating
// view only log a line and keep their state; analytics events go to an AnalyticsLog.
//
// Listeners are not owned: whoever registers one sets nullptr again before destroying it.
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/platform/ads/AdPresenter.h"
#include "engine/platform/ads/AnalyticsEvent.h"
#include "engine/platform/ads/AnalyticsLog.h"
#include "engine/platform/ads/BannerADPosition.h"
#include "engine/platform/ads/OrvaneInterstitialAdListener.h"
#include "engine/platform/ads/OrvaneRewardedVideoListener.h"
#include "engine/platform/ads/SDKNavtiveAdPosition.h"
#include "engine/platform/ads/VideoEnd.h"

namespace engine {

class OrvaneSdk {
public:
    // The SDK's single entry object.
    static OrvaneSdk& getInstance();

    OrvaneSdk(const OrvaneSdk&) = delete;
    OrvaneSdk& operator=(const OrvaneSdk&) = delete;

    // Starts the SDK: logs "OrvaneSdk: init VERSION" and calls success at once.
    void init(const std::string& version, std::function<void()> success, std::function<void(std::string)> failed);
    // Registers the receiver of rewarded-video events (nullptr: none).
    void setRewardedVideoListener(OrvaneRewardedVideoListener* listener);
    // Registers the receiver of interstitial events (nullptr: none).
    void setInterstitialAdListener(OrvaneInterstitialAdListener* listener);
    // The registered receivers (nullptr: none).
    OrvaneRewardedVideoListener* rewardedVideoListener() const { return rewardedListener_; }
    OrvaneInterstitialAdListener* interstitialAdListener() const { return interstitialListener_; }

    // A rewarded video can be shown now for this placement.
    bool hasRewardedVideo(const std::string& placement) const;
    // Shows a rewarded video for this placement; its events follow on later frames.
    void showRewardVideoAd(const std::string& placement);
    // An interstitial can be shown now for this placement.
    bool hasInterstitial(const std::string& placement) const;
    // Shows an interstitial for this placement; its events follow on later frames.
    void showInterstitialAd(const std::string& placement);

    // A native ad can be shown now for this placement.
    bool hasNativeAd(const std::string& placement) const;
    // Shows a native ad at a fixed screen position with a vertical offset.
    void showNativeAdFixed(const std::string& placement, SDKNavtiveAdPosition position, int offset);
    // Removes the native ad of this placement.
    void closeNativeAd(const std::string& placement);
    // Shows the banner at a screen edge.
    void showBanner(BannerADPosition position);
    // Removes the banner.
    void dismissBanner();
    // Opens the store's rating prompt.
    void openRatingView();

    // Sends an analytics event (kept for this run and appended to the data folder's file).
    void logCustomEvent(const std::string& name, const std::map<std::string, std::string>& values);
    // The analytics events sent in this run, oldest first.
    const std::vector<AnalyticsEvent>& analyticsThisRun() const { return analytics_.ThisRun(); }

    // Automation ("ad ready yes|no"): whether videos and interstitials are available. Default yes.
    void setReady(bool ready) { ready_ = ready; }
    // Whether videos and interstitials are available.
    bool isReady() const { return ready_; }
    // Automation ("ad next full|close|error"): how every later rewarded video ends. Default Full.
    void setNextVideoEnd(VideoEnd end) { nextVideoEnd_ = end; }
    // How the next rewarded video will end.
    VideoEnd nextVideoEnd() const { return nextVideoEnd_; }
    // Hands full-screen ads to a presenter (nullptr: the scripted timer). Not owned.
    void setPresenter(AdPresenter* presenter) { presenter_ = presenter; }
    // A full-screen ad has been requested and has not yet reported its close or dismissal.
    bool isShowingAd() const { return showing_ != Showing::None; }

    // Test queries of the banner, native ad and rating view.
    bool bannerShown() const { return bannerShown_; }
    BannerADPosition bannerPosition() const { return bannerPosition_; }
    bool nativeAdShown() const { return nativeAdShown_; }
    int ratingViewOpens() const { return ratingViewOpens_; }

    // The frame loop calls this at the start of every frame: delivers every event that is
    // due, in the order they were queued.
    void frameStart() { deliver(); }
    // Tests: ready, next video full, nothing pending or showing, no listeners, no presenter,
    // banner and native ad hidden, no analytics events of this run.
    void reset();

private:
    // An event waiting for the start of a later frame.
    enum class Event { VideoStarted, VideoCompleted, VideoError, VideoClosed, InterstitialShown, InterstitialDismissed };
    struct Pending {
        long frame;
        Event event;
        std::string placement;
        int show;       // the ad this event belongs to
        VideoEnd end;   // how the video ends (video start only)
    };
    enum class Showing { None, Video, Interstitial };

    OrvaneSdk() = default;
    void deliver();
    void dispatch(const Pending& pending);
    // Queues the events of a video's end at the given frame.
    void queueVideoEnd(long frame, const std::string& placement, int show, VideoEnd end);

    bool ready_ = true;
    VideoEnd nextVideoEnd_ = VideoEnd::Full;
    OrvaneRewardedVideoListener* rewardedListener_ = nullptr;
    OrvaneInterstitialAdListener* interstitialListener_ = nullptr;
    AdPresenter* presenter_ = nullptr;
    std::vector<Pending> pending_;
    Showing showing_ = Showing::None;
    int show_ = 0;  // id of the latest full-screen ad; stale presenter reports are ignored

    bool bannerShown_ = false;
    BannerADPosition bannerPosition_ = BannerADPosition::bottomCenter;
    bool nativeAdShown_ = false;
    int ratingViewOpens_ = 0;
    AnalyticsLog analytics_;
};

}  // namespace engine
