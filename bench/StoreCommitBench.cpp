// A frame's store commit against a bare SQLite transaction of the same writes: the same keys and
// values, one prepared INSERT OR REPLACE each between a prepared BEGIN and COMMIT, into a plain
// (key, kind, value) table in the same journal and sync modes. The budget is 1.1×: checksums,
// zeroed free space and the store's bookkeeping must stay within a tenth of the bare cost.
// Argument: the writes per frame (1, or 10 as in a busy merge frame).
#include <benchmark/benchmark.h>
#include <sqlite3.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <variant>
#include <vector>

#include "engine/core/Log.h"
#include "engine/store/KeyValueStore.h"
#include "game/core/DoubleText.h"

namespace {

namespace fs = std::filesystem;
using engine::KeyValueStore;
using Value = std::variant<int, float, std::string>;

fs::path TempFolder(const char* name) {
    char pattern[64];
    std::snprintf(pattern, sizeof pattern, "/tmp/%s-XXXXXX", name);
    return mkdtemp(pattern);
}

// Frame number frame's writes: coins as text, board cells, boost timers (the first `count`).
std::vector<std::pair<std::string, Value>> FrameWrites(int frame, int count) {
    std::vector<std::pair<std::string, Value>> writes;
    writes.emplace_back("Coin", DoubleText::Format(1.5e6 + frame));
    writes.emplace_back("AllCoins", DoubleText::Format(3.5e6 + frame));
    for (int cell = 0; cell < 6; ++cell) {
        writes.emplace_back("GridItem" + std::to_string(cell), (frame + cell) % 20);
    }
    writes.emplace_back("AutoMergeTime", 180.0f - static_cast<float>(frame % 180));
    writes.emplace_back("EarnMultiTime", 200.0f - static_cast<float>(frame % 200));
    writes.resize(static_cast<std::size_t>(count));
    return writes;
}

// A bare SQLite save: its own connection, table and prepared statements.
class BareSave {
public:
    BareSave() : dir_(TempFolder("barebench")) {
        sqlite3_open((dir_ / "bare.db").c_str(), &db_);
        sqlite3_exec(db_,
                     "PRAGMA journal_mode=WAL; PRAGMA synchronous=NORMAL; "
                     "CREATE TABLE kv (key TEXT PRIMARY KEY NOT NULL, kind INTEGER NOT NULL, value) WITHOUT ROWID",
                     nullptr, nullptr, nullptr);
        sqlite3_prepare_v2(db_, "BEGIN", -1, &begin_, nullptr);
        sqlite3_prepare_v2(db_, "COMMIT", -1, &commit_, nullptr);
        sqlite3_prepare_v2(db_, "INSERT OR REPLACE INTO kv (key, kind, value) VALUES (?1, ?2, ?3)", -1, &upsert_,
                           nullptr);
    }
    ~BareSave() {
        sqlite3_finalize(begin_);
        sqlite3_finalize(commit_);
        sqlite3_finalize(upsert_);
        sqlite3_close(db_);
        fs::remove_all(dir_);
    }

    // One transaction of the writes.
    void Frame(const std::vector<std::pair<std::string, Value>>& writes) {
        sqlite3_step(begin_);
        sqlite3_reset(begin_);
        for (const auto& [key, value] : writes) {
            sqlite3_bind_text(upsert_, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
            sqlite3_bind_int(upsert_, 2, static_cast<int>(value.index()) + 1);
            if (const int* number = std::get_if<int>(&value)) {
                sqlite3_bind_int(upsert_, 3, *number);
            } else if (const float* real = std::get_if<float>(&value)) {
                sqlite3_bind_double(upsert_, 3, *real);
            } else {
                const std::string& text = std::get<std::string>(value);
                sqlite3_bind_text(upsert_, 3, text.data(), static_cast<int>(text.size()), SQLITE_STATIC);
            }
            sqlite3_step(upsert_);
            sqlite3_reset(upsert_);
        }
        sqlite3_step(commit_);
        sqlite3_reset(commit_);
    }

private:
    fs::path dir_;
    sqlite3* db_ = nullptr;
    sqlite3_stmt* begin_ = nullptr;
    sqlite3_stmt* commit_ = nullptr;
    sqlite3_stmt* upsert_ = nullptr;
};

// The store open on a save of its own for the benchmark's life.
class StoreSave {
public:
    StoreSave() : dir_(TempFolder("commitbench")) {
        engine::Log::SetEcho(false);
        KeyValueStore::Open(dir_);
    }
    ~StoreSave() {
        KeyValueStore::Close();
        KeyValueStore::DeleteAll();
        fs::remove_all(dir_);
    }

    // The writes through the store, then the end-of-frame commit.
    static void Frame(const std::vector<std::pair<std::string, Value>>& writes) {
        for (const auto& [key, value] : writes) {
            if (const int* number = std::get_if<int>(&value)) {
                KeyValueStore::SetInt(key, *number);
            } else if (const float* real = std::get_if<float>(&value)) {
                KeyValueStore::SetFloat(key, *real);
            } else {
                KeyValueStore::SetString(key, std::get<std::string>(value));
            }
        }
        KeyValueStore::Commit();
    }

private:
    fs::path dir_;
};

void BM_BareSqliteFrame(benchmark::State& state) {
    BareSave bare;
    int frame = 0;
    for (auto _ : state) {
        bare.Frame(FrameWrites(++frame, static_cast<int>(state.range(0))));
    }
}
BENCHMARK(BM_BareSqliteFrame)->Arg(1)->Arg(10);

void BM_StoreFrameCommit(benchmark::State& state) {
    StoreSave store;
    int frame = 0;
    for (auto _ : state) {
        StoreSave::Frame(FrameWrites(++frame, static_cast<int>(state.range(0))));
    }
}
BENCHMARK(BM_StoreFrameCommit)->Arg(1)->Arg(10);

// Both in turns, frame by frame, so that a busy machine slows both alike: the reported time is
// the store's, "bare" the bare transaction's and "ratio" the store's over the bare one's (the
// budget: at most 1.1).
void BM_StoreCommitAgainstBare(benchmark::State& state) {
    using Clock = std::chrono::steady_clock;
    BareSave bare;
    StoreSave store;
    double bareSeconds = 0.0;
    double storeSeconds = 0.0;
    int frame = 0;
    for (auto _ : state) {
        const auto writes = FrameWrites(++frame, static_cast<int>(state.range(0)));
        const auto start = Clock::now();
        bare.Frame(writes);
        const auto middle = Clock::now();
        StoreSave::Frame(writes);
        const auto end = Clock::now();
        const double storeFrame = std::chrono::duration<double>(end - middle).count();
        bareSeconds += std::chrono::duration<double>(middle - start).count();
        storeSeconds += storeFrame;
        state.SetIterationTime(storeFrame);
    }
    state.counters["bare"] = benchmark::Counter(bareSeconds, benchmark::Counter::kAvgIterations);
    state.counters["ratio"] = bareSeconds > 0.0 ? storeSeconds / bareSeconds : 0.0;
}
BENCHMARK(BM_StoreCommitAgainstBare)->Arg(1)->Arg(10)->UseManualTime()->Repetitions(5)->ReportAggregatesOnly(true);

}  // namespace

namespace {

// A start on an existing save of a hundred keys: the check of the whole file, the load, the
// checkpoint and the backup (with its syncs), then the close.
void BM_OpenCheckedSave(benchmark::State& state) {
    engine::Log::SetEcho(false);
    const fs::path dir = TempFolder("openbench");
    KeyValueStore::Open(dir);
    for (int i = 0; i < 100; ++i) {
        KeyValueStore::SetInt("Key" + std::to_string(i), i);
    }
    KeyValueStore::Close();
    for (auto _ : state) {
        KeyValueStore::Open(dir);
        KeyValueStore::Close();
    }
    KeyValueStore::DeleteAll();
    fs::remove_all(dir);
}
BENCHMARK(BM_OpenCheckedSave)->Unit(benchmark::kMicrosecond);

}  // namespace
