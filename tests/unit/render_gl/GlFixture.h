#pragma once
// Shared set-up for the render tests that draw: one small offscreen window (SDL's offscreen
// video driver and Mesa's software renderer, no X server) for the whole suite, frames drawn
// through the real renderer, and pixels read back. Tests are skipped when no GL context
// can be made. Each test starts from an empty world with a camera at the origin looking
// along +z, no sun, black ambient and a black background, so what it adds is what it sees.
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include <glm/vec3.hpp>

#include "engine/platform/FrameLoop.h"
#include "engine/platform/GameWindow.h"
#include "engine/core/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderEnvironment.h"
#include "engine/render/Renderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "support/EngineState.h"
#include "support/OffscreenWindow.h"

namespace rendergl {

class GlFixture : public ::testing::Test {
public:
    static constexpr int kWidth = 96;
    static constexpr int kHeight = 160;

    static void SetUpTestSuite() {
        std::string problem;
        window_ = OpenOffscreenWindow(kWidth, kHeight, problem);
        if (!window_) {
            problem_ = problem;
        }
    }
    static void TearDownTestSuite() {
        ResetEngineState();
        window_.reset();
    }

protected:
    void SetUp() override {
        if (!window_) {
            GTEST_SKIP() << "no GL context: " << problem_;
        }
        ResetEngineState();
        engine::Screen::SetNative(kWidth, kHeight);
        engine::GameObject* eye = engine::GameObject::Create("Main Camera");
        eye->SetTag("MainCamera");
        camera_ = eye->AddComponent<engine::Camera>();
        camera_->SetBackgroundColor(engine::Color(0.0f, 0.0f, 0.0f, 1.0f));
        environment_ = engine::GameObject::Create("Air")->AddComponent<engine::RenderEnvironment>();
        environment_->SetAmbient(engine::Color(0.0f, 0.0f, 0.0f, 1.0f));
        environment_->SetAmbientGround(engine::Color(0.0f, 0.0f, 0.0f, 1.0f));
    }
    void TearDown() override { ResetEngineState(); }

    // Runs one frame (which draws it).
    void Frame() { engine::FrameLoop::RunFrame(1.0 / 30.0); }
    // A pixel of the last frame, from the top-left corner, RGBA.
    std::array<int, 4> Pixel(int x, int y) const {
        const auto pixels = window_->GetRenderer().ReadPixels();
        const size_t at = (static_cast<size_t>(y) * kWidth + static_cast<size_t>(x)) * 4;
        return {pixels[at], pixels[at + 1], pixels[at + 2], pixels[at + 3]};
    }
    std::array<int, 4> Centre() const { return Pixel(kWidth / 2, kHeight / 2); }
    // Every pixel of the last frame.
    static std::vector<std::uint8_t> WindowPixels() { return window_->GetRenderer().ReadPixels(); }
    // A renderer of a primitive at a position, scale and colour; unlit shader when asked.
    engine::MeshRenderer* Shape(engine::PrimitiveType type, const glm::vec3& position, const glm::vec3& scale,
                                const engine::Color& color, const char* shader = "Unlit") {
        engine::GameObject* o = engine::GameObject::Create("Shape");
        o->GetTransform()->SetPosition(position);
        o->GetTransform()->SetLocalScale(scale);
        auto* r = o->AddComponent<engine::MeshRenderer>();
        r->SetPrimitive(type);
        r->GetMaterial()->SetShaderName(shader);
        r->GetMaterial()->SetColor(color);
        return r;
    }
    static const engine::SceneRenderer& Scene() { return window_->GetRenderer().Scene(); }

    engine::Camera* camera_ = nullptr;
    engine::RenderEnvironment* environment_ = nullptr;

private:
    static inline std::unique_ptr<engine::GameWindow> window_;
    static inline std::string problem_;
};

// Brightness of a pixel, 0..255.
inline double Brightness(const std::array<int, 4>& p) { return 0.299 * p[0] + 0.587 * p[1] + 0.114 * p[2]; }

}  // namespace rendergl
