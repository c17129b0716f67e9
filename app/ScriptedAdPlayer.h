#pragma once
// The player of a recorded game, as far as full-screen ads go (`ad player yes`): each ad is put
// on screen as the desktop's overlay, as it was while the game was recorded, and stays there
// until the script's `ad end` line says how the player left it. The overlay's own close button
// only takes the overlay away; the ending the SDK reports is the recorded one, so a replay ends
// every ad as the recorded game did, whatever the overlay would have decided.
#include <functional>
#include <string>

#include "engine/platform/ads/AdOverlay.h"
#include "engine/platform/ads/AdPresenter.h"
#include "engine/core/Handle.h"

class ScriptedAdPlayer : public engine::AdPresenter {
public:
    // The one player the script runner installs.
    static ScriptedAdPlayer& Instance();

    void PresentRewardedVideo(const std::string& placement, std::function<void(engine::VideoEnd)> ended) override;
    void PresentInterstitial(const std::string& placement, std::function<void()> ended) override;

    // Ends the ad on screen: a rewarded video as "full", "close" or "error", an interstitial as
    // "dismissed". False with the reason when no ad waits or the ending is not one of its kind.
    bool End(const std::string& ending, std::string& problem);
    // Forgets any ad waiting (the SDK was reset or the player replaced).
    void Clear();

private:
    ScriptedAdPlayer() = default;

    enum class Waiting { None, Video, Interstitial };
    Waiting waiting_ = Waiting::None;
    std::function<void(engine::VideoEnd)> videoEnded_;
    std::function<void()> interstitialEnded_;
    engine::Handle<engine::AdOverlay> overlay_;
};
