#pragma once
// The device screen: its size in pixels and the current render resolution, plus the sleep
// timeout setting a phone honours. Set by the platform layer, read by the game.
namespace engine {

class Screen {
public:
    static int Width();
    static int Height();
    // Sets the render resolution (a phone changes its back buffer; the desktop scales).
    static void SetResolution(int width, int height);
    // The device's native size, as the platform reported it at start.
    static int NativeWidth();
    static int NativeHeight();
    static void SetNative(int width, int height);
    // Never-sleep and similar; kept for the platform layer to apply.
    static void SetSleepTimeout(int timeout);
    static int SleepTimeout();
};

}  // namespace engine
