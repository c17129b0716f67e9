// The merge scene's frame cost with a full board, both boosts running and auto-merge on,
// headless and including the store's commit; and an hour of that play fast-forwarded.
#include <benchmark/benchmark.h>

#include "bench/BenchGame.h"
#include "engine/store/KeyValueStore.h"

namespace {

// A player at mission 6 with twelve different weapons (no pair to merge, so the board stays
// full) and long boosts.
void StartBusyMergeScene(const std::filesystem::path& data) {
    StartHeadlessGame(data, [] {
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
    });
    while (engine::SceneManager::ActiveIndex() != 1) {
        RunFrames(1);
    }
    RunFrames(30);  // the board is running
}

void BM_MergeSceneFrame(benchmark::State& state) {
    const auto data = FreshDataDir("scopeforge-bench-merge-");
    StartBusyMergeScene(data);
    for (auto _ : state) {
        engine::FrameLoop::RunFrame(1.0 / 30.0);
    }
    engine::Engine::Stop();
    std::filesystem::remove_all(data);
}
BENCHMARK(BM_MergeSceneFrame)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

void BM_MergeHourFastForward(benchmark::State& state) {
    for (auto _ : state) {
        const auto data = FreshDataDir("scopeforge-bench-merge-hour-");
        StartBusyMergeScene(data);
        RunFrames(30 * 3600);
        engine::Engine::Stop();
        std::filesystem::remove_all(data);
    }
}
BENCHMARK(BM_MergeHourFastForward)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
