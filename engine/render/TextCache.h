#pragma once
// Textures of laid-out text lines, rendered white by SDL2_ttf and tinted when drawn, so a
// colour change or a fade costs nothing. Lines are kept by (text, pixel size, style); a line
// not drawn for a few seconds' worth of frames is dropped, so counters that change every
// frame do not pile up textures. Needs a current GL context.
#include <map>
#include <string>
#include <tuple>

#include <GLES3/gl3.h>

#include "engine/ui/TextLayout.h"

namespace engine {

class TextCache {
public:
    // One line's texture and its size in pixels (texture = 0 when nothing can be drawn).
    struct LineTexture {
        GLuint texture = 0;
        int width = 0;
        int height = 0;
        long lastUsed = 0;
    };

    // An empty cache; its textures go with it.
    TextCache() = default;
    ~TextCache();
    TextCache(const TextCache&) = delete;
    TextCache& operator=(const TextCache&) = delete;

    // The texture of one line of text in a style at a pixel size.
    const LineTexture& Line(const std::string& text, FontStyle style, int pixelSize);
    // Ends a frame: drops the lines unused for a while.
    void EndFrame();

private:
    using Key = std::tuple<std::string, int, int>;
    std::map<Key, LineTexture> lines_;
    long frame_ = 0;
};

}  // namespace engine
