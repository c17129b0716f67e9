// Durability of the save under a hard kill: the game binary plays a script that writes two
// keys in every frame; it is killed with SIGKILL at a random moment, and the store reopened
// afterwards must open and hold one whole committed frame (both keys from the same frame).
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <random>
#include <thread>

#include "engine/store/KeyValueStore.h"

namespace fs = std::filesystem;

namespace {

fs::path MakeScript(const fs::path& dir, int frames) {
    const fs::path script = dir / "writes.sfs";
    std::ofstream out(script);
    for (int i = 1; i <= frames; ++i) {
        out << "store set First int " << i << "\n";
        out << "store set Text string frame " << i << "\n";
        out << "store set Second int " << i << "\n";
        out << "frames 1\n";
    }
    // The writes may finish before the kill on a fast machine: the run then idles until it
    // comes, so it never ends by itself.
    out << "wait 100000\n";
    return script;
}

pid_t Launch(const fs::path& script, const fs::path& data) {
    const pid_t pid = fork();
    if (pid == 0) {
        const std::string scriptArg = script.string();
        const std::string dataArg = data.string();
        freopen("/dev/null", "w", stdout);
        freopen("/dev/null", "w", stderr);
        execl(SCOPEFORGE_BINARY, SCOPEFORGE_BINARY, "--headless", "--script", scriptArg.c_str(), "--data-dir",
              dataArg.c_str(), "--seed", "1", static_cast<char*>(nullptr));
        _exit(127);
    }
    return pid;
}

}  // namespace

TEST(CrashTest, KilledMidRunKeepsOneWholeFrame) {
    const fs::path dir = fs::temp_directory_path() / ("scopeforge-crash-" + std::to_string(getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir);
    const fs::path script = MakeScript(dir, 60000);
    std::mt19937 random(static_cast<unsigned>(std::chrono::steady_clock::now().time_since_epoch().count()));

    for (int run = 0; run < 5; ++run) {
        const fs::path data = dir / ("data" + std::to_string(run));
        const pid_t pid = Launch(script, data);
        ASSERT_GT(pid, 0);
        std::this_thread::sleep_for(std::chrono::milliseconds(40 + random() % 300));
        kill(pid, SIGKILL);
        int status = 0;
        waitpid(pid, &status, 0);
        ASSERT_TRUE(WIFSIGNALED(status)) << "the run ended before it was killed; make the script longer";

        engine::KeyValueStore::Open(data);
        // A kill is no damage: the save opens without anything to tell the player.
        EXPECT_FALSE(engine::KeyValueStore::TakeNotice().has_value());
        const int first = engine::KeyValueStore::GetInt("First", -1);
        const int second = engine::KeyValueStore::GetInt("Second", -1);
        const std::string text = engine::KeyValueStore::GetString("Text", "");
        engine::KeyValueStore::Close();
        SCOPED_TRACE("run " + std::to_string(run) + ": frame " + std::to_string(first));
        EXPECT_EQ(first, second);
        if (first > 0) {
            EXPECT_EQ(text, "frame " + std::to_string(first));
        } else {
            EXPECT_EQ(text, "");  // killed before the first commit: nothing at all
        }
    }
    fs::remove_all(dir);
}

TEST(CrashTest, NormalExitKeepsEveryKeyAcrossRuns) {
    const fs::path dir = fs::temp_directory_path() / ("scopeforge-reopen-" + std::to_string(getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir);
    {
        std::ofstream out(dir / "write.sfs");
        out << "store set Count int 7\nstore set Speed float 1.5\nstore set Name string two words\nquit\n";
    }
    pid_t pid = Launch(dir / "write.sfs", dir / "data");
    int status = 0;
    waitpid(pid, &status, 0);
    ASSERT_TRUE(WIFEXITED(status));
    ASSERT_EQ(WEXITSTATUS(status), 0);

    engine::KeyValueStore::Open(dir / "data");
    EXPECT_EQ(engine::KeyValueStore::GetInt("Count"), 7);
    EXPECT_FLOAT_EQ(engine::KeyValueStore::GetFloat("Speed"), 1.5f);
    EXPECT_EQ(engine::KeyValueStore::GetString("Name"), "two words");
    engine::KeyValueStore::Close();
    fs::remove_all(dir);
}
