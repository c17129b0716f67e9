#include "app/GameApp.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <memory>
#include <optional>
#include <sstream>
#include <thread>

#include <CLI/CLI.hpp>

#include "app/AssetPathCheck.h"
#include "app/AssetsLocation.h"
#include "app/PlayRecorder.h"
#include "app/RecordingAdPresenter.h"
#include "app/SaveBackup.h"
#include "app/ScriptHeader.h"
#include "app/ScriptRunner.h"
#include "app/StageOrbit.h"
#include "engine/platform/ads/AdOverlayPresenter.h"
#include "engine/platform/ads/OrvaneSdk.h"
#include "engine/core/Log.h"
#include "engine/platform/Application.h"
#include "engine/platform/Engine.h"
#include "engine/platform/FrameLoop.h"
#include "engine/platform/GameWindow.h"
#include "engine/time/Clock.h"
#include "engine/resources/AssetError.h"
#include "engine/resources/DataAssets.h"
#include "engine/resources/Resources.h"
#include "engine/scene/SceneManager.h"
#include "engine/store/KeyValueStore.h"
#include "game/core/DataManager.h"
#include "game/core/IniteScene.h"
#include "game/shoot/ShootGameManager.h"
#include "game/shoot/StagesData.h"

namespace {

// A short scripted look at the game for machines without a display.
constexpr const char* kDemoScript = R"(# headless demo: the splash hands over to the merge scene, which opens the first story
print scene
wait 1.2
print scene
print panels
print cells
print format 1234567 1
)";

std::filesystem::path DefaultDataDir() {
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg != nullptr && *xdg != '\0') {
        return std::filesystem::path(xdg) / "scopeforge";
    }
    if (const char* home = std::getenv("HOME"); home != nullptr && *home != '\0') {
        return std::filesystem::path(home) / ".local" / "share" / "scopeforge";
    }
    return "scopeforge-data";
}

bool HasDisplay() {
    const char* display = std::getenv("DISPLAY");
    const char* wayland = std::getenv("WAYLAND_DISPLAY");
    // A video driver named outright (SDL's offscreen one, say) needs no desktop.
    const char* driver = std::getenv("SDL_VIDEODRIVER");
    return (display != nullptr && *display != '\0') || (wayland != nullptr && *wayland != '\0') ||
           (driver != nullptr && *driver != '\0');
}

struct Options {
    bool headless = false;
    std::string script;
    std::string dataDir;
    std::string assetsDir = AssetsLocation::Default().string();
    std::optional<std::uint32_t> seed;
    std::optional<double> clock;
    std::string screen = "1080x1920";  // scripted runs: the phone's native size
    int fps = 30;
    long frames = -1;
    std::string screenshot;
    bool adOverlay = false;
    std::optional<int> stage;
    std::optional<float> orbit;
    std::string exportSave;
    std::string importSave;
    std::string record;
};

// A fresh folder for a run that must not touch the player's save; removed when the run ends.
class TemporaryDataDir {
public:
    ~TemporaryDataDir() {
        if (!path_.empty()) {
            std::error_code ec;
            std::filesystem::remove_all(path_, ec);
        }
    }
    // Creates the folder; false when it cannot.
    bool Create() {
        std::string pattern = (std::filesystem::temp_directory_path() / "scopeforge-run-XXXXXX").string();
        if (mkdtemp(pattern.data()) == nullptr) {
            return false;
        }
        path_ = pattern;
        return true;
    }
    const std::filesystem::path& Path() const { return path_; }

private:
    std::filesystem::path path_;
};

// The number of elements of the stage catalogue in an assets folder (element 0 included).
int StageCatalogueLength(const std::string& assetsDir) {
    engine::Resources::SetRoot(assetsDir);
    const int length = engine::DataAssets::Load<StagesData>(StagesData::ResourcePath)->GetDatasLength();
    engine::DataAssets::Clear();
    return length;
}

// At the splash's hand-over: the stage becomes the current (and at least the highest unlocked)
// one and the mission scene opens at once, the first time only.
void OpenStageAtHandOver(int stage) {
    auto used = std::make_shared<bool>(false);
    IniteScene::handOverHook = [stage, used] {
        if (*used) {
            return false;
        }
        *used = true;
        DataManager::SetCurrentStageLevel(stage);
        if (DataManager::StageLevel() < stage) {
            DataManager::SetStageLevel(stage);
        }
        engine::SceneManager::LoadScene(ShootGameManager::MissionScene);
        return true;
    };
}

constexpr int kMinScreenSide = ScriptHeader::kMinScreenSide;
constexpr int kMaxScreenSide = ScriptHeader::kMaxScreenSide;

bool ParseScreen(const std::string& text, int& w, int& h) {
    const auto x = text.find('x');
    if (x == std::string::npos) {
        return false;
    }
    try {
        size_t used = 0;
        w = std::stoi(text.substr(0, x), &used);
        if (used != x) {
            return false;
        }
        h = std::stoi(text.substr(x + 1), &used);
        return used == text.size() - x - 1 && w >= kMinScreenSide && h >= kMinScreenSide && w <= kMaxScreenSide &&
               h <= kMaxScreenSide;
    } catch (...) {
        return false;
    }
}

// Real play: frames at real time (measured, clamped to 0.1 s so a stall does not jump the
// game ahead), paced by the target frame rate, until the player quits. While recording, frame
// durations are kept to a tenth of a millisecond and the wall clock advances with the frames (as
// in a script), jumping ahead where real time ran more than a second ahead of it, and all of it
// is written down so that a script replays this game exactly.
int RunInteractive(engine::GameWindow& window, PlayRecorder* recorder) {
    using Clock = std::chrono::steady_clock;
    constexpr double kMaxFrame = 0.1;
    constexpr double kMaxClockLag = 1.0;
    const auto start = Clock::now();
    const double clockStart = engine::Clock::UnixNow();
    auto last = start;
    double dt = 1.0 / 60.0;
    try {
        while (window.PumpEvents() && !engine::Application::QuitRequested()) {
            const auto frameStart = Clock::now();
            if (recorder != nullptr) {
                dt = std::round(dt * 1e4) / 1e4;
                recorder->BeforeFrame();
                const double lag = std::chrono::duration<double>(frameStart - start).count() -
                                   (engine::Clock::UnixNow() - clockStart);
                if (lag > kMaxClockLag) {
                    const double jump = std::round(lag * 1e3) / 1e3;
                    engine::Clock::Advance(jump);
                    recorder->ClockJump(jump);
                }
            }
            engine::FrameLoop::RunFrame(dt);
            if (recorder != nullptr) {
                engine::Clock::Advance(dt);
                recorder->AfterFrame(dt);
            }
            const int target = engine::Application::TargetFrameRate();
            const double frameSeconds = 1.0 / (target > 0 ? target : 60);
            std::this_thread::sleep_until(frameStart + std::chrono::duration_cast<Clock::duration>(
                                                           std::chrono::duration<double>(frameSeconds)));
            const auto now = Clock::now();
            dt = std::clamp(std::chrono::duration<double>(now - last).count(), 0.0, kMaxFrame);
            last = now;
        }
    } catch (const std::exception& e) {
        std::cerr << "error: " << e.what() << "\n";
        return 3;
    }
    return 0;
}

// Runs the lines already taken (the header) and then the rest of the script's stream.
int RunScripted(const Options& options, std::istream& head, std::istream& rest) {
    ScriptRunner runner(std::cout, std::cerr, options.fps, options.headless);
    int status = 0;
    try {
        status = runner.Run(head, rest);
    } catch (const engine::AssetError& e) {
        std::cout.flush();
        std::cerr << "error: " << e.what() << "\n";
        status = 3;
    } catch (const std::exception& e) {
        std::cout.flush();
        std::cerr << "error: " << e.what() << "\n";
        status = 3;
    }
    return status;
}

}  // namespace

int GameApp::Main(int argc, char** argv) {
    CLI::App cli{"ScopeForge: merge weapons, then take them on sniper missions."};
    Options options;
    cli.add_flag("--headless", options.headless, "No window, no GPU, no audio device (tests and tools)");
    cli.add_option("--script", options.script, "Run an automation script (FILE, or - for standard input)");
    auto* dataDirOption = cli.add_option("--data-dir", options.dataDir, "Folder of the save store and other per-player files")
                              ->default_str(DefaultDataDir().string());
    cli.add_option("--assets", options.assetsDir, "Folder of the authored data")->default_str(options.assetsDir);
    cli.add_option("--seed", options.seed, "Seed of every random draw (default: the time)");
    cli.add_option("--clock", options.clock, "Wall clock at start, UTC seconds; then advances with frames")
        ->check(CLI::Validator(
            [](std::string& value) {
                char* end = nullptr;
                const double v = std::strtod(value.c_str(), &end);
                const bool ok = end != value.c_str() && *end == '\0' && std::isfinite(v) && v >= 0.0 &&
                                v <= ScriptHeader::kMaxUnixSeconds;
                return ok ? std::string() : std::string("needs UNIX seconds from 0 to 253402300799");
            },
            "UNIX_SECONDS"));
    auto* screenOption = cli.add_option("--screen", options.screen,
                                        "Native screen size in pixels, WxH (scripted runs 1080x1920, play 540x960)")
                             ->default_str(options.screen);
    cli.add_option("--fps", options.fps, "Frames per second of scripted time")->default_str("30")->check(CLI::Range(1, 1000));
    cli.add_option("--frames", options.frames, "Run this many frames, then exit (with --screenshot, take it then)")
        ->check(CLI::Validator(
            [](std::string& value) {
                return !value.empty() && value.find_first_not_of("0123456789") == std::string::npos
                           ? std::string()
                           : std::string("needs a count of frames, 0 or more");
            },
            "COUNT"));
    cli.add_flag("--ad-overlay", options.adOverlay,
                 "In a scripted windowed run, show ads as on-screen overlays instead of following `ad` commands");
    cli.add_option("--screenshot", options.screenshot, "Write the last frame as PNG (windowed runs, with --frames)");
    cli.add_option("--stage", options.stage,
                   "Open this mission straight after the splash (a fresh temporary save unless --data-dir)");
    cli.add_option("--orbit", options.orbit,
                   "Look at the mission's stage from a free camera circling it, at this angle in degrees "
                   "(0 from the sniper's side, 90 from the right); hides the HUD");
    auto* exportOption = cli.add_option("--export-save", options.exportSave,
                                        "Write the save (every key, its kind and value) to a JSON FILE, then exit");
    cli.add_option("--import-save", options.importSave,
                   "Replace the save with a JSON FILE written by --export-save, after checking all of it; the "
                   "old save stays as save.db.before-import")
        ->excludes(exportOption);
    cli.add_option("--record", options.record,
                   "Write this game of real windowed play to FILE as a script that replays it exactly "
                   "(--script FILE); a player who meets a bug can send it");
    try {
        cli.parse(argc, argv);
    } catch (const CLI::ParseError& e) {
        // --help and --version end well; any other command-line error is a usage error (2).
        return cli.exit(e) == 0 ? 0 : 2;
    }

    if (std::getenv("SCOPEFORGE_LOG") != nullptr) {
        engine::Log::SetEcho(true);  // a developer's switch: debug lines on standard error too
    }
    if (dataDirOption->count() > 0 && options.dataDir.empty()) {
        // An empty value would silently mean the player's real save.
        std::cerr << "error: --data-dir needs a folder\n";
        return 2;
    }
    if (!options.script.empty() && options.script != "-" && std::filesystem::is_directory(options.script)) {
        std::cerr << "error: --script " << options.script << " is a folder, not a script file\n";
        return 2;
    }

    if (!options.record.empty() && (!options.script.empty() || options.frames >= 0 || options.headless ||
                                    !options.screenshot.empty() || options.stage || options.orbit || !HasDisplay())) {
        std::cerr << "error: --record needs real windowed play (a display, and none of --script, --frames, "
                     "--screenshot, --headless, --stage or --orbit)\n";
        return 2;
    }
    // A script's header (seed, clock, screen, the save it starts from) sets up the run; like a
    // clock line, which always set the clock, it wins over the command line's flags.
    std::ifstream scriptFile;
    std::istream* scriptRest = nullptr;
    std::string scriptHead;
    ScriptHeader header;
    if (!options.script.empty()) {
        if (options.script == "-") {
            scriptRest = &std::cin;
        } else {
            scriptFile.open(options.script, std::ios::binary);
            if (!scriptFile) {
                std::cerr << "error: cannot read script " << options.script << "\n";
                return 2;
            }
            scriptRest = &scriptFile;
        }
        std::string problem;
        const auto read = ScriptHeader::Read(*scriptRest, scriptHead, problem);
        if (!read) {
            std::cerr << problem << "\n";
            return 2;
        }
        header = *read;
        if (header.seed) {
            options.seed = header.seed;
        }
        if (header.clock) {
            options.clock = header.clock;
        }
        if (header.screen) {
            options.screen = std::to_string(header.screen->first) + "x" + std::to_string(header.screen->second);
        }
    }

    // Whatever assets folder is named, the generated sprites and sounds are found in the build's
    // (or the installed) folder.
    engine::Resources::SetGeneratedRoot(AssetsLocation::DefaultGenerated());
    if (!options.exportSave.empty() || !options.importSave.empty()) {
        const std::filesystem::path dataDir = options.dataDir.empty() ? DefaultDataDir() : std::filesystem::path(options.dataDir);
        return options.exportSave.empty()
                   ? SaveBackup::Import(dataDir, options.assetsDir, options.importSave, std::cout, std::cerr)
                   : SaveBackup::Export(dataDir, options.exportSave, std::cout, std::cerr);
    }

    TemporaryDataDir temporaryData;
    if (header.hasSave && options.dataDir.empty()) {
        // A script that brings its own save (a recorded game) must not replace the player's.
        if (!temporaryData.Create()) {
            std::cerr << "error: cannot make a temporary data folder for the script's save\n";
            return 3;
        }
        options.dataDir = temporaryData.Path().string();
    }
    if (options.stage) {
        int length = 0;
        try {
            length = StageCatalogueLength(options.assetsDir);
        } catch (const std::exception& e) {
            std::cerr << "error: " << e.what() << "\n";
            return 3;
        }
        if (*options.stage < 1 || *options.stage > length - 1) {
            std::cerr << "error: --stage " << *options.stage << " is not a mission: the catalogue has missions 1 to "
                      << length - 1 << "\n";
            return 2;
        }
        if (options.dataDir.empty()) {
            if (!temporaryData.Path().empty() || !temporaryData.Create()) {
                std::cerr << "error: --stage cannot make a temporary data folder\n";
                return 3;
            }
            options.dataDir = temporaryData.Path().string();
        }
    }

    engine::EngineConfig config;
    config.assetsDir = options.assetsDir;
    config.dataDir = options.dataDir.empty() ? DefaultDataDir() : std::filesystem::path(options.dataDir);
    config.seed = options.seed ? *options.seed
                               : static_cast<std::uint32_t>(
                                     std::chrono::system_clock::now().time_since_epoch().count());
    if (!ParseScreen(options.screen, config.screenWidth, config.screenHeight)) {
        std::cerr << "error: --screen needs WxH with each side from " << kMinScreenSide << " to " << kMaxScreenSide
                  << " pixels, for example 1080x1920\n";
        return 2;
    }

    if (!options.screenshot.empty() && options.frames < 0 && options.script.empty()) {
        options.frames = 1;  // a screenshot alone shows the first frame
    }
    const bool scripted = !options.script.empty() || options.frames >= 0;
    if (!scripted && !options.headless && !HasDisplay()) {
        std::cerr << "No display found: running a short headless demo script instead of the window.\n";
        options.headless = true;
    }
    const bool interactive = !scripted && !options.headless;
    config.headless = options.headless;
    if (interactive && screenOption->count() == 0) {
        // Real play on the desktop: a portrait phone-shaped window.
        config.screenWidth = 540;
        config.screenHeight = 960;
    }
    const bool demo = !scripted && !interactive;
    if (demo && dataDirOption->count() == 0) {
        // The demo must not count a login or reset the offline clock of the player's own save.
        if (!temporaryData.Create()) {
            std::cerr << "error: cannot make a temporary data folder for the demo\n";
            return 3;
        }
        config.dataDir = temporaryData.Path();
    }
    if (scripted || demo || !options.record.empty()) {
        // Scripted time: the wall clock advances with the frames, from the given or real start.
        config.clock = options.clock ? *options.clock
                                     : std::chrono::duration<double>(
                                           std::chrono::system_clock::now().time_since_epoch()).count();
    }

    std::istringstream scriptStream;
    std::istringstream noMore;
    if (!options.script.empty()) {
        scriptStream.str(scriptHead);
    } else if (options.frames >= 0) {
        scriptStream.str("frames " + std::to_string(options.frames) + "\n" +
                         (options.screenshot.empty() ? "" : "screenshot " + options.screenshot + "\n"));
    } else {
        scriptStream.str(kDemoScript);
    }
    PlayRecorder recorder;
    if (!options.record.empty()) {
        std::string problem;
        if (!recorder.Open(options.record, problem)) {
            std::cerr << "error: " << problem << "\n";
            return 2;
        }
    }

    int status = 0;
    std::unique_ptr<engine::GameWindow> window;
    try {
        engine::Engine::Start(config);
        if (!options.script.empty() && !engine::KeyValueStore::IsOpen()) {
            // A script must not pass on a save that only lives in memory: what it checks would
            // not be what a player keeps. (Real play goes on in memory and tells the player.)
            std::cerr << "error: the data folder " << config.dataDir.string()
                      << " cannot hold a save (see the line above); give a writable --data-dir\n";
            engine::Engine::Stop();
            return 3;
        }
        header.ApplySave();  // the save the script starts from, before the game reads the store
        if (!options.record.empty()) {
            recorder.WriteHeader(config.seed, *config.clock, config.screenWidth, config.screenHeight);
        }
        // Every path the tables refer to, now rather than when the file is first used.
        for (const std::string& warning : AssetPathCheck::Run()) {
            std::cerr << "warning: " << warning << "\n";
        }
        if (!options.headless) {
            engine::WindowOptions windowOptions;
            windowOptions.width = config.screenWidth;
            windowOptions.height = config.screenHeight;
            windowOptions.interactive = interactive;
            std::string problem;
            window = engine::GameWindow::Open(windowOptions, problem);
            if (!window) {
                throw std::runtime_error(problem);
            }
        }
        // Real play shows ads as overlays the player closes; scripts drive them with `ad`.
        static engine::AdOverlayPresenter overlays;
        static RecordingAdPresenter recordedOverlays(overlays, recorder);
        if (!options.record.empty()) {
            engine::OrvaneSdk::getInstance().setPresenter(&recordedOverlays);
        } else if (!options.headless && (interactive || options.adOverlay)) {
            engine::OrvaneSdk::getInstance().setPresenter(&overlays);
        }
        if (options.stage) {
            OpenStageAtHandOver(*options.stage);
        }
        if (options.orbit) {
            StageOrbit::Install(*options.orbit);
        }
        engine::SceneManager::LoadNow(0);
    } catch (const std::exception& e) {
        std::cerr << "error: " << e.what() << "\n";
        window.reset();
        try {
            engine::Engine::Stop();
        } catch (...) {
        }
        return 3;
    }
    status = interactive ? RunInteractive(*window, options.record.empty() ? nullptr : &recorder)
                         : RunScripted(options, scriptStream, scriptRest != nullptr ? *scriptRest : noMore);
    if (!options.record.empty()) {
        recorder.Finish();  // before the shutdown: a replay's script ends at the same point
    }
    try {
        engine::Engine::Stop();
    } catch (const std::exception& e) {
        std::cerr << "error: " << e.what() << "\n";
        if (status == 0) {
            status = 3;
        }
    }
    window.reset();  // after the scene's objects are gone, so nothing draws any more
    return status;
}
