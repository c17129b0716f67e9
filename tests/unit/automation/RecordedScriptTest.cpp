// The script lines a recorded game is made of: the header (seed, clock, screen, the save the run
// starts from), frames of a given real duration, the pointer as a frame sees it, ads that wait
// for the recorded player, and the command line's --record checks.
#include "ScriptRunFixture.h"
#include "app/ScriptHeader.h"

namespace automationtest {
namespace {

class RecordedScriptTest : public ScriptRunFixture {};

constexpr const char* kMergePlayer =
    "save\n"
    "save StageLevel int 5\n"
    "save MergeTutorComplete string True\n"
    "save CurrentMaxItemLevel int 9\n";

TEST_F(RecordedScriptTest, MalformedHeaderLinesStopTheRunNamingTheLine) {
    struct Case {
        const char* script;
        const char* message;
    };
    const Case cases[] = {
        {"seed -1\n", "line 1: seed needs a whole number from 0 to 4294967295"},
        {"# a comment\n\nseed 4294967296\n", "line 3: seed needs a whole number from 0 to 4294967295"},
        {"clock -5\n", "line 1: clock needs +SECONDS or UNIX_SECONDS"},
        {"screen 100x100\n", "line 1: screen needs WxH with each side from 240 to 8192 pixels"},
        {"screen 540x\n", "line 1: screen needs WxH"},
        {"save\nsave Coin int 1.5\n", "line 2: save Coin int needs a 32-bit whole number"},
        {"save Coin float nan\n", "line 1: save Coin float needs a finite number"},
        {"save Coin double 1\n", "line 1: save needs: save KEY int|float|string VALUE"},
        {"save Note string a\\q\n", "line 1: save Note: a backslash in a string stands before \\, n or r only"},
        {"save A int 1\nsave A int 2\n", "line 2: save A appears twice"},
        {"wait 0.1\nseed 5\n", "line 2: seed belongs to the top of the script, before any other command"},
        {"clock +5\nsave\n", "line 2: save belongs to the top of the script"},
    };
    for (const Case& c : cases) {
        const RunResult r = Run(c.script);
        EXPECT_EQ(r.status, 2) << c.script;
        EXPECT_NE(r.err.find(c.message), std::string::npos) << c.script << r.err;
    }
}

TEST_F(RecordedScriptTest, TheHeaderSaveReplacesTheStoreBeforeTheGameReadsIt) {
    // A key already in the folder is gone; the header's entries are there from the first frame
    // on (the splash hands a tutored player straight to the merge board).
    ASSERT_EQ(Run("store set Stale int 1\n").status, 0);
    const RunResult r = Run(std::string(kMergePlayer) + "save Note string a\\\\b\\nc\nsave Rate float 0.1\n" +
                            "print store Stale\nprint store Note\nprint store Rate\nwait 1.3\nprint panels\n");
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_NE(r.out.find("store Stale = (missing)\nstore Note = a\\b\\nc\nstore Rate = 0.1\npanels = MergePanel\n"),
              std::string::npos)
        << r.out;
}

TEST_F(RecordedScriptTest, AScriptWithItsOwnSaveLeavesThePlayersFolderAlone) {
    // Without --data-dir the run gets a folder of its own; HOME points at a folder that stands
    // for the player's.
    const fs::path home = dir_ / "home";
    fs::create_directories(home);
    const RunResult r = Run("save\nsave Coin string 5\nprint store Coin\n", "", false,
                            "HOME=" + home.string() + " XDG_DATA_HOME=");
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_NE(r.out.find("store Coin = 5"), std::string::npos);
    EXPECT_FALSE(fs::exists(home / ".local" / "share" / "scopeforge" / "save.db"));
}

TEST_F(RecordedScriptTest, TheHeaderClockSetsTheStartOverTheCommandLine) {
    fixedStart_ = false;
    const std::string script =
        std::string("seed 9\nclock 1800000000\n") + kMergePlayer + "frame 0.5 8\nprint store LoadGameDate\n";
    RunResult r = Run(script, "", true, "TZ=UTC");
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_NE(r.out.find("store LoadGameDate = 1/15/2027"), std::string::npos) << r.out;
    fs::remove_all(dir_ / "data");
    r = Run(script, "--clock 1900000000", true, "TZ=UTC");
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_NE(r.out.find("store LoadGameDate = 1/15/2027"), std::string::npos) << r.out;

}

TEST_F(RecordedScriptTest, FramesLastTheirGivenDuration) {
    // The splash hands over after 1.2 s of play (and a load of three frames): six frames of
    // half a second get there, six scripted frames do not.
    const RunResult r = Run("frame 0.5 2\nprint scene\nframe 0.5 4\nprint scene\n");
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_NE(r.out.find("scene = 0 SplashScene\nscene = 1 MergeScene"), std::string::npos) << r.out;
    const RunResult scripted = Run("frames 6\nprint scene\n");
    EXPECT_NE(scripted.out.find("scene = 0 SplashScene"), std::string::npos) << scripted.out;
    for (const char* bad : {"frame\n", "frame -0.1\n", "frame 11\n", "frame 0.1 0\n", "frame 0.1 2 3\n", "frame x\n"}) {
        const RunResult e = Run(bad);
        EXPECT_EQ(e.status, 2) << bad;
        EXPECT_NE(e.err.find("frame needs a duration from 0 to 10 seconds"), std::string::npos) << bad << e.err;
    }
}

TEST_F(RecordedScriptTest, PointerLinesNeedAStateAndAPoint) {
    for (const char* bad : {"pointer\n", "pointer down 1\n", "pointer hover 1 2\n", "pointer up a b\n",
                            "pointer cancel 1 2\n", "pointer down 1 2 3\n"}) {
        const RunResult r = Run(bad);
        EXPECT_EQ(r.status, 2) << bad;
        EXPECT_NE(r.err.find("pointer needs: pointer down X Y, pointer up X Y or pointer cancel"), std::string::npos)
            << bad << r.err;
    }
    EXPECT_EQ(Run("pointer down 10 20\nframe 0.02\npointer cancel\nframe 0.02\npointer up 10 20\nframe 0.02\n").status, 0);
}

TEST_F(RecordedScriptTest, AdsWaitForTheRecordedPlayer) {
    // The video stays up (on the overlay, as it was recorded) until `ad end`; what is paid is
    // what the line says, whatever the overlay's countdown would have decided.
    const RunResult r = Run(std::string(kMergePlayer) +
                            "wait 1.3\nad player yes\nevent MultiEarnBtnClick\nwait 10\nexpect shown AdOverlay = yes\n"
                            "expect store PerSecondEarnMulti = (missing)\nad end close\nframes 3\n"
                            "expect shown AdOverlay = no\nexpect store PerSecondEarnMulti = (missing)\n"
                            "event MultiEarnBtnClick\nframes 2\nad end full\nframes 3\n"
                            "expect store PerSecondEarnMulti = 5\n"
                            "event MultiEarnBtnClick\nframes 2\nad end dismissed\n");
    EXPECT_EQ(r.status, 2) << r.err;
    EXPECT_NE(r.err.find("line 22: ad end: the ad on screen is a rewarded video (full, close or error)"),
              std::string::npos)
        << r.err;
    const RunResult none = Run("ad player yes\nad end full\n");
    EXPECT_EQ(none.status, 2);
    EXPECT_NE(none.err.find("line 2: ad end: no full-screen ad is on screen"), std::string::npos) << none.err;
}

TEST_F(RecordedScriptTest, RecordingNeedsRealWindowedPlay) {
    for (const char* flags : {"--record x.sfs", "--record x.sfs --stage 1"}) {
        const RunResult r = Run("quit\n", flags);
        EXPECT_EQ(r.status, 2) << flags;
        EXPECT_NE(r.err.find("error: --record needs real windowed play"), std::string::npos) << r.err;
    }
}

TEST(ScriptHeaderValueTest, StringValuesSurviveTheirOneLineForm) {
    for (const std::string value : {"", "plain", "a\\b", "two\nlines", "cr\r", "\\n literally", "end\\"}) {
        const std::string line = ScriptHeader::EscapeValue(value);
        EXPECT_EQ(line.find_first_of("\n\r"), std::string::npos) << line;
        EXPECT_EQ(ScriptHeader::UnescapeValue(line), value) << line;
    }
    EXPECT_FALSE(ScriptHeader::UnescapeValue("trailing\\"));
    EXPECT_FALSE(ScriptHeader::UnescapeValue("\\t"));
}

}  // namespace
}  // namespace automationtest
