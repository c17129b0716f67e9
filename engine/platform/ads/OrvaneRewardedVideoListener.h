#pragma once
// What the ad SDK tells the game about a rewarded video. gameEntry is the placement the video
// was requested for. The SDK calls these at the start of a frame, never inside a show request.
#include <string>

namespace engine {

class OrvaneRewardedVideoListener {
public:
    virtual ~OrvaneRewardedVideoListener() = default;

    // The video is now on screen.
    virtual void onRewardedVideoStarted(const std::string& gameEntry) = 0;
    // The video could not be played to the end; "closed" follows.
    virtual void onRewardedVideoPlaybackError(const std::string& gameEntry, int errorCode, const std::string& msg) = 0;
    // The player touched the ad.
    virtual void onRewardedVideoClicked(const std::string& gameEntry) = 0;
    // The video left the screen; always the last event of a video.
    virtual void onRewardedVideoClosed(const std::string& gameEntry) = 0;
    // The video was watched to the end; comes before "closed".
    virtual void onRewardedVideoCompleted(const std::string& gameEntry) = 0;
};

}  // namespace engine
