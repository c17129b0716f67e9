/*
 * Simulates full-screen ads by queueing events that are stamped with the frame on which they fall
 * due. A show request queues the start event; frameStart runs deliver, which passes due events to
 * dispatch, and dispatch tells the listener and arranges the ad's end through the presenter or a
 * fixed frame delay. Two pieces of state keep this consistent: showing_ blocks a second ad until
 * the first has closed, and show_ numbers the ads so that events and callbacks of an earlier one
 * are dropped. Banner, native ad and rating calls take effect at once and bypass the queue.
 */
#include "engine/platform/ads/OrvaneSdk.h"

#include <algorithm>
#include <iterator>
#include <memory>

#include "engine/core/Log.h"
#include "engine/platform/Application.h"
#include "engine/platform/FrameLoop.h"
#include "engine/time/Clock.h"
#include "engine/time/Time.h"

namespace engine {

namespace {
// Frames between "started"/"shown" and the end of a scripted ad.
constexpr long kScriptedAdFrames = 2;
// What a scripted playback error reports.
constexpr int kScriptedErrorCode = 1;
constexpr const char* kScriptedErrorMessage = "playback error";
}  // namespace

OrvaneSdk& OrvaneSdk::getInstance() {
    static OrvaneSdk sdk;
    return sdk;
}

// Success runs before init returns, so whatever it touches must be ready by then. The failure
// callback is not used.
void OrvaneSdk::init(const std::string& version, std::function<void()> success,
                     std::function<void(std::string)> /*failed*/) {
    Log::Write("OrvaneSdk: init " + version);
    if (success) {
        success();
    }
}

void OrvaneSdk::setRewardedVideoListener(OrvaneRewardedVideoListener* listener) { rewardedListener_ = listener; }

void OrvaneSdk::setInterstitialAdListener(OrvaneInterstitialAdListener* listener) { interstitialListener_ = listener; }

// One flag answers for all placements, and it ignores showing_: the result can be true while an ad
// is up, when a show request would do nothing.
bool OrvaneSdk::hasRewardedVideo(const std::string& /*placement*/) const { return ready_; }

bool OrvaneSdk::hasInterstitial(const std::string& /*placement*/) const { return ready_; }

bool OrvaneSdk::hasNativeAd(const std::string& /*placement*/) const { return ready_; }

void OrvaneSdk::showRewardVideoAd(const std::string& placement) {
    if (!ready_ || showing_ != Showing::None) {
        return;
    }
    showing_ = Showing::Video;
    ++show_;
    // The ending is copied now, so a later setNextVideoEnd affects the next request and not this
    // one. Requested in frame 10, a scripted video starts in frame 11 and ends in frame 13.
    pending_.push_back({Time::FrameCount() + 1, Event::VideoStarted, placement, show_, nextVideoEnd_});
}

void OrvaneSdk::showInterstitialAd(const std::string& placement) {
    if (!ready_ || showing_ != Showing::None) {
        return;
    }
    showing_ = Showing::Interstitial;
    ++show_;
    pending_.push_back({Time::FrameCount() + 1, Event::InterstitialShown, placement, show_, VideoEnd::Full});
}

void OrvaneSdk::showNativeAdFixed(const std::string& placement, SDKNavtiveAdPosition position, int offset) {
    nativeAdShown_ = true;
    Log::Write("OrvaneSdk: showNativeAdFixed " + placement + " " + ToString(position) + " " + std::to_string(offset));
}

void OrvaneSdk::closeNativeAd(const std::string& placement) {
    nativeAdShown_ = false;
    Log::Write("OrvaneSdk: closeNativeAd " + placement);
}

void OrvaneSdk::showBanner(BannerADPosition position) {
    bannerShown_ = true;
    bannerPosition_ = position;
    Log::Write(std::string("OrvaneSdk: showBanner ") + ToString(position));
}

void OrvaneSdk::dismissBanner() {
    bannerShown_ = false;
    Log::Write("OrvaneSdk: dismissBanner");
}

void OrvaneSdk::openRatingView() {
    ++ratingViewOpens_;
    Log::Write("OrvaneSdk: openRatingView");
}

void OrvaneSdk::logCustomEvent(const std::string& name, const std::map<std::string, std::string>& values) {
    // A map iterates in key order without duplicates, so each value gets its own entry in the JSON
    // line.
    const AnalyticsEvent event{name, {values.begin(), values.end()}};
    analytics_.Append(event, Application::PersistentDataPath(), Clock::UnixNow());
}


// Clearing the queue does not reach events that deliver has already taken out, or callbacks a
// presenter still holds; raising show_ disables both. The number is raised and not zeroed because
// a reused number could match an old callback.
void OrvaneSdk::reset() {
    ready_ = true;
    nextVideoEnd_ = VideoEnd::Full;
    rewardedListener_ = nullptr;
    interstitialListener_ = nullptr;
    presenter_ = nullptr;
    pending_.clear();
    showing_ = Showing::None;
    ++show_;  // anything still reporting belongs to an ad that no longer exists
    bannerShown_ = false;
    bannerPosition_ = BannerADPosition::bottomCenter;
    nativeAdShown_ = false;
    ratingViewOpens_ = 0;
    analytics_.ClearRun();
}

void OrvaneSdk::deliver() {
    const long now = Time::FrameCount();
    // Take the due events out first: a listener may request the next ad while being told.
    const auto firstDue = std::stable_partition(pending_.begin(), pending_.end(),
                                                [now](const Pending& p) { return p.frame > now; });
    std::vector<Pending> due(std::make_move_iterator(firstDue), std::make_move_iterator(pending_.end()));
    pending_.erase(firstDue, pending_.end());
    for (const Pending& p : due) {
        // Checked for each event, not once, because a listener told earlier in this loop may have
        // called reset.
        if (p.show == show_) {
            dispatch(p);
        }
    }
}

// Both events get the same frame, so the push order alone makes "closed" the last one.
// VideoEnd::Close queues just the closing event.
void OrvaneSdk::queueVideoEnd(long frame, const std::string& placement, int show, VideoEnd end) {
    if (end == VideoEnd::Full) {
        pending_.push_back({frame, Event::VideoCompleted, placement, show, end});
    } else if (end == VideoEnd::Error) {
        pending_.push_back({frame, Event::VideoError, placement, show, end});
    }
    pending_.push_back({frame, Event::VideoClosed, placement, show, end});
}

void OrvaneSdk::dispatch(const Pending& p) {
    const long now = Time::FrameCount();
    switch (p.event) {
        case Event::VideoStarted:
            if (rewardedListener_ != nullptr) {
                rewardedListener_->onRewardedVideoStarted(p.placement);
            }
            if (p.show != show_) {
                return;  // reset by the listener
            }
            if (presenter_ != nullptr) {
                // Copied because the callback can outlive p, which lives in deliver's local list.
                const int show = p.show;
                const std::string placement = p.placement;
                // The flag is shared on the heap because std::function may be copied, and all
                // copies must agree on whether the end was reported.
                auto reported = std::make_shared<bool>(false);
                presenter_->PresentRewardedVideo(placement, [this, show, placement, reported](VideoEnd end) {
                    // Accepts the first report for the current ad alone: after a reset has moved
                    // show_ from 3 to 4, a callback holding 3 does nothing. A presenter may even
                    // call it immediately, as the end is queued for the next frame.
                    if (!*reported && show == show_) {
                        *reported = true;
                        queueVideoEnd(Time::FrameCount() + 1, placement, show, end);
                    }
                });
            } else {
                // The ending chosen at request time counts only here; with a presenter, its own
                // report decides.
                queueVideoEnd(now + kScriptedAdFrames, p.placement, p.show, p.end);
            }
            return;
        case Event::VideoCompleted:
            if (rewardedListener_ != nullptr) {
                rewardedListener_->onRewardedVideoCompleted(p.placement);
            }
            return;
        case Event::VideoError:
            if (rewardedListener_ != nullptr) {
                // Code and message are fixed, also when a presenter reported the error.
                rewardedListener_->onRewardedVideoPlaybackError(p.placement, kScriptedErrorCode, kScriptedErrorMessage);
            }
            return;
        case Event::VideoClosed:
            showing_ = Showing::None;  // the next ad may be requested from inside the listener
            if (rewardedListener_ != nullptr) {
                rewardedListener_->onRewardedVideoClosed(p.placement);
            }
            return;
        case Event::InterstitialShown:
            if (interstitialListener_ != nullptr) {
                interstitialListener_->onInterstitialShown(p.placement);
            }
            // The listener may have called reset. Without this return, a presenter set again after
            // that reset would be handed an ad that no longer exists.
            if (p.show != show_) {
                return;
            }
            if (presenter_ != nullptr) {
                const int show = p.show;
                const std::string placement = p.placement;
                auto reported = std::make_shared<bool>(false);
                presenter_->PresentInterstitial(placement, [this, show, placement, reported] {
                    if (!*reported && show == show_) {
                        *reported = true;
                        pending_.push_back({Time::FrameCount() + 1, Event::InterstitialDismissed, placement, show,
                                            VideoEnd::Full});
                    }
                });
            } else {
                pending_.push_back({now + kScriptedAdFrames, Event::InterstitialDismissed, p.placement, p.show,
                                    VideoEnd::Full});
            }
            return;
        case Event::InterstitialDismissed:
            // Cleared before the listener is told, so that it can request the next ad from inside
            // the call.
            showing_ = Showing::None;
            if (interstitialListener_ != nullptr) {
                interstitialListener_->onInterstitialDismissed(p.placement);
            }
            return;
    }
}

}  // namespace engine
