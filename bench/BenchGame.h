#pragma once
// What the whole-game benchmarks share: a fresh data folder and a headless engine started the
// way the binary starts it (scripted clock, fixed seed, quiet log).
#include <filesystem>
#include <functional>
#include <string>
#include <unistd.h>

#include "engine/core/Log.h"
#include "engine/platform/Engine.h"
#include "engine/platform/FrameLoop.h"
#include "engine/scene/SceneManager.h"

// An empty folder in the temp directory, unique to this process.
inline std::filesystem::path FreshDataDir(const std::string& name) {
    auto dir = std::filesystem::temp_directory_path() / (name + std::to_string(getpid()));
    std::filesystem::remove_all(dir);
    return dir;
}

// Starts the engine on a data folder; prepareStore runs before the splash loads (to set up a
// saved game), then scene 0 loads.
inline void StartHeadlessGame(const std::filesystem::path& data, const std::function<void()>& prepareStore = {}) {
    engine::Log::SetEcho(false);
    engine::EngineConfig config;
    config.assetsDir = SCOPEFORGE_ASSETS_DIR;
    config.dataDir = data;
    config.seed = 1;
    config.clock = 1798000000.0;
    config.headless = true;
    engine::Engine::Start(config);
    if (prepareStore) {
        prepareStore();
    }
    engine::SceneManager::LoadNow(0);
}

// Runs frames of scripted length (30 fps).
inline void RunFrames(int frames) {
    for (int i = 0; i < frames; ++i) {
        engine::FrameLoop::RunFrame(1.0 / 30.0);
    }
}
