#include "engine/platform/GameWindow.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include <GLES3/gl3.h>
#include <SDL.h>

#include "engine/core/Screen.h"
#include "engine/input/Input.h"
#include "engine/platform/Application.h"
#include "engine/platform/FrameLoop.h"
#include "engine/render/Renderer.h"
#include "engine/store/KeyValueStore.h"

namespace engine {

namespace {
GameWindow* g_current = nullptr;

// The program is being sent to the background (a phone's home button, a minimised or hidden
// window) or is about to end.
bool LeavesTheForeground(const SDL_Event& event) {
    switch (event.type) {
        case SDL_APP_WILLENTERBACKGROUND:
        case SDL_APP_TERMINATING:
        case SDL_QUIT:
            return true;
        case SDL_WINDOWEVENT:
            return event.window.event == SDL_WINDOWEVENT_MINIMIZED || event.window.event == SDL_WINDOWEVENT_HIDDEN;
        default:
            return false;
    }
}

// The window size: the wanted one, shrunk to fit the desktop's usable area.
void FitToDesktop(int& width, int& height) {
    SDL_Rect usable{0, 0, 0, 0};
    if (SDL_GetDisplayUsableBounds(0, &usable) != 0 || usable.w <= 0 || usable.h <= 0) {
        return;
    }
    const float room = std::min(static_cast<float>(usable.w) * 0.95f / static_cast<float>(width),
                                static_cast<float>(usable.h) * 0.92f / static_cast<float>(height));
    if (room < 1.0f) {
        width = std::max(1, static_cast<int>(std::floor(static_cast<float>(width) * room)));
        height = std::max(1, static_cast<int>(std::floor(static_cast<float>(height) * room)));
    }
}
}  // namespace

std::unique_ptr<GameWindow> GameWindow::Open(const WindowOptions& options, std::string& problem) {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        problem = std::string("SDL video: ") + SDL_GetError();
        return nullptr;
    }
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);  // the render target has its own depth

    int width = std::max(options.width, 1);
    int height = std::max(options.height, 1);
    FitToDesktop(width, height);
    SDL_Window* window = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width,
                                          height, SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (window == nullptr) {
        problem = std::string("cannot open a window: ") + SDL_GetError();
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        return nullptr;
    }
    SDL_GLContext context = SDL_GL_CreateContext(window);
    if (context == nullptr) {
        problem = std::string("cannot create an OpenGL ES 3.0 context: ") + SDL_GetError();
        SDL_DestroyWindow(window);
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        return nullptr;
    }
    // Real play follows the display; scripted frames go as fast as they draw.
    SDL_GL_SetSwapInterval(options.interactive ? 1 : 0);

    std::unique_ptr<GameWindow> w(new GameWindow());
    w->window_ = window;
    w->context_ = context;
    w->interactive_ = options.interactive;
    w->renderer_ = std::make_unique<Renderer>();
    const char* renderer = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    w->waitBeforePresent_ = renderer != nullptr && (std::strstr(renderer, "llvmpipe") != nullptr ||
                                                    std::strstr(renderer, "softpipe") != nullptr);
    GameWindow* self = w.get();
    w->renderHook_ = FrameLoop::AddHook(FramePhase::Render, [self] { self->DrawAndPresent(); });
    if (!options.interactive) {
        // The script drives the frames; the desktop still wants its events read.
        w->eventHook_ = FrameLoop::AddHook(FramePhase::FrameStart, [self] { self->PumpEvents(); });
    }
    g_current = self;
    return w;
}

GameWindow::~GameWindow() {
    if (g_current == this) {
        g_current = nullptr;
    }
    FrameLoop::RemoveHook(renderHook_);
    if (eventHook_ != 0) {
        FrameLoop::RemoveHook(eventHook_);
    }
    renderer_.reset();  // GL objects go while the context lives
    SDL_GL_DeleteContext(static_cast<SDL_GLContext>(context_));
    SDL_DestroyWindow(window_);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

GameWindow* GameWindow::Current() { return g_current; }

Letterbox GameWindow::CurrentLetterbox() const {
    int dw = 0;
    int dh = 0;
    SDL_GL_GetDrawableSize(window_, &dw, &dh);
    return Letterbox::Fit(Screen::Width(), Screen::Height(), dw, dh);
}

bool GameWindow::PumpEvents() {
    SDL_Event event;
    while (SDL_PollEvent(&event) != 0) {
        if (LeavesTheForeground(event)) {
            // The system may end a program in the background without warning: make the save
            // safe from that, and from a power loss, now.
            KeyValueStore::Checkpoint();
        }
        if (!interactive_) {
            continue;  // scripted: the script owns input and the end of the run
        }
        switch (event.type) {
            case SDL_QUIT:
                quit_ = true;
                break;
            case SDL_KEYDOWN:
                if (event.key.keysym.sym == SDLK_ESCAPE) {
                    quit_ = true;
                }
                break;
            case SDL_MOUSEBUTTONDOWN:
            case SDL_MOUSEBUTTONUP:
            case SDL_MOUSEMOTION: {
                int x = 0;
                int y = 0;
                if (event.type == SDL_MOUSEMOTION) {
                    x = event.motion.x;
                    y = event.motion.y;
                } else {
                    x = event.button.x;
                    y = event.button.y;
                    if (event.button.button == SDL_BUTTON_LEFT) {
                        pressed_ = event.type == SDL_MOUSEBUTTONDOWN;
                    }
                }
                // Window points to drawable pixels (they differ on high-density screens).
                int ww = 1;
                int wh = 1;
                int dw = 1;
                int dh = 1;
                SDL_GetWindowSize(window_, &ww, &wh);
                SDL_GL_GetDrawableSize(window_, &dw, &dh);
                const glm::vec2 drawable(static_cast<float>(x) * static_cast<float>(dw) / static_cast<float>(std::max(ww, 1)),
                                         static_cast<float>(y) * static_cast<float>(dh) / static_cast<float>(std::max(wh, 1)));
                Input::SetPointer(pressed_, CurrentLetterbox().ToRender(drawable, dh));
                break;
            }
            case SDL_WINDOWEVENT:
                if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST && pressed_) {
                    pressed_ = false;
                    Input::CancelPointer();
                }
                break;
            default:
                break;
        }
    }
    if (quit_ || Application::QuitRequested()) {
        quit_ = true;
    }
    return !quit_;
}

void GameWindow::DrawAndPresent() {
    renderer_->DrawFrame();
    if (waitBeforePresent_) {
        // Mesa's threaded software renderer lets presenting race the frame still being drawn
        // into the render target, which leaves stale tiles in it; wait for the frame.
        glFinish();
    }
    int dw = 0;
    int dh = 0;
    SDL_GL_GetDrawableSize(window_, &dw, &dh);
    const Letterbox box = Letterbox::Fit(renderer_->Width(), renderer_->Height(), dw, dh);
    renderer_->Present(box.x, box.y, box.width, box.height, dw, dh);
    SDL_GL_SwapWindow(window_);
}

}  // namespace engine
