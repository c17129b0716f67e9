#pragma once
// Draws a frame of the game into an off-screen render target the size of the render
// resolution (engine::Screen::Width() × Height()): clears it to the camera's background, runs
// the 3D pass, the particle pass and then the UI pass. While a scene loads in the background
// it reads that scene's pictures ahead and makes their textures a little each frame, so the
// new scene's first frames do not stall on them. The window shows the target letterboxed, and screenshots
// read it back, so both always have the game's own resolution whatever the window's size.
// Needs a current GL ES 3.0 context; headless runs never make one.
#include <cstdint>
#include <memory>
#include <vector>

#include <GLES3/gl3.h>

#include "engine/render/GlProgram.h"
#include "engine/render/ParticlePass.h"
#include "engine/render/SceneRenderer.h"
#include "engine/render/ScenePreload.h"
#include "engine/render/TextureCache.h"
#include "engine/render/UiRenderer.h"

namespace engine {

class Renderer {
public:
    // Makes the renderer in the current GL context (the target comes with the first frame).
    Renderer();
    ~Renderer();
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;

    // Draws the current state of the scene (resizing the target when the resolution changed).
    void DrawFrame();
    // True once a frame has been drawn.
    bool HasFrame() const { return drawn_; }
    // UI draw calls of the last frame (benchmarks).
    int UiDrawCalls() const { return ui_.DrawCalls(); }
    // The textures, for their counts (benchmarks).
    TextureCache& Textures() { return textures_; }
    // The passes, for their counts of the last frame and for tests.
    UiRenderer& Ui() { return ui_; }
    const ParticlePass& Particles() const { return particles_; }
    // The target's framebuffer and size.
    GLuint Framebuffer() const { return framebuffer_; }
    int Width() const { return width_; }
    int Height() const { return height_; }
    // Shows the last frame in the window's framebuffer: black everywhere, the picture scaled
    // into the rectangle (x, y, width, height) of a drawable of the given size.
    void Present(int x, int y, int width, int height, int drawableWidth, int drawableHeight);
    // The last frame's pixels, RGBA, rows from the top of the picture down.
    std::vector<std::uint8_t> ReadPixels() const;
    // The 3D pass (what it drew last, for benchmarks and tools).
    const SceneRenderer& Scene() const { return scene_; }

private:
    void EnsureTarget(int width, int height);
    // Reads ahead the pictures of a scene being loaded in the background, and of the
    // frame's own graphics that have no texture yet.
    void ReadAhead(const RenderList& list);
    void ReleaseTarget();

    GLuint framebuffer_ = 0;
    GLuint color_ = 0;
    GLuint depth_ = 0;
    int width_ = 0;
    int height_ = 0;
    bool drawn_ = false;
    TextureCache textures_;
    ScenePreload preload_;
    int preloading_ = -1;  // the scene whose pictures are being read ahead
    SceneRenderer scene_;
    ParticlePass particles_;
    UiRenderer ui_;
    long frames_ = 0;
    std::unique_ptr<GlProgram> presenter_;
    GLuint presentVao_ = 0;
};

}  // namespace engine
