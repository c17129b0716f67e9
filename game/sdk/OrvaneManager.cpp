/*
 * Passes the game's ad and analytics calls to the SDK and turns the SDK's listener events back
 * into game events and rewards. For a rewarded video, ShowRewardVideo stores the callback, the
 * completed event sets rewardComplete, the closed event queues the callback, and Update runs it.
 * Completion therefore has to be reported before the close for a reward to follow. The listeners
 * hold a pointer to the bridge and share its flag, callback and queue.
 */
#include "game/sdk/OrvaneManager.h"

#include <map>
#include <utility>

#include "engine/core/Log.h"
#include "engine/platform/ads/OrvaneSdk.h"
#include "game/core/EventCenter.h"

namespace {
// Readiness and interstitials are asked for under the default placement.
const std::string kDefaultPlacement = "default";
const std::string kStageEvent = "StageEvent";

engine::OrvaneSdk& Sdk() { return engine::OrvaneSdk::getInstance(); }

const bool orvaneManagerRegistered = engine::ComponentRegistry::Register<OrvaneManager>(
    "OrvaneManager", [](auto& type) { Singleton<OrvaneManager>::SingletonFields(type); });
}  // namespace

void OrvaneManager::RewardListener::onRewardedVideoStarted(const std::string& /*gameEntry*/) {
    EventCenter::Broadcast(GameEventType::PauseSound);
    // A completion left over from an earlier video must not pay for this one.
    manager->rewardComplete = false;
}

void OrvaneManager::RewardListener::onRewardedVideoPlaybackError(const std::string& /*gameEntry*/, int /*errorCode*/,
                                                                 const std::string& /*msg*/) {}

void OrvaneManager::RewardListener::onRewardedVideoClicked(const std::string& /*gameEntry*/) {}

void OrvaneManager::RewardListener::onRewardedVideoClosed(const std::string& /*gameEntry*/) {
    EventCenter::Broadcast(GameEventType::ResumeSound);
    if (manager->rewardComplete && manager->m_callback) {
        // Queues a copy instead of calling it, so the reward runs from Update and not inside the
        // SDK's callback. A video closed early arrives here with rewardComplete false and queues
        // nothing.
        manager->callbackQueue.push_back(manager->m_callback);
    }
    // Clearing the flag keeps a repeated close event from queuing the same reward twice.
    manager->rewardComplete = false;
}

void OrvaneManager::RewardListener::onRewardedVideoCompleted(const std::string& /*gameEntry*/) {
    manager->rewardComplete = true;
    engine::Log::Write("onRewardedVideoCompleted");
}

void OrvaneManager::InterListener::onInterstitialShown(const std::string& /*gameEntry*/) {
    EventCenter::Broadcast(GameEventType::PauseSound);
}

void OrvaneManager::InterListener::onInterstitialClicked(const std::string& /*gameEntry*/) {}

void OrvaneManager::InterListener::onInterstitialDismissed(const std::string& /*gameEntry*/) {
    EventCenter::Broadcast(GameEventType::ResumeSound);
}

void OrvaneManager::Start() {
    // A second copy (the splash loaded again) is removing itself and must not take the SDK over.
    if (IsDuplicate()) {
        return;
    }
    // Both listeners are built and registered before init, so they are in place for whatever the
    // SDK reports from its start on.
    rewardListener_ = std::make_unique<RewardListener>(Instance());
    interListener_ = std::make_unique<InterListener>(Instance());
    Sdk().setRewardedVideoListener(rewardListener_.get());
    Sdk().setInterstitialAdListener(interListener_.get());
    Sdk().init(myGameContentVersion, [] {}, [](std::string) {});
}

void OrvaneManager::Update() {
    while (!callbackQueue.empty()) {
        engine::Log::Write(std::to_string(callbackQueue.size()));
        // The action is moved out and popped before it runs, because it may itself request a video
        // or add to the queue. Anything it adds is run by this same loop.
        const std::function<void()> action = std::move(callbackQueue.front());
        callbackQueue.pop_front();
        action();
    }
}

void OrvaneManager::OnDestroy() {
    // Only our own listeners: the SDK may already serve another bridge.
    if (rewardListener_ && Sdk().rewardedVideoListener() == rewardListener_.get()) {
        Sdk().setRewardedVideoListener(nullptr);
    }
    if (interListener_ && Sdk().interstitialAdListener() == interListener_.get()) {
        Sdk().setInterstitialAdListener(nullptr);
    }
}

bool OrvaneManager::RewardVideoIsReady() const { return Sdk().hasRewardedVideo(kDefaultPlacement); }

void OrvaneManager::ShowRewardVideo(const std::string& from, std::function<void()> callback) {
    // Dropped before the readiness test, so a refused request leaves no older reward behind to be
    // paid.
    m_callback = nullptr;
    if (!RewardVideoIsReady()) {
        return;
    }
    engine::Log::Write("ShowRewardVideo");
    // Stored before the show call, so it is already there if the SDK reports events during that
    // call.
    m_callback = std::move(callback);
    Sdk().showRewardVideoAd(from);
}

bool OrvaneManager::InterstitialIsReady() const { return Sdk().hasInterstitial(kDefaultPlacement); }

void OrvaneManager::ShowInterstitial(const std::string& from) {
    ++ShowInterstitialCount;
    // The count rises first, so requests 1 and 3 return here while 2 and 4 reach the SDK.
    if (ShowInterstitialCount % 2 != 0) {
        return;
    }
    engine::Log::Write(std::to_string(ShowInterstitialCount));
    Sdk().showInterstitialAd(from);
}

bool OrvaneManager::NativeAdIsReady() const { return Sdk().hasNativeAd(kDefaultPlacement); }

void OrvaneManager::ShowNativeAd() {
    Sdk().showNativeAdFixed(kDefaultPlacement, engine::SDKNavtiveAdPosition::bottomCenter, 0);
}

void OrvaneManager::CloseNativeAd() { Sdk().closeNativeAd(kDefaultPlacement); }

void OrvaneManager::ShowBanner() { Sdk().showBanner(engine::BannerADPosition::bottomCenter); }

void OrvaneManager::HideBanner() { Sdk().dismissBanner(); }

void OrvaneManager::OpenRatingView() { Sdk().openRatingView(); }

void OrvaneManager::LogCustomEvent(LogEventType eventType, const std::string& value) {
    // A passed stage with value "3" is sent as StageEvent with the entry StagePass = "3".
    Sdk().logCustomEvent(kStageEvent, {{ToString(eventType), value}});
}
