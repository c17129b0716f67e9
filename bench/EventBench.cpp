// Cost of one broadcast on the event center with 1, 10 and 100 member-function handlers.
#include <benchmark/benchmark.h>

#include <vector>

#include "game/core/EventCenter.h"

namespace {

// The listener both benchmarks register; its sum gives each handler call a visible effect.
class Counter {
public:
    void OnPlain() { ++calls; }
    void OnLevel(int level) { calls += level; }
    long calls = 0;
};

void BM_BroadcastNoArgs(benchmark::State& state) {
    // Sized once and never grown, since the listeners point at its elements and a reallocation
    // would move them.
    std::vector<Counter> counters(static_cast<std::size_t>(state.range(0)));
    for (Counter& counter : counters) {
        EventCenter::AddListener(GameEventType::UpdateCoinTxt, CallBack<>(&counter, &Counter::OnPlain));
    }
    for (auto _ : state) {
        EventCenter::Broadcast(GameEventType::UpdateCoinTxt);
    }
    benchmark::DoNotOptimize(counters.front().calls);
    // Listeners go before the vector is destroyed, so that none is left pointing at a dead
    // counter. An equal callback is built again from the same object and method to name the one to
    // remove.
    for (Counter& counter : counters) {
        EventCenter::RemoveListener(GameEventType::UpdateCoinTxt, CallBack<>(&counter, &Counter::OnPlain));
    }
    // One item is one handler call, so 1000 broadcasts to 100 handlers count as 100000 and the
    // rates compare across sizes.
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_BroadcastNoArgs)->Arg(1)->Arg(10)->Arg(100);

void BM_BroadcastInt(benchmark::State& state) {
    std::vector<Counter> counters(static_cast<std::size_t>(state.range(0)));
    for (Counter& counter : counters) {
        EventCenter::AddListener(GameEventType::UpdateWeaponCount, CallBack<int>(&counter, &Counter::OnLevel));
    }
    int level = 1;
    for (auto _ : state) {
        // Keeps the compiler from treating level as the constant 1 and folding the argument away.
        benchmark::DoNotOptimize(level);
        EventCenter::Broadcast(GameEventType::UpdateWeaponCount, level);
    }
    benchmark::DoNotOptimize(counters.front().calls);
    for (Counter& counter : counters) {
        EventCenter::RemoveListener(GameEventType::UpdateWeaponCount, CallBack<int>(&counter, &Counter::OnLevel));
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_BroadcastInt)->Arg(1)->Arg(10)->Arg(100);

}  // namespace
