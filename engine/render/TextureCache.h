#pragma once
// GL textures of sprites (premultiplied alpha, mipmapped), kept while the sprite lives; plus a
// 1×1 white texture for plain colours. Reading a PNG and building its mipmaps is most of a
// texture's cost, so it can happen ahead, on worker threads: Prefetch starts it, the frames
// hand finished pictures to GL a little at a time (UploadPrepared), and Get, when a picture
// is needed at once, waits for its worker (or reads it itself when nobody started it). The
// texture is the same either way. Needs a current GL context; the workers never touch GL.
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include <GLES3/gl3.h>

#include "engine/resources/Sprite.h"

namespace engine {

class TextureCache {
public:
    // What the cache did since the counts were last taken.
    struct Counts {
        int uploads = 0;        // textures made
        int waited = 0;         // of which a draw had to wait for its worker
        int readInline = 0;     // of which a draw read the picture itself
        double seconds = 0.0;   // spent on the drawing thread making them
    };

    // Makes the white texture in the current GL context; the textures go with the cache.
    TextureCache();
    ~TextureCache();
    TextureCache(const TextureCache&) = delete;
    TextureCache& operator=(const TextureCache&) = delete;

    // The texture of a sprite (its placeholder's when the PNG is missing).
    GLuint Get(const std::shared_ptr<Sprite>& sprite);
    GLuint White() const { return white_; }
    // True when the sprite's texture exists already.
    bool Has(const std::shared_ptr<Sprite>& sprite) const;
    // Starts reading a sprite's picture on a worker, unless it is on the GPU or on its way.
    void Prefetch(const std::shared_ptr<Sprite>& sprite);
    // Makes the textures of prefetched pictures that are ready, for up to `seconds` (at least
    // one when any is ready); returns how many it made.
    int UploadPrepared(double seconds);
    // Drops the textures (and pending pictures) of sprites nobody holds any more.
    void Purge();
    // The counts so far, starting new ones.
    Counts TakeCounts();

    // Uploads RGBA pixels (rows bottom up, straight alpha) as a premultiplied texture.
    static GLuint Upload(int width, int height, const std::uint8_t* rgba, bool mipmaps);
    // Lowers the calling thread's share of the CPU below the drawing thread's (workers that
    // read ahead call it).
    static void YieldToDrawing();
    // Holds the workers back while a frame is being drawn (they finish the picture in hand
    // and start no other), and lets them go again: the software renderer's own threads need
    // every core then, and a frame drawn beside busy workers comes out late.
    void HoldWorkers(bool hold);

private:
    // A picture made ready for GL: premultiplied levels, the full size first.
    struct Level {
        int width = 0;
        int height = 0;
        std::vector<std::uint8_t> rgba;
    };
    struct Job {
        std::weak_ptr<Sprite> sprite;
        std::string file;
        bool done = false;
        bool ok = false;
        std::vector<Level> levels;
    };
    struct Entry {
        std::weak_ptr<Sprite> sprite;
        GLuint texture = 0;
    };

    static std::vector<Level> Prepare(int width, int height, const std::uint8_t* rgba, bool mipmaps);
    static GLuint UploadLevels(const std::vector<Level>& levels, bool mipmaps);
    void Work();
    GLuint Finish(unsigned long id, const std::shared_ptr<Sprite>& sprite, const std::vector<Level>* levels);

    std::map<unsigned long, Entry> textures_;
    std::map<unsigned long, std::shared_ptr<Job>> jobs_;  // prefetches not yet on the GPU
    GLuint white_ = 0;
    Counts counts_;

    std::mutex mutex_;
    std::condition_variable wake_;  // workers wait here for jobs
    std::condition_variable ready_; // the drawing thread waits here for a job it needs
    std::deque<std::shared_ptr<Job>> queue_;
    std::vector<std::thread> workers_;
    bool stopping_ = false;
    bool held_ = false;
};

}  // namespace engine
