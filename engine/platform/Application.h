#pragma once
// Facts and settings of the running program: which platform it is, the target frame rate
// (paces real windowed play; scripted frames have a fixed length), where per-player files
// live, and a request to quit.
#include <filesystem>
#include <string>

namespace engine {

enum class RuntimePlatform { LinuxPlayer, Android, IPhonePlayer };

class Application {
public:
    static RuntimePlatform Platform();
    static void SetPlatform(RuntimePlatform platform);
    static bool IsMobilePlatform();
    // Frames per second to aim for; -1 means the platform default.
    static int TargetFrameRate();
    static void SetTargetFrameRate(int fps);
    // The per-player data folder (the store's file and other files live here).
    static const std::filesystem::path& PersistentDataPath();
    static void SetPersistentDataPath(const std::filesystem::path& path);
    // Asks the main loop to end after this frame.
    static void Quit();
    static bool QuitRequested();
    static void ClearQuit();
};

}  // namespace engine
