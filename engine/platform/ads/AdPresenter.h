#pragma once
// Puts full-screen ads on screen for the SDK (the desktop overlay with its countdown and close
// button). Without a presenter the SDK ends every ad on its scripted timer. With one, the SDK
// still reports "started"/"shown" at the start of the frame after the request and then hands
// the ad over; the presenter calls `ended` once when the player leaves it, and the SDK reports
// the ending at the start of the next frame.
#include <functional>
#include <string>

#include "engine/platform/ads/VideoEnd.h"

namespace engine {

class AdPresenter {
public:
    virtual ~AdPresenter() = default;

    // Shows a rewarded video; call ended once, with how it ended.
    virtual void PresentRewardedVideo(const std::string& placement, std::function<void(VideoEnd)> ended) = 0;
    // Shows an interstitial; call ended once when it is dismissed.
    virtual void PresentInterstitial(const std::string& placement, std::function<void()> ended) = 0;
};

}  // namespace engine
