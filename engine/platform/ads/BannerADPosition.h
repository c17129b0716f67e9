#pragma once
// Where the ad SDK places a banner on the screen.
namespace engine {

enum class BannerADPosition {
    bottomCenter = 0,
    topCenter = 1,
};

// The position's name as the SDK logs it ("bottomCenter"); a value out of range gives "unknown".
inline const char* ToString(BannerADPosition position) {
    switch (position) {
        case BannerADPosition::bottomCenter: return "bottomCenter";
        case BannerADPosition::topCenter: return "topCenter";
    }
    return "unknown";
}

}  // namespace engine
