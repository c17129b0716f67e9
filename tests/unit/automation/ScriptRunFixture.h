#pragma once
// Runs the real binary on a script, headless, in a fresh folder per test, and collects its exit
// status, standard output and standard error.
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace automationtest {

namespace fs = std::filesystem;

struct RunResult {
    int status = -1;
    std::string out;
    std::string err;
};

inline std::string ReadFile(const fs::path& p) {
    std::ifstream in(p);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

class ScriptRunFixture : public ::testing::Test {
protected:
    void SetUp() override {
        dir_ = fs::temp_directory_path() / ("scopeforge-script-" + std::to_string(getpid()) + "-" +
                                            ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dir_);
        fs::create_directories(dir_);
    }
    void TearDown() override { fs::remove_all(dir_); }

    // Runs script with the test's seed and clock (unless fixedStart_ is false), its data folder (none when dataDir is false),
    // extra flags after them, and environment assignments before the command.
    RunResult Run(const std::string& script, const std::string& extraFlags = "", bool dataDir = true,
                  const std::string& environment = "") {
        const fs::path file = dir_ / "script.sfs";
        std::ofstream(file) << script;
        const std::string command = environment + " " + std::string(SCOPEFORGE_BINARY) +
                                    " --headless" + (fixedStart_ ? " --seed 3 --clock 1798000000" : "") +
                                    " --script " + file.string() +
                                    (dataDir ? " --data-dir " + (dir_ / "data").string() : std::string()) + " " +
                                    extraFlags + " >" + (dir_ / "out").string() + " 2>" + (dir_ / "err").string();
        RunResult r;
        const int raw = std::system(command.c_str());
        r.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
        r.out = ReadFile(dir_ / "out");
        r.err = ReadFile(dir_ / "err");
        return r;
    }

    fs::path dir_;
    bool fixedStart_ = true;
};

}  // namespace automationtest
