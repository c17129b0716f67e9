// The game binary on damaged saves, checked from outside as a player would meet them: it starts,
// tells the player once on screen, keeps every value it can still trust and saves again.
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

namespace fs = std::filesystem;

namespace {

class DamagedSaveRunTest : public ::testing::Test {
protected:
    void SetUp() override {
        dir_ = fs::temp_directory_path() / ("scopeforge-damaged-" + std::to_string(getpid()));
        fs::remove_all(dir_);
        fs::create_directories(dir_);
    }
    void TearDown() override { fs::remove_all(dir_); }

    // Runs the game headless on the data folder with a script; returns its exit status, with
    // its standard error in errors_.
    int Run(const std::string& script, const fs::path& data) {
        const fs::path file = dir_ / "run.sfs";
        std::ofstream(file) << script;
        const fs::path errors = dir_ / "errors.txt";
        const pid_t pid = fork();
        if (pid == 0) {
            freopen("/dev/null", "w", stdout);
            freopen(errors.c_str(), "w", stderr);
            execl(SCOPEFORGE_BINARY, SCOPEFORGE_BINARY, "--headless", "--script", file.c_str(), "--data-dir",
                  data.c_str(), "--seed", "1", static_cast<char*>(nullptr));
            _exit(127);
        }
        int status = 0;
        waitpid(pid, &status, 0);
        std::ifstream in(errors);
        errors_.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
        return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    }

    // Two runs that save three keys: the second start backs the save up.
    void MakeSave() {
        ASSERT_EQ(Run("store set Count int 7\nstore set Speed float 1.5\nstore set Name string two words\nquit\n",
                      Data()),
                  0)
            << errors_;
        ASSERT_EQ(Run("quit\n", Data()), 0) << errors_;
        ASSERT_TRUE(fs::exists(Data() / "save.db.backup"));
    }

    fs::path Data() const { return dir_ / "data"; }

    fs::path dir_;
    std::string errors_;
};

TEST_F(DamagedSaveRunTest, ATruncatedSaveStartsWithANoticeAndEveryValueOfItsBackup) {
    MakeSave();
    fs::resize_file(Data() / "save.db", 5000);
    EXPECT_EQ(Run("frames 1\n"
                  "expect shown SaveNotice = yes\n"
                  "expect text SaveNotice = Your save was damaged; 3 items were restored\\n(3 of them from the backup)\n"
                  "expect store Count = 7\n"
                  "expect store Speed = 1.5\n"
                  "expect store Name = two words\n"
                  "store set After int 1\n"
                  "quit\n",
                  Data()),
              0)
        << errors_;
    EXPECT_NE(errors_.find("and kept 3 keys (3 from the backup) in a fresh save"), std::string::npos) << errors_;
    EXPECT_TRUE(fs::exists(Data() / "save.db.corrupt-1"));
    // Told once: the next start is a normal one.
    EXPECT_EQ(Run("frames 1\nexpect shown SaveNotice = no\nexpect store After = 1\nexpect store Count = 7\nquit\n",
                  Data()),
              0)
        << errors_;
    EXPECT_EQ(errors_.find("store:"), std::string::npos) << errors_;
}

TEST_F(DamagedSaveRunTest, ASaveSqliteOnlyReadsIsReplacedByOneThatSaves) {
    MakeSave();
    {
        // The write version at 3: SQLite would open the file read-only and every commit fail.
        std::fstream file(Data() / "save.db", std::ios::in | std::ios::out | std::ios::binary);
        file.seekp(18);
        file.put('\x03');
    }
    EXPECT_EQ(Run("frames 1\nexpect text SaveNotice = Your save was damaged; 3 items were restored\n"
                  "store set After int 2\nwait 1.5\nquit\n",
                  Data()),
              0)
        << errors_;
    EXPECT_EQ(Run("frames 1\nexpect shown SaveNotice = no\nexpect store After = 2\nexpect store Name = two words\n"
                  "expect scene = 0 SplashScene\nquit\n",
                  Data()),
              0)
        << errors_;
}

TEST_F(DamagedSaveRunTest, ALostSaveComesBackFromTheBackup) {
    MakeSave();
    fs::remove(Data() / "save.db");
    EXPECT_EQ(Run("frames 1\n"
                  "expect text SaveNotice = Your save was lost; 3 items were restored from the backup\n"
                  "expect store Count = 7\nquit\n",
                  Data()),
              0)
        << errors_;
}

// Real play goes on in memory and tells the player ("Your progress cannot be saved on this
// device"); a script must not pass on such a save, so a scripted run stops with exit 3.
TEST_F(DamagedSaveRunTest, AFolderThatTakesNoSaveStopsAScript) {
    std::ofstream(dir_ / "file") << "x";
    EXPECT_EQ(Run("frames 1\nquit\n", dir_ / "file" / "data"), 3) << errors_;
    EXPECT_NE(errors_.find("cannot hold a save"), std::string::npos) << errors_;
}

}  // namespace
