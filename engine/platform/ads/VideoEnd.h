#pragma once
// How a rewarded video ends: watched to the end, closed early by the player, or failed while
// playing. Every ending reports "closed" last.
namespace engine {

enum class VideoEnd {
    Full,   // "completed", then "closed"
    Close,  // only "closed"
    Error,  // "playback error", then "closed"
};

}  // namespace engine
