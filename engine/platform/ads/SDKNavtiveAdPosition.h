#pragma once
// Where the ad SDK places a native ad on the screen.
namespace engine {

enum class SDKNavtiveAdPosition {
    bottomCenter = 0,
    topCenter = 1,
};

// The position's name as the SDK logs it ("bottomCenter"); a value out of range gives "unknown".
inline const char* ToString(SDKNavtiveAdPosition position) {
    switch (position) {
        case SDKNavtiveAdPosition::bottomCenter: return "bottomCenter";
        case SDKNavtiveAdPosition::topCenter: return "topCenter";
    }
    return "unknown";
}

}  // namespace engine
