/*
 * Keeps the program's settings in file-level variables shared by all callers; the build target
 * picks the starting platform, and SetPlatform can replace it at run time.
 */
#include "engine/platform/Application.h"

namespace engine {

namespace {
#if defined(__ANDROID__)
RuntimePlatform g_platform = RuntimePlatform::Android;
#elif defined(__APPLE__)
RuntimePlatform g_platform = RuntimePlatform::IPhonePlayer;
#else
RuntimePlatform g_platform = RuntimePlatform::LinuxPlayer;
#endif
int g_targetFrameRate = -1;
std::filesystem::path g_dataPath = ".";
bool g_quit = false;
}  // namespace

RuntimePlatform Application::Platform() { return g_platform; }
void Application::SetPlatform(RuntimePlatform platform) { g_platform = platform; }
// Follows the current setting, not the build: after SetPlatform(Android) a desktop build answers
// true.
bool Application::IsMobilePlatform() { return g_platform != RuntimePlatform::LinuxPlayer; }
int Application::TargetFrameRate() { return g_targetFrameRate; }
void Application::SetTargetFrameRate(int fps) { g_targetFrameRate = fps; }
// Refers to the stored path itself, so a held reference sees later changes.
const std::filesystem::path& Application::PersistentDataPath() { return g_dataPath; }
void Application::SetPersistentDataPath(const std::filesystem::path& path) { g_dataPath = path; }
// Only raises a flag, which stays up until ClearQuit.
void Application::Quit() { g_quit = true; }
bool Application::QuitRequested() { return g_quit; }
void Application::ClearQuit() { g_quit = false; }

}  // namespace engine
