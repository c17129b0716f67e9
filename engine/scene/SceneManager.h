#pragma once
// Scenes by build index (0 the splash, 1 "MergeScene", 2 the mission scene), built from the
// scene files listed in assets/Scenes/BuildSettings.json. A load at once replaces the scene at
// the end of the frame that asked; a background load reports progress 0.3, 0.6 and 0.9 on the
// three frames after it starts and, once activation is allowed at 0.9, replaces the scene at
// the end of that frame. Objects kept alive across loads stay.
#include <memory>
#include <string>
#include <vector>

namespace engine {

// The progress of a background scene load.
class AsyncOperation {
public:
    float Progress() const { return progress_; }
    bool IsDone() const { return done_; }
    bool AllowSceneActivation() const { return allow_; }
    void SetAllowSceneActivation(bool allow) { allow_ = allow; }

private:
    friend class SceneManager;
    float progress_ = 0.0f;
    bool done_ = false;
    bool allow_ = true;
    int steps_ = 0;
    long startFrame_ = 0;
};

class SceneManager {
public:
    // Reads the build list from "Scenes/BuildSettings" ({"scenes": ["SplashScene", ...]}).
    static void LoadBuildSettings();
    static void SetBuildList(std::vector<std::string> names);
    static int SceneCount();
    static std::string SceneName(int index);
    // The active scene (-1 before the first load).
    static int ActiveIndex();
    static std::string ActiveName();

    // Replaces the scene at the end of this frame.
    static void LoadScene(int index);
    // Starts a background load.
    static std::shared_ptr<AsyncOperation> LoadSceneAsync(int index);
    // The build index a background load is bringing in, or -1 when none is under way (the
    // renderer reads the coming scene's pictures meanwhile).
    static int LoadingIndex();
    // Replaces the scene right now (boot, tests).
    static void LoadNow(int index);

    // Frame loop: advances background progress (frame start) and switches (frame end).
    static void BeginFrame();
    static void EndFrame();
    static void Reset();
};

}  // namespace engine
