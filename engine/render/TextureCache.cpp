#include "engine/render/TextureCache.h"

#include <algorithm>
#include <vector>

namespace engine {

namespace {
// The next mipmap level of a premultiplied RGBA picture: each pixel the mean of (up to) a 2×2
// block. Built here rather than by glGenerateMipmap, which costs the software renderer a
// shader compile on the first frame.
std::vector<std::uint8_t> HalfSize(const std::vector<std::uint8_t>& src, int w, int h, int& outW, int& outH) {
    outW = w > 1 ? w / 2 : 1;
    outH = h > 1 ? h / 2 : 1;
    std::vector<std::uint8_t> dst(static_cast<size_t>(outW) * static_cast<size_t>(outH) * 4);
    for (int y = 0; y < outH; ++y) {
        const int y0 = std::min(y * 2, h - 1);
        const int y1 = std::min(y * 2 + 1, h - 1);
        for (int x = 0; x < outW; ++x) {
            const int x0 = std::min(x * 2, w - 1);
            const int x1 = std::min(x * 2 + 1, w - 1);
            for (int c = 0; c < 4; ++c) {
                const auto at = [&](int px, int py) { return src[(static_cast<size_t>(py) * w + px) * 4 + c]; };
                const unsigned sum = at(x0, y0) + at(x1, y0) + at(x0, y1) + at(x1, y1);
                dst[(static_cast<size_t>(y) * outW + x) * 4 + c] = static_cast<std::uint8_t>((sum + 2) / 4);
            }
        }
    }
    return dst;
}
}  // namespace

GLuint TextureCache::Upload(int width, int height, const std::uint8_t* rgba, bool mipmaps) {
    std::vector<std::uint8_t> level(rgba, rgba + static_cast<size_t>(width) * static_cast<size_t>(height) * 4);
    for (size_t i = 0; i < level.size(); i += 4) {
        const unsigned a = level[i + 3];
        for (size_t c = 0; c < 3; ++c) {
            level[i + c] = static_cast<std::uint8_t>((level[i + c] * a + 127) / 255);
        }
    }
    GLuint texture = 0;
    glGenTextures(1, &texture);
    glBindTexture(GL_TEXTURE_2D, texture);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, level.data());
    int levels = 1;
    if (mipmaps) {
        int w = width;
        int h = height;
        while (w > 1 || h > 1) {
            int nw = 0;
            int nh = 0;
            level = HalfSize(level, w, h, nw, nh);
            w = nw;
            h = nh;
            glTexImage2D(GL_TEXTURE_2D, levels++, GL_RGBA8, w, h, 0, GL_RGBA, GL_UNSIGNED_BYTE, level.data());
        }
    }
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, levels - 1);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, mipmaps ? GL_LINEAR_MIPMAP_LINEAR : GL_LINEAR);
    return texture;
}

TextureCache::TextureCache() {
    const std::uint8_t white[4] = {255, 255, 255, 255};
    white_ = Upload(1, 1, white, false);
}

TextureCache::~TextureCache() {
    for (auto& [id, entry] : textures_) {
        glDeleteTextures(1, &entry.texture);
    }
    glDeleteTextures(1, &white_);
}

GLuint TextureCache::Get(const std::shared_ptr<Sprite>& sprite) {
    if (!sprite) {
        return white_;
    }
    const auto it = textures_.find(sprite->InstanceId());
    if (it != textures_.end()) {
        return it->second.texture;
    }
    const Sprite::Pixels& pixels = sprite->GetPixels();
    const GLuint texture = Upload(pixels.width, pixels.height, pixels.rgba.data(), true);
    sprite->ReleasePixels();
    textures_[sprite->InstanceId()] = {sprite, texture};
    return texture;
}

void TextureCache::Purge() {
    for (auto it = textures_.begin(); it != textures_.end();) {
        if (it->second.sprite.expired()) {
            glDeleteTextures(1, &it->second.texture);
            it = textures_.erase(it);
        } else {
            ++it;
        }
    }
}

}  // namespace engine
