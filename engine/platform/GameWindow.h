#pragma once
// The game's window on the desktop: an SDL2 window with an OpenGL ES 3.0 context, showing the
// render target letterboxed at any window size. It draws every frame from the frame loop's
// Render phase and presents it. In interactive play the mouse is the primary touch (mapped
// through the letterbox into render pixels, origin bottom-left), and Esc or closing the
// window asks the program to quit; in scripted runs the script owns the pointer and the
// window only keeps the desktop informed.
//
// With no display SDL falls back to its offscreen video driver (Mesa's software renderer),
// which still draws and reads back pixels. Headless runs never open a window.
#include <memory>
#include <string>

#include "engine/platform/Letterbox.h"

struct SDL_Window;

namespace engine {

class Renderer;

struct WindowOptions {
    std::string title = "ScopeForge";
    // The largest window to open (it shrinks to fit the desktop, keeping the aspect).
    int width = 540;
    int height = 960;
    // Interactive play: mouse as touch, Esc and close quit, vsync. Scripted: none of these.
    bool interactive = true;
};

class GameWindow {
public:
    // Opens the window and its GL context; null with the problem when it cannot.
    static std::unique_ptr<GameWindow> Open(const WindowOptions& options, std::string& problem);
    ~GameWindow();
    GameWindow(const GameWindow&) = delete;
    GameWindow& operator=(const GameWindow&) = delete;

    // The open window, or null (headless).
    static GameWindow* Current();

    // Handles the desktop's events: pointer (interactive), resizes, quit requests. Returns
    // false once the player asked to quit (Esc or closing the window).
    bool PumpEvents();
    // Draws the current frame into the render target and shows it.
    void DrawAndPresent();
    // The renderer (its target holds the last frame, for screenshots).
    Renderer& GetRenderer() { return *renderer_; }
    // Where the picture sits in the window now.
    Letterbox CurrentLetterbox() const;

private:
    GameWindow() = default;

    SDL_Window* window_ = nullptr;
    void* context_ = nullptr;
    std::unique_ptr<Renderer> renderer_;
    bool interactive_ = true;
    bool quit_ = false;
    bool pressed_ = false;
    bool waitBeforePresent_ = false;
    int renderHook_ = 0;
    int eventHook_ = 0;
};

}  // namespace engine
