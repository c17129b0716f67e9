// The mission renderer's frame over the street test scene (ten buildings and a skyline under
// one static batch, twelve people, two cars, lamps with point lights, contact shadows, sky and
// fog), drawn in a window through SDL's offscreen driver and Mesa's software renderer, by day
// and by night, at 540×960 and 1080×1920. A frame is the whole frame loop including drawing,
// waiting for the software renderer to finish and presenting. Also the CPU cost the renderer
// adds to a headless frame of the same street (first visibility, the batch's parts).
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <memory>
#include <string>

#include "bench/BenchGame.h"
#include "engine/platform/GameWindow.h"
#include "engine/core/Screen.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/render/Visibility.h"
#include "engine/scene/GameObject.h"

namespace {

const char* kStreet = SCOPEFORGE_ASSETS_DIR "/../tests/scenarios/render/street/assets";
const char* kNightMaterials[] = {"Materials/FacadeA", "Materials/FacadeB", "Materials/FacadeC", "Materials/LampGlow",
                                 "Materials/Sign",    "Materials/HeadLight", "Materials/TailLight"};

void StartStreet(const std::filesystem::path& data, int width, int height, bool headless) {
    engine::Log::SetEcho(false);
    engine::EngineConfig config;
    config.assetsDir = kStreet;
    config.dataDir = data;
    config.seed = 1;
    config.clock = 1798000000.0;
    config.screenWidth = width;
    config.screenHeight = height;
    config.headless = headless;
    engine::Engine::Start(config);
}

// Night the way a night mission makes it: the sun hidden, the scenery's glow switched on.
void MakeNight(bool night) {
    if (engine::GameObject* sun = engine::GameObject::Find("Sun")) {
        sun->SetActive(!night);
    }
    for (const char* path : kNightMaterials) {
        if (night) {
            engine::Material::Load(path)->EnableKeyword("_EMISSION");
        } else {
            engine::Material::Load(path)->DisableKeyword("_EMISSION");
        }
    }
}

// Arguments: width, height, night (0 or 1).
void BM_MissionFrameWindowed(benchmark::State& state) {
    const int width = static_cast<int>(state.range(0));
    const int height = static_cast<int>(state.range(1));
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    const auto data = FreshDataDir("scopeforge-bench-street-");
    StartStreet(data, width, height, false);
    engine::WindowOptions options;
    options.width = width;
    options.height = height;
    options.interactive = false;
    std::string problem;
    std::unique_ptr<engine::GameWindow> window = engine::GameWindow::Open(options, problem);
    if (!window) {
        state.SkipWithError(("no window: " + problem).c_str());
        engine::Engine::Stop();
        return;
    }
    engine::SceneManager::LoadNow(0);
    MakeNight(state.range(2) != 0);
    RunFrames(5);  // the batch merges, textures and shaders are ready
    for (auto _ : state) {
        engine::FrameLoop::RunFrame(1.0 / 30.0);
    }
    const auto& stats = window->GetRenderer().Scene().LastStats();
    state.counters["drawCalls"] = stats.drawCalls;
    state.counters["pointLights"] = stats.pointLights;
    state.counters["shadows"] = stats.shadows;
    engine::Engine::Stop();
    window.reset();
    std::filesystem::remove_all(data);
}
BENCHMARK(BM_MissionFrameWindowed)
    ->ArgNames({"w", "h", "night"})
    ->Args({540, 960, 0})
    ->Args({540, 960, 1})
    ->Args({1080, 1920, 0})
    ->Args({1080, 1920, 1})
    ->Unit(benchmark::kMillisecond)
    ->MinTime(2.0)
    ->UseRealTime();

// The same street headless: the frame's logic with the renderer's per-frame CPU work
// (first visibility of the waiting renderers); no drawing.
void BM_MissionFrameHeadless(benchmark::State& state) {
    const auto data = FreshDataDir("scopeforge-bench-street-headless-");
    StartStreet(data, 1080, 1920, true);
    engine::SceneManager::LoadNow(0);
    RunFrames(5);
    for (auto _ : state) {
        engine::FrameLoop::RunFrame(1.0 / 30.0);
    }
    state.counters["waiting"] = engine::Visibility::Waiting();
    engine::Engine::Stop();
    std::filesystem::remove_all(data);
}
BENCHMARK(BM_MissionFrameHeadless)->Unit(benchmark::kMicrosecond)->Repetitions(3)->ReportAggregatesOnly(true);

}  // namespace
