#pragma once
// Start-up and shut-down of the engine's services in the right order: assets folder, data
// folder and store, random seed, screen, the systems that plug into the frame loop, and the
// scene list.
#include <cstdint>
#include <filesystem>
#include <optional>

namespace engine {

struct EngineConfig {
    std::filesystem::path assetsDir = "assets";
    std::filesystem::path dataDir = ".";
    std::uint32_t seed = 0;
    std::optional<double> clock;  // scripted wall clock start (UTC seconds)
    int screenWidth = 1080;
    int screenHeight = 1920;
    bool headless = false;  // no audio device (and no window)
};

class Engine {
public:
    // Brings every service up; throws AssetError when the scene list is malformed.
    static void Start(const EngineConfig& config);
    // Commits the store, destroys every object and closes the store.
    static void Stop();
};

}  // namespace engine
