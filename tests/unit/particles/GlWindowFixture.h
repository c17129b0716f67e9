#pragma once
// Tests that draw for real: one offscreen window (SDL's offscreen driver and Mesa's software
// renderer, no display needed) shared by a test suite, frames run through the frame loop, and
// the picture read back. Skips when no GL ES 3.0 context can be made.
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "ParticleFixture.h"

#include "engine/platform/FrameLoop.h"
#include "engine/platform/GameWindow.h"
#include "engine/core/Screen.h"
#include "engine/render/Renderer.h"
#include "support/OffscreenWindow.h"

namespace particletest {

class GlWindowFixture : public ParticleFixture {
protected:
    static constexpr int kWidth = 270;
    static constexpr int kHeight = 480;

    static void SetUpTestSuite() {
        std::string problem;
        window_ = OpenOffscreenWindow(kWidth, kHeight, problem).release();
        if (window_ == nullptr) {
            problem_ = problem;
        }
    }
    static void TearDownTestSuite() {
        delete window_;
        window_ = nullptr;
    }
    void SetUp() override {
        if (window_ == nullptr) {
            GTEST_SKIP() << "no GL window: " << problem_;
        }
        engine::Screen::SetNative(kWidth, kHeight);
    }

    static engine::Renderer& GetRenderer() { return window_->GetRenderer(); }
    // Runs frames (each one drawn) and returns the last picture, RGBA rows from the top.
    static std::vector<std::uint8_t> DrawFrames(int frames = 1) {
        for (int i = 0; i < frames; ++i) {
            engine::FrameLoop::RunFrame(1.0 / 30.0);
        }
        return window_->GetRenderer().ReadPixels();
    }
    // The colour at a pixel (x from the left, y from the top).
    static glm::vec3 PixelAt(const std::vector<std::uint8_t>& picture, int x, int y) {
        const std::uint8_t* p = picture.data() + (static_cast<std::size_t>(y) * kWidth + x) * 4;
        return glm::vec3(p[0], p[1], p[2]) / 255.0f;
    }

private:
    static inline engine::GameWindow* window_ = nullptr;
    static inline std::string problem_;
};

}  // namespace particletest
