#pragma once
// A picture a camera draws into instead of the screen (Camera::SetTargetTexture): a colour
// texture with its own depth buffer, drawn before the frame's main pass, for a scope's
// magnified view or a replay. The GL objects are made by the renderer on the first frame that
// draws into it and released with the renderer (or when the texture goes); headless runs never
// make them. The camera's aspect ratio is the texture's.
#include <cstdint>
#include <vector>

#include <GLES3/gl3.h>

namespace engine {

class SceneRenderer;

class RenderTexture {
public:
    // A texture of a size in pixels (at least 1×1, at most 4096×4096).
    RenderTexture(int width, int height);
    ~RenderTexture();
    RenderTexture(const RenderTexture&) = delete;
    RenderTexture& operator=(const RenderTexture&) = delete;

    int Width() const { return width_; }
    int Height() const { return height_; }
    // Width over height.
    float Aspect() const { return static_cast<float>(width_) / static_cast<float>(height_); }
    // The GL colour texture (0 until a frame drew into it), for drawing the picture elsewhere.
    GLuint ColorTexture() const { return color_; }
    // True once a camera has drawn into it.
    bool HasPicture() const { return drawn_; }
    // The pixels, RGBA, rows from the top of the picture down; empty before the first picture.
    // Needs the GL context the picture was drawn in.
    std::vector<std::uint8_t> ReadPixels() const;

private:
    friend class SceneRenderer;

    int width_;
    int height_;
    GLuint framebuffer_ = 0;
    GLuint color_ = 0;
    GLuint depth_ = 0;
    bool drawn_ = false;
    // The renderer that made the GL objects; it releases them when either goes.
    SceneRenderer* owner_ = nullptr;
};

}  // namespace engine
