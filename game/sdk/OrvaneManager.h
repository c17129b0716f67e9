#pragma once
// The game's only gateway to the ad and analytics SDK. It starts the SDK, shows rewarded
// videos and queues the caller's reward only when a video was watched to the end (the reward
// then runs at the bridge's next per-frame step, never inside an SDK callback), shows an
// interstitial on every second request, and passes banner, native ad, rating view and
// analytics calls on. Around every full-screen ad it broadcasts PauseSound and ResumeSound.
// One bridge lives for the whole run (the splash scene's copy is kept across scene loads), so
// the interstitial count spans every scene.
#include <deque>
#include <functional>
#include <memory>
#include <string>

#include "engine/platform/ads/OrvaneInterstitialAdListener.h"
#include "engine/platform/ads/OrvaneRewardedVideoListener.h"
#include "game/core/Singleton.h"
#include "game/sdk/LogEventType.h"

class OrvaneManager : public Singleton<OrvaneManager> {
public:
    // Receives the SDK's rewarded-video events for the bridge.
    class RewardListener : public engine::OrvaneRewardedVideoListener {
    public:
        explicit RewardListener(OrvaneManager* manager) : manager(manager) {}
        // Mutes the game and forgets any earlier completion.
        void onRewardedVideoStarted(const std::string& gameEntry) override;
        // Ignored: only the close decides the reward.
        void onRewardedVideoPlaybackError(const std::string& gameEntry, int errorCode, const std::string& msg) override;
        // Ignored.
        void onRewardedVideoClicked(const std::string& gameEntry) override;
        // Restores the sound and queues the reward when the video was completed before.
        void onRewardedVideoClosed(const std::string& gameEntry) override;
        // Marks the video as watched to the end.
        void onRewardedVideoCompleted(const std::string& gameEntry) override;

        OrvaneManager* manager;
    };

    // Receives the SDK's interstitial events for the bridge.
    class InterListener : public engine::OrvaneInterstitialAdListener {
    public:
        explicit InterListener(OrvaneManager* manager) : manager(manager) {}
        // Mutes the game.
        void onInterstitialShown(const std::string& gameEntry) override;
        // Ignored.
        void onInterstitialClicked(const std::string& gameEntry) override;
        // Restores the sound.
        void onInterstitialDismissed(const std::string& gameEntry) override;

        OrvaneManager* manager;
    };

    // The name scene files use for this component.
    const char* TypeName() const override { return "OrvaneManager"; }

    // Registers the listeners with the SDK and starts it (the first copy only).
    void Start() override;
    // Runs the reward actions queued since the last frame, oldest first.
    void Update() override;
    // Takes this copy's listeners off the SDK.
    void OnDestroy() override;

    // A rewarded video can be shown now.
    bool RewardVideoIsReady() const;
    // Shows a rewarded video for placement from when one is ready; callback runs after the
    // video was watched to the end and closed. Not ready: nothing happens and nothing follows.
    void ShowRewardVideo(const std::string& from, std::function<void()> callback);
    // An interstitial can be shown now.
    bool InterstitialIsReady() const;
    // Counts the request and shows an interstitial for placement from on every second one.
    void ShowInterstitial(const std::string& from);
    // A native ad can be shown now.
    bool NativeAdIsReady() const;
    // Shows the native ad at the bottom of the screen.
    void ShowNativeAd();
    // Removes the native ad.
    void CloseNativeAd();
    // Shows the banner at the bottom of the screen.
    void ShowBanner();
    // Removes the banner.
    void HideBanner();
    // Opens the store's rating prompt.
    void OpenRatingView();
    // Sends "StageEvent" with one entry: the name of eventType mapped to value.
    void LogCustomEvent(LogEventType eventType, const std::string& value);

    // Content version passed to the SDK at start-up.
    std::string myGameContentVersion = "1.0";
    // Reward action of the rewarded video being shown (empty: none).
    std::function<void()> m_callback;
    // Reward actions waiting for the next per-frame step.
    std::deque<std::function<void()>> callbackQueue;
    // The rewarded video being shown has reported completion.
    bool rewardComplete = false;
    // Interstitial requests made so far in this run (never stored).
    int ShowInterstitialCount = 0;

private:
    std::unique_ptr<RewardListener> rewardListener_;
    std::unique_ptr<InterListener> interListener_;
};
