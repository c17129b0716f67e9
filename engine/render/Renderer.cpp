#include "engine/render/Renderer.h"

#include <algorithm>
#include <cstring>

#include "engine/core/Log.h"
#include "engine/core/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/RenderList.h"
#include "engine/resources/AssetError.h"
#include "engine/resources/Resources.h"
#include "engine/scene/SceneManager.h"
#include "engine/time/Time.h"

namespace engine {

namespace {
// A quad over the whole viewport from the vertex number alone (no buffers).
const char* kPresentVertex = R"(#version 300 es
out vec2 v_uv;
void main() {
    vec2 corner = vec2(float(gl_VertexID & 1), float(gl_VertexID >> 1));
    v_uv = corner;
    gl_Position = vec4(corner * 2.0 - 1.0, 0.0, 1.0);
}
)";
const char* kPresentFragment = R"(#version 300 es
precision mediump float;
in vec2 v_uv;
uniform sampler2D u_frame;
out vec4 fragColor;
void main() { fragColor = vec4(texture(u_frame, v_uv).rgb, 1.0); }
)";
}  // namespace

Renderer::Renderer() : scene_(textures_), particles_(textures_), ui_(textures_) {}

Renderer::~Renderer() {
    ReleaseTarget();
    if (presentVao_ != 0) {
        glDeleteVertexArrays(1, &presentVao_);
    }
}

void Renderer::ReleaseTarget() {
    if (framebuffer_ != 0) {
        glDeleteFramebuffers(1, &framebuffer_);
        glDeleteTextures(1, &color_);
        glDeleteRenderbuffers(1, &depth_);
    }
    framebuffer_ = color_ = depth_ = 0;
    width_ = height_ = 0;
}

void Renderer::EnsureTarget(int width, int height) {
    if (framebuffer_ != 0 && width == width_ && height == height_) {
        return;
    }
    ReleaseTarget();
    // The colour is a texture, so that presenting it is one textured quad.
    glGenTextures(1, &color_);
    glBindTexture(GL_TEXTURE_2D, color_);
    glTexStorage2D(GL_TEXTURE_2D, 1, GL_RGBA8, width, height);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glGenRenderbuffers(1, &depth_);
    glBindRenderbuffer(GL_RENDERBUFFER, depth_);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, width, height);
    glGenFramebuffers(1, &framebuffer_);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, color_, 0);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, depth_);
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
        Log::Write("render target " + std::to_string(width) + "x" + std::to_string(height) + " is incomplete");
    }
    width_ = width;
    height_ = height;
    drawn_ = false;
}

void Renderer::ReadAhead(const RenderList& list) {
    const int loading = SceneManager::LoadingIndex();
    if (loading >= 0 && loading != preloading_) {
        preload_.Begin(Resources::Root(), "Scenes/" + SceneManager::SceneName(loading));
    }
    preloading_ = loading;
    for (const std::string& path : preload_.TakeFound()) {
        try {
            textures_.Prefetch(Sprite::Load(path));
        } catch (const AssetError&) {
            // Not a picture the loader accepts after all: nothing to read ahead.
        }
    }
    // A little of the making each frame, so no frame carries it all; more while a load runs,
    // for those frames draw little and the coming scene will want its pictures at once.
    constexpr double kUploadSecondsPerFrame = 0.001;
    constexpr double kUploadSecondsPerLoadingFrame = 0.003;
    textures_.UploadPrepared(loading >= 0 ? kUploadSecondsPerLoadingFrame : kUploadSecondsPerFrame);
    // What this frame draws but has no texture for is read by all the workers together; the
    // program's first frame, slow anyway, makes them at once, the ones still hidden as well
    // (a logo about to fade in).
    ui_.Prefetch(list, frames_ == 0);
    for (const ParticleSystem* system : list.particles) {
        textures_.Prefetch(system->sprite);
    }
}

void Renderer::DrawFrame() {
    const int width = std::clamp(Screen::Width(), 1, 16384);
    const int height = std::clamp(Screen::Height(), 1, 16384);
    EnsureTarget(width, height);
    const RenderList list = RenderList::Gather();
    scene_.DrawToTextures(list);  // cameras that draw into textures go before the frame
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
    glViewport(0, 0, width, height);
    glDisable(GL_SCISSOR_TEST);

    ReadAhead(list);
    // Until the frame is on screen (Present), the workers keep out of the drawing's way.
    textures_.HoldWorkers(true);
    const Color background = list.camera ? list.camera->BackgroundColor() : Color(0.0f, 0.0f, 0.0f, 1.0f);
    glClearColor(background.r, background.g, background.b, 1.0f);
    glDepthMask(GL_TRUE);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    scene_.Draw(list, height);
    particles_.Draw(list);
    ui_.Draw(list, width, height, static_cast<float>(Time::UnscaledTime()));
    drawn_ = true;
    if (++frames_ % 600 == 0) {
        textures_.Purge();
    }
}

void Renderer::Present(int x, int y, int width, int height, int drawableWidth, int drawableHeight) {
    struct Release {
        TextureCache& textures;
        ~Release() { textures.HoldWorkers(false); }
    } release{textures_};
    if (!presenter_) {
        presenter_ = std::make_unique<GlProgram>(kPresentVertex, kPresentFragment);
        glGenVertexArrays(1, &presentVao_);
    }
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glDisable(GL_SCISSOR_TEST);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glDisable(GL_BLEND);
    glViewport(0, 0, drawableWidth, drawableHeight);
    // Black bars only where the picture leaves some of the window uncovered.
    const bool covers = x <= 0 && y <= 0 && x + width >= drawableWidth && y + height >= drawableHeight;
    if (!covers || color_ == 0) {
        glClearColor(0.0f, 0.0f, 0.0f, 1.0f);
        glClear(GL_COLOR_BUFFER_BIT);
    }
    if (color_ == 0) {
        return;
    }
    if (width == width_ && height == height_) {
        // Pixel for pixel: a copy, no drawing.
        glBindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer_);
        glBlitFramebuffer(0, 0, width_, height_, x, y, x + width, y + height, GL_COLOR_BUFFER_BIT, GL_NEAREST);
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
        return;
    }
    if (!presenter_->Ok()) {
        return;
    }
    glViewport(x, y, width, height);
    presenter_->Use();
    presenter_->Set("u_frame", 0);
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, color_);
    glBindVertexArray(presentVao_);
    glDrawArrays(GL_TRIANGLE_STRIP, 0, 4);
    glBindVertexArray(0);
}

std::vector<std::uint8_t> Renderer::ReadPixels() const {
    std::vector<std::uint8_t> pixels(static_cast<size_t>(width_) * static_cast<size_t>(height_) * 4);
    if (framebuffer_ == 0) {
        return pixels;
    }
    glBindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer_);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, width_, height_, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    // The picture is opaque whatever the blending left in the alpha channel.
    for (size_t i = 3; i < pixels.size(); i += 4) {
        pixels[i] = 255;
    }
    // GL's rows run bottom up; pictures on disk run top down.
    const size_t row = static_cast<size_t>(width_) * 4;
    std::vector<std::uint8_t> swap(row);
    for (int y = 0; y < height_ / 2; ++y) {
        std::uint8_t* a = pixels.data() + static_cast<size_t>(y) * row;
        std::uint8_t* b = pixels.data() + static_cast<size_t>(height_ - 1 - y) * row;
        std::memcpy(swap.data(), a, row);
        std::memcpy(a, b, row);
        std::memcpy(b, swap.data(), row);
    }
    return pixels;
}

}  // namespace engine
