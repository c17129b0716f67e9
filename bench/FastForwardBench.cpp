// Whole-game timings: an hour of scripted play fast-forwarded headless, and the boot from the
// splash to the merge scene, both in process with a fresh data folder.
#include <benchmark/benchmark.h>

#include "bench/BenchGame.h"

namespace {

void BM_HourOfPlayFastForward(benchmark::State& state) {
    for (auto _ : state) {
        const auto data = FreshDataDir("scopeforge-bench-hour-");
        StartHeadlessGame(data);
        RunFrames(30 * 3600);
        engine::Engine::Stop();
        std::filesystem::remove_all(data);
    }
}
BENCHMARK(BM_HourOfPlayFastForward)->Unit(benchmark::kMillisecond)->Iterations(1);

void BM_BootToMergeScene(benchmark::State& state) {
    for (auto _ : state) {
        const auto data = FreshDataDir("scopeforge-bench-boot-");
        StartHeadlessGame(data);
        while (engine::SceneManager::ActiveIndex() != 1) {
            engine::FrameLoop::RunFrame(1.0 / 30.0);
        }
        engine::Engine::Stop();
        std::filesystem::remove_all(data);
    }
}
BENCHMARK(BM_BootToMergeScene)->Unit(benchmark::kMillisecond);

}  // namespace
