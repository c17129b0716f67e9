// The script interface of the mission scene on the real binary: load, the mission prints,
// pointers on 3D objects, hold until aim, and the --stage flag.
#include <string>

#include "ScriptRunFixture.h"

namespace {

using automationtest::RunResult;
namespace fs = std::filesystem;

// A small street of our own: the game's assets with a demonstration street (a rooftop marker
// behind the sniper, a block, two spawn markers) and an enemy of two colliders.
constexpr const char* kDemoStreet = R"({
  "name": "DemoStreet",
  "children": [
    {"name": "Road", "transform": {"position": [0, 0, 55], "scale": [14, 1, 120]},
     "components": [{"type": "MeshRenderer", "mesh": "Plane", "color": "#4A4F5A"}]},
    {"name": "Block", "transform": {"position": [-20, 9, 60], "scale": [12, 18, 30]},
     "components": [{"type": "MeshRenderer", "mesh": "Box", "color": "#C07050"}]},
    {"name": "Behind", "transform": {"position": [0, 12, -60]}},
    {"name": "EnemySpawn1", "transform": {"position": [-2, 0, 20]}},
    {"name": "EnemySpawn2", "transform": {"position": [4, 0, 30]}}
  ]
})";
// The body box covers heights 0.25 to 1.55 (0.9 plus or minus half of 1.3), and the head is
// centred above it at 1.7, so aiming at the head's centre does not meet the body first. Both solid
// parts are children on layer 8, while the root carries only a trigger; a hit is therefore
// reported under a child's name.
constexpr const char* kDemoEnemy = R"({
  "name": "DemoEnemy",
  "components": [{"type": "CapsuleCollider", "isTrigger": true}],
  "children": [
    {"name": "Body", "layer": 8, "transform": {"position": [0, 0.9, 0], "scale": [0.6, 1.3, 0.4]},
     "components": [{"type": "BoxCollider", "size": [1, 1, 1]}]},
    {"name": "Head", "layer": 8, "transform": {"position": [0, 1.7, 0], "scale": [0.3, 0.3, 0.3]},
     "components": [{"type": "SphereCollider"}]}
  ]
})";

class MissionScriptTest : public automationtest::ScriptRunFixture {
protected:
    // The flag that points the game at the assets with the demonstration street.
    std::string DemoAssets() {
        const fs::path assets = dir_ / "assets";
        fs::create_directories(assets / "StageConfig" / "Objects");
        for (const auto& entry : fs::directory_iterator(SCOPEFORGE_ASSETS_DIR)) {
            // StageConfig must be a real folder: through a link, the two files written below would
            // land in the shipped assets. Leaving its contents out also means that no stage has
            // its own template here, so whichever mission a test loads is played in the
            // demonstration street.
            if (entry.path().filename() != "StageConfig") {
                fs::create_directory_symlink(entry.path(), assets / entry.path().filename());
            }
        }
        std::ofstream(assets / "StageConfig" / "Objects" / "DemoStreet.json") << kDemoStreet;
        std::ofstream(assets / "StageConfig" / "Objects" / "DemoEnemy.json") << kDemoEnemy;
        return "--assets " + assets.string();
    }
};

TEST_F(MissionScriptTest, MissionPrintsAreNoneOutsideTheMissionScene) {
    // The first seven lines run in the splash scene, and the wait of 1.2 s carries the game into
    // the merge scene, so the mission print is tried in both scenes that have no mission.
    const RunResult r = Run(
        "print camera\nprint scope\nprint mission\nprint targets\nprint aim\nprint screen\n"
        "expect targets = (none)\nwait 1.2\nprint scene\nprint mission\n");
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.out,
              "camera = (none)\nscope = (none)\nmission = (none)\ntargets = (none)\naim = (none)\n"
              "screen = 1080x1920\nscene = 1 MergeScene\nmission = (none)\n");
}

TEST_F(MissionScriptTest, LoadOpensTheStoredMissionWithoutStoryOrBriefing) {
    // The prints straight after the load catch the scene before its first frame: no panel, and a
    // scope that is not ready. One frame brings the panel and the 720x1280 screen, and 0.6 s more
    // takes the mission from starting to playing and the scope to idle.
    const RunResult r = Run(
        "wait 1.2\nstore set StageLevel int 3\nstore set CurrentStageLevel int 3\n"
        "load 2\nprint scene\nprint panels\nprint mission\nprint scope\n"
        "frames 1\nprint panels\nprint screen\nwait 0.6\nprint mission\nprint scope\n"
        "print store CurrentStageLevel\n");
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.out,
              "scene = 2 ShootScene\npanels = (none)\nmission = 0 2 starting\nscope = not-ready\n"
              "panels = ShootGamePanel\nscreen = 720x1280\nmission = 0 2 playing\nscope = idle\n"
              "store CurrentStageLevel = 3\n");
}

TEST_F(MissionScriptTest, MalformedMissionLinesAreScriptErrors) {
    struct Case {
        const char* line;
        const char* message;
    };
    // The pointer is up in all of these, yet the hold without a number of seconds gets the message
    // about its arguments: those are checked before the pointer is.
    const Case cases[] = {
        {"load 3", "load needs a build index from 0 to 2"},
        {"load two", "load needs a build index from 0 to 2"},
        {"hold 0.5", "hold needs the pointer down"},
        {"hold until aim Enemy1 1", "hold until aim needs the pointer down"},
        {"hold until aim Enemy1", "hold until aim needs a target and a number of seconds from 0 to 1000000"},
        {"print camera now", "print camera takes no arguments"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        const RunResult r = Run(std::string("print scene\n") + c.line + "\n");
        EXPECT_EQ(r.status, 2);
        // The first line's output is still there, so a script runs up to its bad line instead of
        // being refused as a whole.
        EXPECT_EQ(r.out, "scene = 0 SplashScene\n");
        EXPECT_NE(r.err.find(std::string("line 2: ") + c.message + "\n"), std::string::npos) << r.err;
    }
}

TEST_F(MissionScriptTest, CameraAtRestAndWhileTheScopeOpens) {
    // The third camera number shows the zoom: 55.00 at rest, 48.07 just after the press while the
    // scope is still opening, and 55.00 again 0.7 s after the shot. The hold of 0.3 s lets the
    // scope reach armed, and releasing it from there fires.
    const RunResult r = Run(
        "store set QuilityLevel string Best\nwait 1.2\nload 2\nwait 0.6\nprint camera\n"
        "down 540 960\nprint camera\nprint scope\nhold 0.3\nprint scope\nup\nprint scope\nwait 0.7\nprint camera\n");
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.out,
              "camera = 9.00 0.00 55.00\ncamera = 9.00 0.00 48.07\nscope = zooming\nscope = armed\n"
              "scope = firing\ncamera = 9.00 0.00 55.00\n");
}

TEST_F(MissionScriptTest, ADemoStreetStandsInForAMissingStageTemplate) {
    // The street has two spawn markers and two enemies appear, so Enemy3 is not shown. The full
    // path to the head also proves that enemies are placed under the street object, not beside it.
    const RunResult r = Run(
        "wait 1.2\nstore set StageLevel int 3\nstore set CurrentStageLevel int 3\nload 2\nframes 1\n"
        "print shown Enemy1\nprint shown Enemy2\nprint shown Enemy3\nprint shown DemoStreet/Enemy1/Head\nprint log\n",
        DemoAssets());
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_NE(r.out.find("shown Enemy1 = yes\nshown Enemy2 = yes\nshown Enemy3 = no\nshown DemoStreet/Enemy1/Head = yes\n"),
              std::string::npos)
        << r.out;
    EXPECT_NE(r.out.find("log Stage template StageConfig/Objects/Stage3 is missing: playing the demonstration street\n"),
              std::string::npos)
        << r.out;
}

TEST_F(MissionScriptTest, PointersAimAt3DObjectsAndWaitForTheAim) {
    // The hold names the enemy's root but ends on its Head child, so a hit on a child counts as
    // aiming at the object. Before the press the aim reads (nothing), which differs from the
    // (none) printed outside a mission.
    const RunResult r = Run(
        "store set QuilityLevel string Best\nwait 1.2\nload 2\nwait 0.6\nprint aim\n"
        "down Enemy1/Head\nhold until aim Enemy1 1\nprint scope\nprint aim\nup\nprint scope\n",
        DemoAssets());
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.out, "aim = (nothing)\nscope = armed\naim = Head\nscope = firing\n");
}

TEST_F(MissionScriptTest, AnObjectOffScreenIsAScriptError) {
    const RunResult r = Run("store set QuilityLevel string Best\nwait 1.2\nload 2\nwait 0.6\ntap Behind\n", DemoAssets());
    EXPECT_EQ(r.status, 2);
    EXPECT_NE(r.err.find("line 5: Behind is off screen\n"), std::string::npos) << r.err;
}

TEST_F(MissionScriptTest, AnAimNeverReachedFailsAsAnExpect) {
    struct Case {
        const char* lines;
        const char* message;
    };
    const Case cases[] = {
        // The block is never under the centre.
        {"down 540 960\nhold until aim Block 0.5\n", "line 6: aim never reached Block\n"},
        // The mission is decided: the scope closes before the enemy's head comes under the centre.
        {"down 540 960\nhold 0.4\nevent EnemyRunOut @ShootGameManager\nhold until aim Enemy1 2\n",
         "line 8: aim never reached Enemy1\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.lines);
        const RunResult r =
            Run(std::string("store set QuilityLevel string Best\nwait 1.2\nload 2\nwait 0.6\n") + c.lines, DemoAssets());
        // DemoAssets creates its links anew on each call, and creating one that already exists
        // throws, so the folder has to go before the next case. remove_all deletes the links
        // themselves and leaves the shipped files they point to.
        fs::remove_all(dir_ / "assets");
        fs::remove_all(dir_ / "data");
        EXPECT_NE(r.err.find(c.message), std::string::npos) << r.err;
    }
    // An aim that is never reached ends with status 1, unlike the 2 of a script error, and the
    // script stops there: the print after it gives no output.
    const RunResult r = Run("store set QuilityLevel string Best\nwait 1.2\nload 2\nwait 0.6\ndown 540 960\n"
                            "hold until aim Block 0.5\nprint scene\n",
                            DemoAssets());
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.out, "");
}

TEST_F(MissionScriptTest, StageFlagOpensTheMissionAtTheSplashHandOver) {
    // The flag replaces the merge scene at the hand-over, not the splash itself. It sets the
    // current stage to 5 but leaves the stored StageLevel of 9, since opening an earlier mission
    // must not take progress away.
    const RunResult r = Run(
        "store set StageLevel int 9\nprint scene\nwait 1.1\nprint scene\nprint store CurrentStageLevel\n"
        "print store StageLevel\nframes 1\nprint panels\nprint mission\n",
        "--stage 5");
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.out,
              "scene = 0 SplashScene\nscene = 2 ShootScene\nstore CurrentStageLevel = 5\nstore StageLevel = 9\n"
              "panels = ShootGamePanel\nmission = 0 1 starting\n");

    // A separate data folder is needed here: with the 9 stored above, stage 7 would have nothing
    // to raise. The false argument goes with the flags naming their own folder.
    const RunResult raised = Run("wait 1.1\nprint store StageLevel\n", "--stage 7 --data-dir " + (dir_ / "other").string(),
                                 false);
    EXPECT_EQ(raised.out, "store StageLevel = 7\n");
}

TEST_F(MissionScriptTest, StageFlagOutsideTheCatalogueIsACommandLineError) {
    // 0 and 21 lie just outside the range of 1 to 20, and -3 must be read as the flag's value, not
    // as another flag. The empty output shows that the script never began.
    for (const char* stage : {"0", "21", "-3"}) {
        SCOPED_TRACE(stage);
        const RunResult r = Run("print scene\n", std::string("--stage ") + stage);
        EXPECT_EQ(r.status, 2);
        EXPECT_EQ(r.out, "");
        EXPECT_NE(r.err.find(std::string("--stage ") + stage + " is not a mission: the catalogue has missions 1 to 20"),
                  std::string::npos)
            << r.err;
    }
    const RunResult word = Run("print scene\n", "--stage five");
    EXPECT_EQ(word.status, 2);
    EXPECT_NE(word.err.find("--stage"), std::string::npos) << word.err;
}

TEST_F(MissionScriptTest, StageFlagWithoutADataFolderLeavesThePlayersSaveAlone) {
    const fs::path home = dir_ / "home";
    fs::create_directories(home);
    // With XDG_DATA_HOME unset and HOME moved, the usual save location falls inside the test's
    // folder, where a stray write can be seen. The run still reads back StageLevel 12, so the
    // value is held for that run without reaching the disk there.
    const RunResult r = Run("wait 1.1\nprint scene\nprint store StageLevel\n", "--stage 12", false,
                            "env -u XDG_DATA_HOME HOME=" + home.string());
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.out, "scene = 2 ShootScene\nstore StageLevel = 12\n");
    EXPECT_FALSE(fs::exists(home / ".local" / "share" / "scopeforge"));
    // And the next run starts from a fresh save again.
    const RunResult again = Run("print store StageLevel\n", "--stage 2", false, "env -u XDG_DATA_HOME HOME=" + home.string());
    EXPECT_EQ(again.out, "store StageLevel = (missing)\n");
}

}  // namespace
