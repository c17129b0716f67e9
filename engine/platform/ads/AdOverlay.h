#pragma once
// The desktop's stand-in for a full-screen ad: a dark overlay above everything with a title,
// a countdown and a close button. A rewarded video lasts five seconds of real time; closing it
// before the countdown ends is "closed before the end". An interstitial only waits for its
// close button. The overlay reports once how it ended and then removes itself.
#include <functional>
#include <string>

#include "engine/platform/ads/VideoEnd.h"
#include "engine/scene/Component.h"
#include "engine/core/Handle.h"

namespace engine {

class Text;

class AdOverlay : public Component {
public:
    const char* TypeName() const override { return "AdOverlay"; }

    // Seconds a rewarded video plays before it counts as watched.
    static constexpr float kVideoSeconds = 5.0f;

    // What the player is told a video gives, by placement (the game supplies the words; the
    // engine only knows placement names). Without one a video says "Rewarded video".
    static void SetVideoTitles(std::function<std::string(const std::string& placement)> titles);
    // The title a video of this placement shows.
    static std::string VideoTitle(const std::string& placement);

    // Builds an overlay for a rewarded video; ended receives how it ended.
    static AdOverlay* ShowVideo(const std::string& placement, std::function<void(VideoEnd)> ended);
    // Builds an overlay for an interstitial; ended runs when it is closed.
    static AdOverlay* ShowInterstitial(const std::string& placement, std::function<void()> ended);

    void Update() override;
    // The close button's action (also what a test presses).
    void Close();
    float Remaining() const { return remaining_; }

private:
    static AdOverlay* Build(const std::string& title, bool video);

    bool video_ = false;
    bool finished_ = false;
    float remaining_ = kVideoSeconds;
    Handle<Text> countdown_;
    std::function<void(VideoEnd)> videoEnded_;
    std::function<void()> interstitialEnded_;
};

}  // namespace engine
