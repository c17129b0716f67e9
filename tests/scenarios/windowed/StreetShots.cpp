// Draws the street test scene in a window through SDL's offscreen video driver, by day and by
// night, and writes both pictures. Night is made the way a night mission makes it: the sun's
// object is hidden and "_EMISSION" is switched on for the listed shared scenery materials.
// Each picture is followed by a line with the frame time over a few frames (a rough figure;
// the benchmarks measure properly).
//
//     street_shots ASSETS_DIR WORK_DIR WIDTH HEIGHT DAY.png NIGHT.png [MATERIAL...]
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/platform/Engine.h"
#include "engine/platform/FrameLoop.h"
#include "engine/platform/GameWindow.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/render/Screenshot.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"

namespace {

double TimedFrames(int frames) {
    std::vector<double> ms;
    for (int i = 0; i < frames; ++i) {
        const auto start = std::chrono::steady_clock::now();
        engine::FrameLoop::RunFrame(1.0 / 30.0);
        ms.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
    }
    std::sort(ms.begin(), ms.end());
    return ms[ms.size() / 2];
}

bool Shoot(const std::string& file, const char* label) {
    engine::GameWindow* window = engine::GameWindow::Current();
    for (int i = 0; i < 3; ++i) {
        engine::FrameLoop::RunFrame(1.0 / 30.0);
    }
    std::string problem;
    if (!engine::Screenshot::Save(window->GetRenderer(), file, problem)) {
        std::fprintf(stderr, "%s: %s\n", file.c_str(), problem.c_str());
        return false;
    }
    const double median = TimedFrames(9);
    const auto& stats = window->GetRenderer().Scene().LastStats();
    std::printf("%s: median frame %.2f ms, %d draw calls, %d culled, %d point lights, %d contact shadows\n", label,
                median, stats.drawCalls, stats.culled, stats.pointLights, stats.shadows);
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 7) {
        std::fprintf(stderr, "usage: street_shots ASSETS_DIR WORK_DIR WIDTH HEIGHT DAY.png NIGHT.png [MATERIAL...]\n");
        return 2;
    }
    engine::Log::SetEcho(true);
    engine::EngineConfig config;
    config.assetsDir = argv[1];
    config.dataDir = std::filesystem::path(argv[2]) / "save";
    config.seed = 1;
    config.clock = 1798000000.0;
    config.screenWidth = std::atoi(argv[3]);
    config.screenHeight = std::atoi(argv[4]);
    int status = 0;
    std::unique_ptr<engine::GameWindow> window;
    try {
        engine::Engine::Start(config);
        engine::WindowOptions options;
        options.width = config.screenWidth;
        options.height = config.screenHeight;
        options.interactive = false;
        std::string problem;
        window = engine::GameWindow::Open(options, problem);
        if (!window) {
            std::fprintf(stderr, "no window: %s\n", problem.c_str());
            return 1;
        }
        engine::SceneManager::LoadNow(0);
        if (!Shoot(argv[5], "day")) {
            status = 1;
        }
        if (engine::GameObject* sun = engine::GameObject::Find("Sun")) {
            sun->SetActive(false);
        }
        for (int i = 7; i < argc; ++i) {
            engine::Material::Load(argv[i])->EnableKeyword("_EMISSION");
        }
        if (!Shoot(argv[6], "night")) {
            status = 1;
        }
        engine::Engine::Stop();
    } catch (const std::exception& e) {
        std::fprintf(stderr, "error: %s\n", e.what());
        status = 3;
    }
    window.reset();
    return status;
}
