/*
 * Process-wide values back the getters, and reporting a native size also resets the render
 * resolution.
 */
#include "engine/core/Screen.h"

namespace engine {

namespace {
int g_width = 1080;
int g_height = 1920;
int g_nativeWidth = 1080;
int g_nativeHeight = 1920;
int g_sleepTimeout = -2;
}  // namespace

int Screen::Width() { return g_width; }
int Screen::Height() { return g_height; }

// Leaves the native size alone, so the device's own pixels can still be read after a change.
void Screen::SetResolution(int width, int height) {
    g_width = width;
    g_height = height;
}

int Screen::NativeWidth() { return g_nativeWidth; }
int Screen::NativeHeight() { return g_nativeHeight; }

// Overwrites any resolution chosen earlier.
void Screen::SetNative(int width, int height) {
    g_nativeWidth = width;
    g_nativeHeight = height;
    SetResolution(width, height);
}

void Screen::SetSleepTimeout(int timeout) { g_sleepTimeout = timeout; }
int Screen::SleepTimeout() { return g_sleepTimeout; }

}  // namespace engine
