// The cost of the coin texts every panel writes: the short form of big amounts, and the decimal
// text of stored doubles.
#include <benchmark/benchmark.h>

#include <cmath>
#include <vector>

#include "engine/resources/Resources.h"
#include "game/core/DoubleText.h"
#include "game/core/Helper.h"

namespace {

// Amounts from 0.5 to about 1e60, spread evenly over the orders of magnitude.
std::vector<double> Amounts() {
    std::vector<double> values;
    for (int i = 0; i < 256; ++i) {
        values.push_back(0.5 * std::pow(10.0, i * 60.0 / 255.0) * (1.0 + (i % 7) / 10.0));
    }
    return values;
}

void BM_DoubleConvertToString(benchmark::State& state) {
    engine::Resources::SetRoot(SCOPEFORGE_ASSETS_DIR);
    const std::vector<double> values = Amounts();
    Helper::DoubleConvertToString(1.0);  // the unit table loads on first use
    std::size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(Helper::DoubleConvertToString(values[i++ % values.size()]));
    }
}
BENCHMARK(BM_DoubleConvertToString);

void BM_DoubleTextFormat(benchmark::State& state) {
    const std::vector<double> values = Amounts();
    std::size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(DoubleText::Format(values[i++ % values.size()]));
    }
}
BENCHMARK(BM_DoubleTextFormat);

void BM_DoubleTextParse(benchmark::State& state) {
    std::vector<std::string> texts;
    for (const double value : Amounts()) {
        texts.push_back(DoubleText::Format(value));
    }
    std::size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(DoubleText::Parse(texts[i++ % texts.size()]));
    }
}
BENCHMARK(BM_DoubleTextParse);

}  // namespace
