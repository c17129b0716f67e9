#pragma once
// What the ad SDK tells the game about an interstitial. gameEntry is the placement it was
// requested for. The SDK calls these at the start of a frame, never inside a show request.
#include <string>

namespace engine {

class OrvaneInterstitialAdListener {
public:
    virtual ~OrvaneInterstitialAdListener() = default;

    // The interstitial is now on screen.
    virtual void onInterstitialShown(const std::string& gameEntry) = 0;
    // The player touched the ad.
    virtual void onInterstitialClicked(const std::string& gameEntry) = 0;
    // The interstitial left the screen.
    virtual void onInterstitialDismissed(const std::string& gameEntry) = 0;
};

}  // namespace engine
