/*
 * Decodes pictures on worker threads and turns the results into GL textures on the drawing thread.
 * A job goes from Prefetch through queue_ to Work, which fills in its levels and marks it done;
 * Get or UploadPrepared then passes it to Finish, which uploads it and moves the sprite from jobs_
 * to textures_. Those two maps and the counts belong to the drawing thread alone, while queue_,
 * the two flags and a job's results are shared under mutex_. A picture that a worker could not
 * read is made from the sprite's own pixels instead.
 */
#include "engine/render/TextureCache.h"

#include <algorithm>
#include <chrono>
#include <cstring>

#include <stb_image.h>

#if defined(__linux__)
#include <sys/resource.h>
#include <sys/syscall.h>
#include <unistd.h>
#endif

#include "engine/resources/Resources.h"

namespace engine {

namespace {

using SteadyClock = std::chrono::steady_clock;

double SecondsSince(SteadyClock::time_point start) {
    return std::chrono::duration<double>(SteadyClock::now() - start).count();
}

// The next mipmap level of a premultiplied RGBA picture: each pixel the mean of (up to) a 2×2
// block. Built here rather than by glGenerateMipmap, which costs the software renderer a
// shader compile on the first frame.
std::vector<std::uint8_t> HalfSize(const std::vector<std::uint8_t>& src, int w, int h, int& outW, int& outH) {
    // Sides halve rounding down and stop at 1, so 5×3 becomes 2×1 and then 1×1. The last column or
    // row of an odd side above 1 is not read.
    outW = w > 1 ? w / 2 : 1;
    outH = h > 1 ? h / 2 : 1;
    std::vector<std::uint8_t> dst(static_cast<size_t>(outW) * static_cast<size_t>(outH) * 4);
    for (int y = 0; y < outH; ++y) {
        const int y0 = std::min(y * 2, h - 1);
        // The clamp matters when a side is already 1: the same row is then counted twice and the
        // sum still has four terms.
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

// Workers beside the renderer's own threads: a few are plenty for a scene's pictures.
unsigned WorkerCount() {
    const unsigned cores = std::thread::hardware_concurrency();
    // Eight cores give 4 workers, four give 2, and one, two or an unknown count (reported as 0)
    // give 1.
    return std::clamp(cores > 2 ? cores / 2 : 1u, 1u, 4u);
}

}  // namespace

// On Linux a thread id given with PRIO_PROCESS changes that thread alone, so the caller gets nice
// value 5 and the rest of the process keeps its own. Elsewhere this does nothing.
void TextureCache::YieldToDrawing() {
#if defined(__linux__)
    // A gentler share of the CPU than the game's own threads, so reading ahead never slows
    // the frame being drawn.
    setpriority(PRIO_PROCESS, static_cast<id_t>(syscall(SYS_gettid)), 5);
#endif
}

std::vector<TextureCache::Level> TextureCache::Prepare(int width, int height, const std::uint8_t* rgba, bool mipmaps) {
    std::vector<Level> levels(1);
    levels[0].width = width;
    levels[0].height = height;
    levels[0].rgba.assign(rgba, rgba + static_cast<size_t>(width) * static_cast<size_t>(height) * 4);
    std::vector<std::uint8_t>& base = levels[0].rgba;
    // Colours are multiplied by alpha before the smaller levels are averaged, so the hidden colour
    // of transparent pixels cannot bleed into them. A channel of 200 at alpha 128 becomes (25600 +
    // 127) / 255 = 100.
    for (size_t i = 0; i < base.size(); i += 4) {
        const unsigned a = base[i + 3];
        for (size_t c = 0; c < 3; ++c) {
            base[i + c] = static_cast<std::uint8_t>((base[i + c] * a + 127) / 255);
        }
    }
    if (mipmaps) {
        while (levels.back().width > 1 || levels.back().height > 1) {
            // This reference is last used before push_back, which may move the levels elsewhere.
            const Level& last = levels.back();
            Level next;
            next.rgba = HalfSize(last.rgba, last.width, last.height, next.width, next.height);
            levels.push_back(std::move(next));
        }
    }
    return levels;
}

// Needs at least one level, and each must have the size GL expects after the one before it, which
// HalfSize's rounding gives. The new texture stays bound on the active unit.
GLuint TextureCache::UploadLevels(const std::vector<Level>& levels, bool mipmaps) {
    GLuint texture = 0;
    glGenTextures(1, &texture);
    glBindTexture(GL_TEXTURE_2D, texture);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    // Storage for every level at once: cheaper than growing the texture level by level.
    glTexStorage2D(GL_TEXTURE_2D, static_cast<GLsizei>(levels.size()), GL_RGBA8, levels[0].width, levels[0].height);
    for (size_t i = 0; i < levels.size(); ++i) {
        glTexSubImage2D(GL_TEXTURE_2D, static_cast<GLint>(i), 0, 0, levels[i].width, levels[i].height, GL_RGBA,
                        GL_UNSIGNED_BYTE, levels[i].rgba.data());
    }
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, static_cast<GLint>(levels.size()) - 1);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, mipmaps ? GL_LINEAR_MIPMAP_LINEAR : GL_LINEAR);
    return texture;
}

GLuint TextureCache::Upload(int width, int height, const std::uint8_t* rgba, bool mipmaps) {
    return UploadLevels(Prepare(width, height, rgba, mipmaps), mipmaps);
}

TextureCache::TextureCache() {
    const std::uint8_t white[4] = {255, 255, 255, 255};
    white_ = Upload(1, 1, white, false);
    const unsigned count = WorkerCount();
    for (unsigned i = 0; i < count; ++i) {
        // Started in the body, when every member is initialised: Work reads stopping_ and held_,
        // which are declared after workers_.
        workers_.emplace_back([this] { Work(); });
    }
}

TextureCache::~TextureCache() {
    {
        // Set under the lock so that a worker between testing its condition and falling asleep
        // cannot miss the wake-up.
        const std::lock_guard<std::mutex> lock(mutex_);
        stopping_ = true;
    }
    wake_.notify_all();
    for (std::thread& worker : workers_) {
        worker.join();
    }
    for (auto& [id, entry] : textures_) {
        glDeleteTextures(1, &entry.texture);
    }
    glDeleteTextures(1, &white_);
}

void TextureCache::Work() {
    YieldToDrawing();
    for (;;) {
        std::shared_ptr<Job> job;
        {
            std::unique_lock<std::mutex> lock(mutex_);
            // Stopping is tested before the queue and the hold, so held workers still leave when
            // the cache is destroyed, and jobs left in the queue are abandoned.
            wake_.wait(lock, [this] { return stopping_ || (!queue_.empty() && !held_); });
            if (stopping_) {
                return;
            }
            job = queue_.front();
            queue_.pop_front();
        }
        // The file's rows run top down; GL's run bottom up.
        std::vector<Level> levels;
        int w = 0;
        int h = 0;
        int channels = 0;
        // Reading and decoding run without the lock, so other workers and the drawing thread can
        // use the queue meanwhile. On failure the levels stay empty and ok becomes false.
        if (stbi_uc* data = stbi_load(job->file.c_str(), &w, &h, &channels, 4)) {
            std::vector<std::uint8_t> flipped(static_cast<size_t>(w) * static_cast<size_t>(h) * 4);
            const size_t row = static_cast<size_t>(w) * 4;
            for (int y = 0; y < h; ++y) {
                std::memcpy(flipped.data() + static_cast<size_t>(h - 1 - y) * row, data + static_cast<size_t>(y) * row, row);
            }
            stbi_image_free(data);
            levels = Prepare(w, h, flipped.data(), true);
        }
        {
            // The levels are published together with done under the lock; a thread that has seen
            // done set may then read them without it, as the worker does not touch the job again.
            const std::lock_guard<std::mutex> lock(mutex_);
            job->ok = !levels.empty();
            job->levels = std::move(levels);
            job->done = true;
        }
        ready_.notify_all();
    }
}

void TextureCache::HoldWorkers(bool hold) {
    {
        const std::lock_guard<std::mutex> lock(mutex_);
        if (held_ == hold) {
            return;
        }
        held_ = hold;
    }
    // All are woken because several jobs may have queued up during the hold.
    if (!hold) {
        wake_.notify_all();
    }
}

bool TextureCache::Has(const std::shared_ptr<Sprite>& sprite) const {
    return !sprite || textures_.count(sprite->InstanceId()) != 0;
}

void TextureCache::Prefetch(const std::shared_ptr<Sprite>& sprite) {
    if (!sprite) {
        return;
    }
    const unsigned long id = sprite->InstanceId();
    if (textures_.count(id) != 0 || jobs_.count(id) != 0) {
        return;
    }
    auto job = std::make_shared<Job>();
    // A weak reference, so a pending read does not keep the sprite alive; the worker needs just
    // the file path.
    job->sprite = sprite;
    job->file = Resources::Resolve(sprite->Path(), ".png").string();
    jobs_[id] = job;
    {
        const std::lock_guard<std::mutex> lock(mutex_);
        queue_.push_back(job);
    }
    wake_.notify_one();
}

// Null levels mean the picture is taken from the sprite itself. The levels usually belong to the
// job erased below, so callers hold their own reference to it across this call.
GLuint TextureCache::Finish(unsigned long id, const std::shared_ptr<Sprite>& sprite, const std::vector<Level>* levels) {
    const auto start = SteadyClock::now();
    GLuint texture = 0;
    if (levels != nullptr) {
        texture = UploadLevels(*levels, true);
    } else {
        const Sprite::Pixels& pixels = sprite->GetPixels();
        texture = Upload(pixels.width, pixels.height, pixels.rgba.data(), true);
        sprite->ReleasePixels();
    }
    textures_[id] = {sprite, texture};
    jobs_.erase(id);
    ++counts_.uploads;
    counts_.seconds += SecondsSince(start);
    return texture;
}

GLuint TextureCache::Get(const std::shared_ptr<Sprite>& sprite) {
    if (!sprite) {
        return white_;
    }
    const unsigned long id = sprite->InstanceId();
    if (const auto it = textures_.find(id); it != textures_.end()) {
        return it->second.texture;
    }
    if (const auto job = jobs_.find(id); job != jobs_.end()) {
        const std::shared_ptr<Job> pending = job->second;
        const auto start = SteadyClock::now();
        {
            std::unique_lock<std::mutex> lock(mutex_);
            if (!pending->done) {
                // Counted for a queued job as well as for one being read; the queued one also adds
                // to readInline.
                ++counts_.waited;
                // Not started yet: take it off the queue and read it here rather than wait.
                const auto queued = std::find(queue_.begin(), queue_.end(), pending);
                if (queued != queue_.end()) {
                    queue_.erase(queued);
                    // Finish may read and upload a whole picture, so the lock is released first to
                    // let the workers carry on.
                    lock.unlock();
                    counts_.seconds += SecondsSince(start);
                    ++counts_.readInline;
                    return Finish(id, sprite, nullptr);
                }
                // The job is already in a worker's hands, and a hold does not stop a started
                // picture, so this wait ends even while held_ is set.
                ready_.wait(lock, [&] { return pending->done; });
            }
        }
        counts_.seconds += SecondsSince(start);
        return Finish(id, sprite, pending->ok ? &pending->levels : nullptr);
    }
    ++counts_.readInline;
    return Finish(id, sprite, nullptr);
}

int TextureCache::UploadPrepared(double seconds) {
    const auto start = SteadyClock::now();
    int made = 0;
    for (auto it = jobs_.begin(); it != jobs_.end();) {
        const std::shared_ptr<Job> job = it->second;
        bool done = false;
        {
            const std::lock_guard<std::mutex> lock(mutex_);
            done = job->done;
        }
        const std::shared_ptr<Sprite> sprite = job->sprite.lock();
        ++it;  // Finish erases the job
        if (!done || !sprite) {
            continue;
        }
        Finish(sprite->InstanceId(), sprite, job->ok ? &job->levels : nullptr);
        ++made;
        // The time is checked after an upload, so a budget of 0 still makes one texture when one
        // is ready.
        if (SecondsSince(start) >= seconds) {
            break;
        }
    }
    return made;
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
    // The lock guards queue_, which the workers also take from. A worker busy with a purged job
    // keeps it alive through its own pointer, and the result goes away with that.
    const std::lock_guard<std::mutex> lock(mutex_);
    for (auto it = jobs_.begin(); it != jobs_.end();) {
        if (it->second->sprite.expired()) {
            queue_.erase(std::remove(queue_.begin(), queue_.end(), it->second), queue_.end());
            it = jobs_.erase(it);
        } else {
            ++it;
        }
    }
}

TextureCache::Counts TextureCache::TakeCounts() {
    const Counts counts = counts_;
    counts_ = Counts{};
    return counts;
}

}  // namespace engine
