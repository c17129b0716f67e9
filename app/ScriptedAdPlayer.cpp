/*
 * Keeps at most one full-screen ad pending: presenting stores the SDK's callback and shows an
 * overlay, and End later runs that callback with the script's ending. waiting_ says which of the
 * two callbacks is the live one.
 */
#include "app/ScriptedAdPlayer.h"

#include "engine/scene/GameObject.h"

ScriptedAdPlayer& ScriptedAdPlayer::Instance() {
    static ScriptedAdPlayer player;
    return player;
}

void ScriptedAdPlayer::PresentRewardedVideo(const std::string& placement, std::function<void(engine::VideoEnd)> ended) {
    // An ad still pending is dropped here without its callback being run.
    Clear();
    waiting_ = Waiting::Video;
    videoEnded_ = std::move(ended);
    overlay_ = engine::AdOverlay::ShowVideo(placement, [](engine::VideoEnd) {});
}

void ScriptedAdPlayer::PresentInterstitial(const std::string& placement, std::function<void()> ended) {
    Clear();
    waiting_ = Waiting::Interstitial;
    interstitialEnded_ = std::move(ended);
    overlay_ = engine::AdOverlay::ShowInterstitial(placement, [] {});
}

bool ScriptedAdPlayer::End(const std::string& ending, std::string& problem) {
    // Decided by waiting_ and not by the overlay, so an ad whose overlay has already been closed
    // can still be ended.
    if (waiting_ == Waiting::None) {
        problem = "ad end: no full-screen ad is on screen";
        return false;
    }
    const bool video = waiting_ == Waiting::Video;
    // A video with "dismissed" compares true with false and is refused, as is an interstitial with
    // "full" (false with true).
    if (video != (ending != "dismissed")) {
        problem = std::string("ad end: the ad on screen is ") +
                  (video ? "a rewarded video (full, close or error)" : "an interstitial (dismissed)");
        return false;
    }
    // Take the callbacks first: the SDK may ask for the next ad while it is told of this end.
    auto videoEnded = std::move(videoEnded_);
    auto interstitialEnded = std::move(interstitialEnded_);
    // Must come before the callback runs; afterwards it would wipe out an ad presented from inside
    // it.
    Clear();
    if (video) {
        videoEnded(ending == "full" ? engine::VideoEnd::Full
                   : ending == "close" ? engine::VideoEnd::Close
                                       : engine::VideoEnd::Error);
    } else {
        interstitialEnded();
    }
    return true;
}

void ScriptedAdPlayer::Clear() {
    if (engine::AdOverlay* overlay = overlay_.Get()) {
        overlay->Close();  // its own callback does nothing: the ending came from the script
    }
    overlay_.Reset();
    waiting_ = Waiting::None;
    videoEnded_ = nullptr;
    interstitialEnded_ = nullptr;
}
