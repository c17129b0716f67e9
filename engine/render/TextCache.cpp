/*
 * Turns a line of text into a GL texture the first time it is asked for and hands the same texture
 * back until the line goes out of use. Line stamps each entry with the current frame number, and
 * EndFrame advances that number and deletes entries whose stamp is too old, so it has to run once
 * per frame.
 */
#include "engine/render/TextCache.h"

#include <cstring>
#include <vector>

#include <SDL.h>
#include <SDL_ttf.h>

#include "engine/render/TextureCache.h"

namespace engine {

namespace {
constexpr long kKeepFrames = 180;
}  // namespace

TextCache::~TextCache() {
    for (auto& [key, line] : lines_) {
        if (line.texture != 0) {
            glDeleteTextures(1, &line.texture);
        }
    }
}

const TextCache::LineTexture& TextCache::Line(const std::string& text, FontStyle style, int pixelSize) {
    const Key key{text, static_cast<int>(style), pixelSize};
    if (auto it = lines_.find(key); it != lines_.end()) {
        it->second.lastUsed = frame_;
        return it->second;
    }
    LineTexture line;
    line.lastUsed = frame_;
    TTF_Font* font = text.empty() ? nullptr : TextLayout::Font(style, pixelSize);
    SDL_Surface* rendered = font ? TTF_RenderUTF8_Blended(font, text.c_str(), SDL_Color{255, 255, 255, 255}) : nullptr;
    SDL_Surface* rgba = rendered ? SDL_ConvertSurfaceFormat(rendered, SDL_PIXELFORMAT_ABGR8888, 0) : nullptr;
    if (rgba != nullptr && rgba->w > 0 && rgba->h > 0) {
        // Rows bottom up, tightly packed, as the texture upload wants them.
        const size_t row = static_cast<size_t>(rgba->w) * 4;
        std::vector<std::uint8_t> pixels(row * static_cast<size_t>(rgba->h));
        SDL_LockSurface(rgba);
        for (int y = 0; y < rgba->h; ++y) {
            std::memcpy(pixels.data() + static_cast<size_t>(rgba->h - 1 - y) * row,
                        static_cast<const std::uint8_t*>(rgba->pixels) + static_cast<size_t>(y) * rgba->pitch, row);
        }
        SDL_UnlockSurface(rgba);
        line.texture = TextureCache::Upload(rgba->w, rgba->h, pixels.data(), false);
        line.width = rgba->w;
        line.height = rgba->h;
    }
    if (rgba != nullptr) {
        SDL_FreeSurface(rgba);
    }
    if (rendered != nullptr) {
        SDL_FreeSurface(rendered);
    }
    // A failed or empty line is stored too, with texture 0, so it is not rendered again on each
    // request. Map entries do not move, so the returned reference holds until EndFrame erases the
    // line.
    return lines_[key] = line;
}

void TextCache::EndFrame() {
    ++frame_;
    for (auto it = lines_.begin(); it != lines_.end();) {
        // A line last asked for in frame 10 stays until the counter reaches 191, when 191 - 10
        // exceeds 180.
        if (frame_ - it->second.lastUsed > kKeepFrames) {
            if (it->second.texture != 0) {
                glDeleteTextures(1, &it->second.texture);
            }
            it = lines_.erase(it);
        } else {
            ++it;
        }
    }
}

}  // namespace engine
