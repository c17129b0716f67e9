// Windowed costs, drawn through SDL's offscreen driver (Mesa's software renderer) at 540×960:
// a bare clear-and-swap as the yardstick, the busy merge screen's frame with its UI draw
// calls, and the frames around the hand-over from the splash to the merge scene (the first
// frames of a scene upload its textures).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <memory>
#include <thread>
#include <vector>

#include <GLES3/gl3.h>
#include <SDL.h>
#include <sys/resource.h>

#include "bench/BenchGame.h"
#include "engine/platform/GameWindow.h"
#include "engine/render/Renderer.h"
#include "engine/store/KeyValueStore.h"

namespace {

// The engine started as the binary starts a scripted windowed run, with its window.
class WindowedGame {
public:
    explicit WindowedGame(const std::string& name, const std::function<void()>& prepareStore = {})
        : data_(FreshDataDir(name)) {
        setenv("SDL_VIDEODRIVER", "offscreen", 0);
        setenv("SDL_AUDIODRIVER", "dummy", 0);
        engine::Log::SetEcho(false);
        engine::EngineConfig config;
        config.assetsDir = SCOPEFORGE_ASSETS_DIR;
        config.dataDir = data_;
        config.seed = 1;
        config.clock = 1798000000.0;
        config.screenWidth = 540;
        config.screenHeight = 960;
        config.headless = false;
        engine::Engine::Start(config);
        engine::WindowOptions options;
        options.width = 540;
        options.height = 960;
        options.interactive = false;
        std::string problem;
        window_ = engine::GameWindow::Open(options, problem);
        if (prepareStore) {
            prepareStore();
        }
        engine::SceneManager::LoadNow(0);
    }
    ~WindowedGame() {
        engine::Engine::Stop();
        window_.reset();
        std::filesystem::remove_all(data_);
    }
    WindowedGame(const WindowedGame&) = delete;
    WindowedGame& operator=(const WindowedGame&) = delete;

    bool Ok() const { return window_ != nullptr; }
    engine::GameWindow& Window() { return *window_; }

private:
    std::filesystem::path data_;
    std::unique_ptr<engine::GameWindow> window_;
};

// A player at mission 6 with a full board of different weapons and both boosts running.
void BusyMergeSave() {
    using engine::KeyValueStore;
    KeyValueStore::SetInt("StageLevel", 6);
    KeyValueStore::SetString("MergeTutorComplete", "True");
    KeyValueStore::SetInt("CurrentMaxItemLevel", 14);
    for (int cell = 0; cell < 12; ++cell) {
        KeyValueStore::SetInt("GridItem" + std::to_string(cell), cell + 2);
    }
    KeyValueStore::SetInt("PerSecondEarnMulti", 5);
    KeyValueStore::SetFloat("EarnMultiTime", 1e6f);
    KeyValueStore::SetFloat("AutoMergeTime", 1e6f);
    KeyValueStore::SetString("Coin", "1000000");
}

double FrameMs() {
    const auto start = std::chrono::steady_clock::now();
    engine::FrameLoop::RunFrame(1.0 / 30.0);
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

// A frame as real play runs it: its work, then the rest of a 60 Hz frame idle (the time the
// game's background work has). Returns the work's milliseconds.
double PacedFrameMs() {
    const auto start = std::chrono::steady_clock::now();
    const double ms = FrameMs();
    std::this_thread::sleep_until(start + std::chrono::microseconds(16667));
    return ms;
}

// CPU seconds used by the whole process so far, the renderer's threads included: steadier
// than the wall clock on a busy machine.
double ProcessCpuSeconds() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) +
           static_cast<double>(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) * 1e-6;
}

double Median(std::vector<double> values) {
    if (values.empty()) {
        return 0.0;
    }
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

// The yardstick: clearing the window and swapping, nothing else.
void BM_WindowedClearAndSwap(benchmark::State& state) {
    WindowedGame game("scopeforge-bench-swap-");
    if (!game.Ok()) {
        state.SkipWithError("no window");
        return;
    }
    SDL_Window* window = SDL_GL_GetCurrentWindow();
    const double cpu = ProcessCpuSeconds();
    for (auto _ : state) {
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
        glClearColor(0.1f, 0.1f, 0.1f, 1.0f);
        glClear(GL_COLOR_BUFFER_BIT);
        glFinish();
        SDL_GL_SwapWindow(window);
    }
    state.counters["all_threads_cpu_us"] = (ProcessCpuSeconds() - cpu) * 1e6 / static_cast<double>(state.iterations());
}
BENCHMARK(BM_WindowedClearAndSwap)->Unit(benchmark::kMicrosecond)->MinTime(1.0);

// Making one 256×256 sprite's texture from its decoded pixels (premultiplying, the mipmap
// chain and the GL upload), as the drawing thread does for a picture read ahead or not.
void BM_WindowedTextureUpload(benchmark::State& state) {
    WindowedGame game("scopeforge-bench-upload-");
    if (!game.Ok()) {
        state.SkipWithError("no window");
        return;
    }
    std::vector<std::uint8_t> pixels(256 * 256 * 4);
    for (size_t i = 0; i < pixels.size(); ++i) {
        pixels[i] = static_cast<std::uint8_t>((i * 2654435761u) >> 24);
    }
    const int mode = static_cast<int>(state.range(0));
    // Fresh textures that stay, and a draw with each, as a scene's pictures arrive.
    std::vector<GLuint> made;
    for (auto _ : state) {
        GLuint texture = 0;
        if (mode == 0) {
            texture = engine::TextureCache::Upload(256, 256, pixels.data(), true);
        } else {
            glGenTextures(1, &texture);
            glBindTexture(GL_TEXTURE_2D, texture);
            if (mode == 2) {
                glTexStorage2D(GL_TEXTURE_2D, 9, GL_RGBA8, 256, 256);
            }
            for (int level = 0, size = 256; size >= 1; ++level, size /= 2) {
                if (mode == 2) {
                    glTexSubImage2D(GL_TEXTURE_2D, level, 0, 0, size, size, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
                } else {
                    glTexImage2D(GL_TEXTURE_2D, level, GL_RGBA8, size, size, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
                }
            }
            glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_LINEAR);
        }
        made.push_back(texture);
        if (made.size() == 200) {
            state.PauseTiming();
            glDeleteTextures(static_cast<GLsizei>(made.size()), made.data());
            made.clear();
            state.ResumeTiming();
        }
    }
    glDeleteTextures(static_cast<GLsizei>(made.size()), made.data());
    glFinish();
    const bool glOnly = mode != 0;
    state.SetLabel(mode == 0 ? "premultiply, mipmaps and upload" : mode == 1 ? "GL upload of prepared levels, level by level" : "GL upload of prepared levels into allocated storage");
    (void)glOnly;
}
BENCHMARK(BM_WindowedTextureUpload)->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMicrosecond);

// The merge screen with a full board and both boosts, drawn and presented each frame.
void BM_WindowedMergeFrame(benchmark::State& state) {
    WindowedGame game("scopeforge-bench-wmerge-", BusyMergeSave);
    if (!game.Ok()) {
        state.SkipWithError("no window");
        return;
    }
    while (engine::SceneManager::ActiveIndex() != 1) {
        RunFrames(1);
    }
    RunFrames(60);
    const double cpu = ProcessCpuSeconds();
    for (auto _ : state) {
        engine::FrameLoop::RunFrame(1.0 / 30.0);
    }
    state.counters["all_threads_cpu_us"] = (ProcessCpuSeconds() - cpu) * 1e6 / static_cast<double>(state.iterations());
    state.counters["ui_draw_calls"] = game.Window().GetRenderer().UiDrawCalls();
}
BENCHMARK(BM_WindowedMergeFrame)->Unit(benchmark::kMicrosecond)->MinTime(2.0);

// Every frame from the program's second to a second into the merge scene, paced at 60 Hz as
// real play is: the costliest frame after the first against the merge scene's steady frame
// (the median of its last half second), and the first merge frames themselves.
void BM_WindowedSceneStartFrames(benchmark::State& state) {
    for (auto _ : state) {
        WindowedGame game("scopeforge-bench-wstart-", BusyMergeSave);
        if (!game.Ok()) {
            state.SkipWithError("no window");
            return;
        }
        engine::TextureCache& textures = game.Window().GetRenderer().Textures();
        const double first = PacedFrameMs();
        textures.TakeCounts();
        std::vector<double> before;  // frames before the merge scene's objects exist
        double mostTextureMs = 0.0;  // the most a frame before spent making textures
        while (engine::SceneManager::ActiveIndex() != 1) {
            before.push_back(PacedFrameMs());
            mostTextureMs = std::max(mostTextureMs, textures.TakeCounts().seconds * 1e3);
        }
        std::vector<double> merge;
        engine::TextureCache::Counts firstMerge;
        for (int i = 0; i < 60; ++i) {
            merge.push_back(PacedFrameMs());
            const engine::TextureCache::Counts counts = textures.TakeCounts();
            if (i == 0) {
                firstMerge = counts;
            }
        }
        const double steady = Median(std::vector<double>(merge.begin() + 30, merge.end()));
        for (size_t i = before.size() - 6; i < before.size(); ++i) fprintf(stderr, "%.2f ", before[i]);
        fprintf(stderr, "| ");
        for (int i = 0; i < 6; ++i) fprintf(stderr, "%.2f ", merge[i]);
        fprintf(stderr, "\n");
        double worst = 0.0;
        int worstAt = 0;  // frames from the first merge frame (negative: before it)
        for (size_t i = 0; i < before.size(); ++i) {
            if (before[i] > worst) {
                worst = before[i];
                worstAt = static_cast<int>(i) - static_cast<int>(before.size());
            }
        }
        for (size_t i = 0; i < merge.size(); ++i) {
            if (merge[i] > worst) {
                worst = merge[i];
                worstAt = static_cast<int>(i);
            }
        }
        state.counters["first_frame_ms"] = first;
        state.counters["switch_frame_ms"] = before.empty() ? 0.0 : before.back();
        state.counters["merge_frame1_ms"] = merge[0];
        state.counters["merge_frame2_ms"] = merge[1];
        state.counters["steady_ms"] = steady;
        state.counters["worst_after_first_ms"] = worst;
        state.counters["worst_over_steady"] = steady > 0.0 ? worst / steady : 0.0;
        state.counters["worst_frame"] = worstAt;
        state.counters["merge_frame1_textures"] = firstMerge.uploads;
        state.counters["merge_frame1_texture_ms"] = firstMerge.seconds * 1e3;
        state.counters["merge_frame1_read_inline"] = firstMerge.readInline;
        state.counters["loading_frame_texture_ms_max"] = mostTextureMs;
    }
}
BENCHMARK(BM_WindowedSceneStartFrames)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(3);

}  // namespace
