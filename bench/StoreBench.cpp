// The store's cost per frame: a frame's writes followed by the end-of-frame commit, with a real
// save file in a temporary folder.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "engine/core/Log.h"
#include "engine/store/KeyValueStore.h"
#include "game/core/DoubleText.h"

namespace {

using engine::KeyValueStore;

// Opens a fresh save in a temporary folder for the benchmark's life.
class TempSave {
public:
    TempSave() {
        engine::Log::SetEcho(false);
        char pattern[] = "/tmp/storebench-XXXXXX";
        dir_ = mkdtemp(pattern);
        KeyValueStore::Open(dir_);
    }
    ~TempSave() {
        KeyValueStore::Close();
        KeyValueStore::DeleteAll();
        std::filesystem::remove_all(dir_);
    }

private:
    std::filesystem::path dir_;
};

// A merge frame's worth of writes: coins as text, board cells, boost timers.
void BM_StoreFrameTenWritesAndCommit(benchmark::State& state) {
    TempSave save;
    int frame = 0;
    for (auto _ : state) {
        ++frame;
        KeyValueStore::SetString("Coin", DoubleText::Format(1.5e6 + frame));
        KeyValueStore::SetString("AllCoins", DoubleText::Format(3.5e6 + frame));
        for (int cell = 0; cell < 6; ++cell) {
            KeyValueStore::SetInt("GridItem" + std::to_string(cell), (frame + cell) % 20);
        }
        KeyValueStore::SetFloat("AutoMergeTime", 180.0f - static_cast<float>(frame % 180));
        KeyValueStore::SetFloat("EarnMultiTime", 200.0f - static_cast<float>(frame % 200));
        KeyValueStore::Commit();
    }
}
BENCHMARK(BM_StoreFrameTenWritesAndCommit);

void BM_StoreFrameOneWriteAndCommit(benchmark::State& state) {
    TempSave save;
    int frame = 0;
    for (auto _ : state) {
        KeyValueStore::SetInt("Diamond", ++frame);
        KeyValueStore::Commit();
    }
}
BENCHMARK(BM_StoreFrameOneWriteAndCommit);

// A frame that wrote nothing: the commit must cost next to nothing.
void BM_StoreFrameNoWrites(benchmark::State& state) {
    TempSave save;
    for (auto _ : state) {
        benchmark::DoNotOptimize(KeyValueStore::GetInt("Diamond"));
        KeyValueStore::Commit();
    }
}
BENCHMARK(BM_StoreFrameNoWrites);

}  // namespace
