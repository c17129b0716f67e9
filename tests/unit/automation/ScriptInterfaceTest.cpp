// The script interface's contract, on the real binary: output lines, error lines and exit
// codes exactly as tools expect them.
#include <array>

#include "ScriptRunFixture.h"

namespace {

using automationtest::RunResult;
namespace fs = std::filesystem;

// Pins down what a tool driving the binary can rely on, using short scripts. Status 0 means the
// script ran through, 1 a failed expect, 2 a line that could not be carried out and 3 an asset
// that could not be loaded. Standard output is compared whole, so an extra line fails a test.
// Standard error is only searched, which leaves room for other messages there.
class ScriptInterfaceTest : public automationtest::ScriptRunFixture {};

TEST_F(ScriptInterfaceTest, MalformedLinesStopWithLineNumberAndStatusTwo) {
    struct Case {
        const char* line;
        const char* message;
    };
    // The size has to match the list: with fewer entries than 9 the rest would hold null pointers,
    // which the loop would then add to a string.
    const std::array<Case, 9> cases = {{
        {"jump 3", "unknown command 'jump'"},
        {"frames many", "frames needs a count of frames"},
        {"print nothing", "unknown print 'nothing'"},
        {"event NoSuchEvent", "unknown event 'NoSuchEvent'"},
        {"event UpdateWeaponCount @NoSuchObject", "no object matches 'NoSuchObject'"},
        {"tap NoSuchButton", "no active object matches 'NoSuchButton'"},
        {"store set Coin double 1", "store set needs the kind int, float or string"},
        {"ad next maybe", "ad needs: ad ready yes|no, ad next full|close|error, ad player yes|no or ad end full|close|error|dismissed"},
        {"screenshot shot.png", "screenshot needs a window (this run is headless)"},
    }};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line);
        // Output of the lines before the bad one is printed first.
        const RunResult r = Run(std::string("# comment\nprint scene\n") + c.line + "\nprint scene\n");
        EXPECT_EQ(r.status, 2);
        EXPECT_EQ(r.out, "scene = 0 SplashScene\n");
        // The newline after the message makes it match to its end, so words added behind it would
        // fail.
        EXPECT_NE(r.err.find(std::string("line 3: ") + c.message + "\n"), std::string::npos) << r.err;
    }
}

TEST_F(ScriptInterfaceTest, FailedExpectPrintsBothValuesAndStatusOne) {
    // The print after the failed expect leaves no output, which shows that the script stops there.
    const RunResult r = Run("expect scene = 1 MergeScene\nprint scene\n");
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.out, "");
    EXPECT_NE(r.err.find("line 1: expected 1 MergeScene, got 0 SplashScene\n"), std::string::npos) << r.err;
}

TEST_F(ScriptInterfaceTest, PrintFormsAndQuit) {
    // 1234 with one decimal is shortened to 1.2K, while 999.5 with none rounds up to 1000 and gets
    // no K. The print after quit must not appear in the output.
    const RunResult r = Run(
        "store set Note string line one\n"
        "print store Note\n"
        "store set F float -1\n"
        "print store F\n"
        "print format 1234 1\n"
        "print format 999.5 0\n"
        "print timescale\n"
        "print shown NoSuchThing\n"
        "quit\n"
        "print scene\n");
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.out,
              "store Note = line one\n"
              "store F = -1\n"
              "format 1234 1 = 1.2K\n"
              "format 999.5 0 = 1000\n"
              "timescale = 1\n"
              "shown NoSuchThing = no\n");
}

TEST_F(ScriptInterfaceTest, EventsNobodyListensToDoNothing) {
    // A known event without a listener is no error, unlike an unknown event name, which ends the
    // run with status 2.
    const RunResult r = Run("event KillEnemy\nevent ShowWarning \"No vacancies\"\nprint scene\n");
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.out, "scene = 0 SplashScene\n");
}

TEST_F(ScriptInterfaceTest, LogCountsLinesSincePreviousLook) {
    // Printing the log counts as a look, so the expect right after it finds 0 new lines.
    const RunResult r = Run("frames 2\nprint log\nexpect log = 0\n");
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.out, "log = 1\nlog OrvaneSdk: init 1.0\n");
}

TEST_F(ScriptInterfaceTest, MalformedAssetFailsWithFileAndFieldAndStatusThree) {
    const fs::path assets = dir_ / "assets";
    // The whole assets folder is copied so that the one file overwritten below is the only thing
    // wrong, and the real assets stay untouched.
    fs::copy(SCOPEFORGE_ASSETS_DIR, assets, fs::copy_options::recursive);
    // speed gets a word as its value. The error must give the path down to that field, with list
    // positions counted from 0.
    std::ofstream(assets / "Scenes" / "SplashScene.json")
        << R"({"objects": [{"name": "X", "components": [{"type": "IniteUiMove", "speed": "fast"}]}]})";
    const RunResult r = Run("print scene\n", "--assets " + assets.string());
    EXPECT_EQ(r.status, 3);
    EXPECT_NE(r.err.find("Scenes/SplashScene.json: field 'objects[0].components[0].speed'"), std::string::npos)
        << r.err;
}

}  // namespace
