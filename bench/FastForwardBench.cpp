// Whole-game timings: an hour of scripted play fast-forwarded headless, and the boot from the
// splash to the merge scene, both in process with a fresh data folder.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <unistd.h>

#include "engine/core/Log.h"
#include "engine/platform/Engine.h"
#include "engine/platform/FrameLoop.h"
#include "engine/scene/SceneManager.h"

namespace {

std::filesystem::path FreshDataDir(const char* name) {
    auto dir = std::filesystem::temp_directory_path() / (std::string(name) + std::to_string(getpid()));
    std::filesystem::remove_all(dir);
    return dir;
}

void StartGame(const std::filesystem::path& data) {
    engine::Log::SetEcho(false);
    engine::EngineConfig config;
    config.assetsDir = SCOPEFORGE_ASSETS_DIR;
    config.dataDir = data;
    config.seed = 1;
    config.clock = 1798000000.0;
    config.headless = true;
    engine::Engine::Start(config);
    engine::SceneManager::LoadNow(0);
}

void BM_HourOfPlayFastForward(benchmark::State& state) {
    for (auto _ : state) {
        const auto data = FreshDataDir("scopeforge-bench-hour-");
        StartGame(data);
        for (int frame = 0; frame < 30 * 3600; ++frame) {
            engine::FrameLoop::RunFrame(1.0 / 30.0);
        }
        engine::Engine::Stop();
        std::filesystem::remove_all(data);
    }
}
BENCHMARK(BM_HourOfPlayFastForward)->Unit(benchmark::kMillisecond)->Iterations(1);

void BM_BootToMergeScene(benchmark::State& state) {
    for (auto _ : state) {
        const auto data = FreshDataDir("scopeforge-bench-boot-");
        StartGame(data);
        while (engine::SceneManager::ActiveIndex() != 1) {
            engine::FrameLoop::RunFrame(1.0 / 30.0);
        }
        engine::Engine::Stop();
        std::filesystem::remove_all(data);
    }
}
BENCHMARK(BM_BootToMergeScene)->Unit(benchmark::kMillisecond);

}  // namespace
