// A press and a release that reach the window within one frame still arrive as a click: a
// press in one frame and a release in the next (a touchpad tap, a fast click). Driven through
// the real window layer with SDL's offscreen video driver and synthetic mouse events.
#include <cstdlib>
#include <memory>
#include <string>

#include <SDL.h>
#include <gtest/gtest.h>

#include "engine/input/Input.h"
#include "engine/platform/GameWindow.h"
#include "engine/core/Screen.h"

namespace {

class QuickClickTest : public testing::Test {
protected:
    void SetUp() override {
        setenv("SDL_VIDEODRIVER", "offscreen", 1);
        engine::Input::Reset();
        engine::WindowOptions options;
        options.interactive = true;
        std::string problem;
        window_ = engine::GameWindow::Open(options, problem);
        if (!window_) {
            GTEST_SKIP() << "no window: " << problem;
        }
    }
    void TearDown() override {
        window_.reset();
        engine::Input::Reset();
    }

    static void PushButton(bool down, int x, int y) {
        SDL_Event event{};
        event.type = down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
        event.button.button = SDL_BUTTON_LEFT;
        event.button.state = down ? SDL_PRESSED : SDL_RELEASED;
        event.button.x = x;
        event.button.y = y;
        event.button.windowID = SDL_GetWindowID(SDL_GetMouseFocus());
        SDL_PushEvent(&event);
    }

    std::unique_ptr<engine::GameWindow> window_;
};

TEST_F(QuickClickTest, PressAndReleaseInOneFrameBecomeTwoFrames) {
    PushButton(true, 100, 200);
    PushButton(false, 100, 200);
    window_->PumpEvents();

    engine::Input::BeginFrame();
    EXPECT_TRUE(engine::Input::GetMouseButtonDown(0));
    ASSERT_EQ(engine::Input::TouchCount(), 1);
    EXPECT_EQ(engine::Input::GetTouch(0).phase, engine::TouchPhase::Began);

    engine::Input::BeginFrame();
    EXPECT_TRUE(engine::Input::GetMouseButtonUp(0));
    ASSERT_EQ(engine::Input::TouchCount(), 1);
    EXPECT_EQ(engine::Input::GetTouch(0).phase, engine::TouchPhase::Ended);

    engine::Input::BeginFrame();
    EXPECT_EQ(engine::Input::TouchCount(), 0);
}

TEST_F(QuickClickTest, TwoClicksInOneFrameAreTwoClicks) {
    PushButton(true, 10, 10);
    PushButton(false, 10, 10);
    PushButton(true, 20, 20);
    PushButton(false, 20, 20);
    window_->PumpEvents();

    int downs = 0;
    int ups = 0;
    for (int frame = 0; frame < 6; ++frame) {
        engine::Input::BeginFrame();
        downs += engine::Input::GetMouseButtonDown(0) ? 1 : 0;
        ups += engine::Input::GetMouseButtonUp(0) ? 1 : 0;
    }
    EXPECT_EQ(downs, 2);
    EXPECT_EQ(ups, 2);
}

}  // namespace
