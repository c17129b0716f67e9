#pragma once
// One small window for tests that draw for real: SDL's offscreen video driver and Mesa's
// software renderer, so no display is needed. The render target is the native screen size.
#include <cstdlib>
#include <memory>
#include <string>

#include "engine/platform/GameWindow.h"
#include "engine/core/Screen.h"

// Opens a scripted (non-interactive) window of width × height; null with the problem when no
// GL ES 3.0 context can be made.
inline std::unique_ptr<engine::GameWindow> OpenOffscreenWindow(int width, int height, std::string& problem) {
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    engine::Screen::SetNative(width, height);
    engine::WindowOptions options;
    options.width = width;
    options.height = height;
    options.interactive = false;
    return engine::GameWindow::Open(options, problem);
}
