// Every reproducer kept from fuzzing (tests/fuzz/regressions/<target>/*) runs through its
// target's entry function again, as the fuzzer ran it: each once crashed the game or broke a
// rule of its input, and must now run clean.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "fuzz/FuzzTargets.h"

namespace {

namespace fs = std::filesystem;

class FuzzReplayTest : public ::testing::TestWithParam<const char*> {};

TEST_P(FuzzReplayTest, KeptReproducersRunClean) {
    const FuzzTargets::Entry entry = FuzzTargets::Find(GetParam());
    ASSERT_NE(entry, nullptr);
    const fs::path dir = fs::path(SCOPEFORGE_FUZZ_REGRESSIONS) / GetParam();
    std::vector<fs::path> files;
    if (fs::is_directory(dir)) {
        for (const auto& item : fs::directory_iterator(dir)) {
            if (item.is_regular_file()) {
                files.push_back(item.path());
            }
        }
    }
    std::sort(files.begin(), files.end());
    for (const fs::path& file : files) {
        SCOPED_TRACE(file.filename().string());
        std::ifstream in(file, std::ios::binary);
        const std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        // A fault aborts the test binary with the reproducer's name and the rule it broke.
        entry(bytes.data(), bytes.size());
    }
}

INSTANTIATE_TEST_SUITE_P(Targets, FuzzReplayTest, ::testing::Values("script", "scene", "catalogue", "store", "savefile"),
                         [](const ::testing::TestParamInfo<const char*>& info) { return std::string(info.param); });

}  // namespace
