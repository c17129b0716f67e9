// What a new user typing flags or writing a first script meets: every bad flag gives its message
// and the script interface's exit status 2, scripts from ordinary editors read as written, and
// a typo is answered with the nearest command.
#include "ScriptRunFixture.h"

namespace automationtest {
namespace {

class CommandLineTest : public ScriptRunFixture {};

TEST_F(CommandLineTest, BadFlagsAreUsageErrorsWithAMessage) {
    const fs::path folder = dir_ / "folder";
    fs::create_directories(folder);
    struct Case {
        std::string flags;
        std::string message;
    };
    const Case cases[] = {
        {"--frames -1", "--frames: needs a count of frames, 0 or more"},
        {"--data-dir ''", "error: --data-dir needs a folder"},
        {"--screen 99999x99999", "each side from 240 to 8192 pixels"},
        {"--screen 1x1", "each side from 240 to 8192 pixels"},
        {"--screen wide", "each side from 240 to 8192 pixels"},
        {"--fps 0", "--fps"},
        {"--no-such-flag", "--no-such-flag"},
    };
    for (const Case& c : cases) {
        const RunResult r = Run("quit\n", c.flags, /*dataDir=*/false);
        EXPECT_EQ(r.status, 2) << c.flags;
        EXPECT_NE(r.err.find(c.message), std::string::npos) << c.flags << ": " << r.err;
    }
    const std::string command = std::string(SCOPEFORGE_BINARY) + " --headless --script " + folder.string() +
                                " --data-dir " + (dir_ / "data").string() + " 2>" + (dir_ / "err").string();
    const int raw = std::system(command.c_str());
    EXPECT_EQ(WIFEXITED(raw) ? WEXITSTATUS(raw) : -1, 2);
    EXPECT_NE(ReadFile(dir_ / "err").find("is a folder, not a script file"), std::string::npos);
}

TEST_F(CommandLineTest, ScriptsReadAsWrittenWhateverTheEditor) {
    // A byte-order mark, a CRLF file with a stray CR, lines of other blanks, and trailing spaces
    // after a print's argument.
    const RunResult r = Run("\xEF\xBB\xBFprint scene\r\n\v\n\f\n\r\r\n  \t \nprint store Coin   \r\n"
                            "expect store Coin    = (missing)\n");
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.out, "scene = 0 SplashScene\nstore Coin = (missing)\n");
}

TEST_F(CommandLineTest, AnUnknownCommandSuggestsTheNearestOne) {
    const std::pair<const char*, const char*> cases[] = {
        {"tpa 10 10", "line 1: unknown command 'tpa' (did you mean 'tap'?)"},
        {"prnt scene", "line 1: unknown command 'prnt' (did you mean 'print'?)"},
        {"frobnicate", "line 1: unknown command 'frobnicate'\n"},
    };
    for (const auto& [line, message] : cases) {
        const RunResult r = Run(std::string(line) + "\n");
        EXPECT_EQ(r.status, 2) << line;
        EXPECT_NE(r.err.find(message), std::string::npos) << r.err;
    }
}

TEST_F(CommandLineTest, NormalRunsKeepGameChatterOffStandardError) {
    const RunResult r = Run("wait 1.5\nad next full\nstore set MergeTutorComplete string True\nload 1\nwait 1\nevent MultiEarnBtnClick\nframes 6\nprint log\n");
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.err.find("OrvaneSdk: init"), std::string::npos) << r.err;
    EXPECT_EQ(r.err.find("ShowRewardVideo"), std::string::npos) << r.err;
    EXPECT_NE(r.out.find("log OrvaneSdk: init 1.0"), std::string::npos) << r.out;  // the log still has it
}

}  // namespace
}  // namespace automationtest

namespace automationtest {
namespace {

// Without a display and without a script the game runs its headless demo; the player's own
// save (under HOME) must stay untouched: no login counted, no offline clock reset.
TEST_F(CommandLineTest, TheHeadlessDemoLeavesThePlayersSaveAlone) {
    const fs::path home = dir_ / "home";
    fs::create_directories(home);
    const std::string command = "env -u XDG_DATA_HOME DISPLAY= WAYLAND_DISPLAY= HOME=" + home.string() + " " +
                                std::string(SCOPEFORGE_BINARY) + " >" + (dir_ / "out").string() + " 2>" +
                                (dir_ / "err").string();
    const int raw = std::system(command.c_str());
    EXPECT_EQ(WIFEXITED(raw) ? WEXITSTATUS(raw) : -1, 0) << ReadFile(dir_ / "err");
    EXPECT_NE(ReadFile(dir_ / "out").find("scene = 1 MergeScene"), std::string::npos);
    EXPECT_FALSE(fs::exists(home / ".local" / "share" / "scopeforge" / "save.db"));
}

}  // namespace
}  // namespace automationtest
