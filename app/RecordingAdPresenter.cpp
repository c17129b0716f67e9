/*
 * Passes each ad request on with a wrapped callback, which reports the ending to the recorder
 * first and only then runs the caller's own.
 */
#include "app/RecordingAdPresenter.h"

void RecordingAdPresenter::PresentRewardedVideo(const std::string& placement,
                                                std::function<void(engine::VideoEnd)> ended) {
    shows_.PresentRewardedVideo(placement, [this, ended = std::move(ended)](engine::VideoEnd end) {
        // An ending that is neither Full nor Close is recorded as "error".
        recorder_.AdEnded(end == engine::VideoEnd::Full    ? "full"
                          : end == engine::VideoEnd::Close ? "close"
                                                           : "error");
        ended(end);
    });
}

void RecordingAdPresenter::PresentInterstitial(const std::string& placement, std::function<void()> ended) {
    shows_.PresentInterstitial(placement, [this, ended = std::move(ended)] {
        recorder_.AdEnded("dismissed");
        ended();
    });
}
