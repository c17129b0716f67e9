#pragma once
// Presents the SDK's full-screen ads as on-screen overlays (real windowed play on the desktop).
#include "engine/platform/ads/AdPresenter.h"

namespace engine {

class AdOverlayPresenter : public AdPresenter {
public:
    void PresentRewardedVideo(const std::string& placement, std::function<void(VideoEnd)> ended) override;
    void PresentInterstitial(const std::string& placement, std::function<void()> ended) override;
};

}  // namespace engine
