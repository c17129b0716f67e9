/*
 * Forwards each request to the matching AdOverlay factory, moving the callback along, and drops
 * the returned pointer because Close destroys the overlay's object.
 */
#include "engine/platform/ads/AdOverlayPresenter.h"

#include "engine/platform/ads/AdOverlay.h"

namespace engine {

void AdOverlayPresenter::PresentRewardedVideo(const std::string& placement, std::function<void(VideoEnd)> ended) {
    AdOverlay::ShowVideo(placement, std::move(ended));
}

void AdOverlayPresenter::PresentInterstitial(const std::string& placement, std::function<void()> ended) {
    AdOverlay::ShowInterstitial(placement, std::move(ended));
}

}  // namespace engine
