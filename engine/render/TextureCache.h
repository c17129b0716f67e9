#pragma once
// GL textures of sprites, uploaded the first time a sprite is drawn (premultiplied alpha,
// mipmapped) and kept while the sprite lives; plus a 1×1 white texture for plain colours.
// Needs a current GL context.
#include <map>
#include <memory>

#include <GLES3/gl3.h>

#include "engine/resources/Sprite.h"

namespace engine {

class TextureCache {
public:
    // Makes the white texture in the current GL context; the textures go with the cache.
    TextureCache();
    ~TextureCache();
    TextureCache(const TextureCache&) = delete;
    TextureCache& operator=(const TextureCache&) = delete;

    // The texture of a sprite (its placeholder's when the PNG is missing).
    GLuint Get(const std::shared_ptr<Sprite>& sprite);
    GLuint White() const { return white_; }
    // Drops the textures of sprites nobody holds any more.
    void Purge();

    // Uploads RGBA pixels (rows bottom up, straight alpha) as a premultiplied texture.
    static GLuint Upload(int width, int height, const std::uint8_t* rgba, bool mipmaps);

private:
    struct Entry {
        std::weak_ptr<Sprite> sprite;
        GLuint texture = 0;
    };
    std::map<unsigned long, Entry> textures_;
    GLuint white_ = 0;
};

}  // namespace engine
