/*
 * Holds a clamped texture size, hands its GL resources back to the owning renderer on destruction,
 * and reads the drawn image back as RGBA bytes.
 */
#include "engine/render/RenderTexture.h"

#include <algorithm>
#include <cstring>

#include "engine/render/SceneRenderer.h"

namespace engine {

RenderTexture::RenderTexture(int width, int height)
    : width_(std::clamp(width, 1, 4096)), height_(std::clamp(height, 1, 4096)) {}

RenderTexture::~RenderTexture() {
    if (owner_ != nullptr) {
        owner_->Release(*this);
    }
}

// Gives an empty vector until something has been drawn.
std::vector<std::uint8_t> RenderTexture::ReadPixels() const {
    if (framebuffer_ == 0 || !drawn_) {
        return {};
    }
    std::vector<std::uint8_t> pixels(static_cast<size_t>(width_) * static_cast<size_t>(height_) * 4);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer_);
    // Rows must be tightly packed to fit the buffer, whatever alignment was set before.
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, width_, height_, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    const size_t row = static_cast<size_t>(width_) * 4;
    std::vector<std::uint8_t> swap(row);
    // OpenGL returns the bottom row first, so rows swap in pairs: with height 5, 0 with 4 and 1
    // with 3, while 2 stays.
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
