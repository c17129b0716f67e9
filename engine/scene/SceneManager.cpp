/*
 * Switches between scenes by build index. LoadScene and LoadSceneAsync only record a request in
 * one shared state; EndFrame carries it out through LoadNow, which tears down the old scene's
 * roots before building the new ones. BeginFrame advances a background load one progress step per
 * call, but the scene file is read and built in one go at the switch. The build list has to be set
 * before an index is accepted.
 */
#include "engine/scene/SceneManager.h"

#include "engine/resources/AssetError.h"
#include "engine/resources/Resources.h"
#include "engine/scene/Prefab.h"
#include "engine/scene/World.h"
#include "engine/time/Time.h"

namespace engine {

namespace {
struct SceneState {
    std::vector<std::string> names;
    int active = -1;
    int pendingIndex = -1;  // load at once at the end of the frame
    int asyncIndex = -1;
    std::shared_ptr<AsyncOperation> async;
};
SceneState& Scenes() {
    static SceneState s;
    return s;
}
constexpr float kProgressSteps[] = {0.3f, 0.6f, 0.9f};
}  // namespace

void SceneManager::LoadBuildSettings() {
    const std::string file = "Scenes/BuildSettings";
    const auto json = Resources::LoadJson(file);
    if (!json->is_object() || !json->contains("scenes") || !json->at("scenes").is_array()) {
        throw AssetError(Resources::DisplayName(file), "scenes", "expected a list of scene names");
    }
    std::vector<std::string> names;
    for (size_t i = 0; i < json->at("scenes").size(); ++i) {
        const auto& n = json->at("scenes")[i];
        if (!n.is_string()) {
            throw AssetError(Resources::DisplayName(file), "scenes[" + std::to_string(i) + "]", "expected a scene name");
        }
        names.push_back(n.get<std::string>());
    }
    SetBuildList(std::move(names));
}

void SceneManager::SetBuildList(std::vector<std::string> names) { Scenes().names = std::move(names); }

int SceneManager::SceneCount() { return static_cast<int>(Scenes().names.size()); }

std::string SceneManager::SceneName(int index) {
    return (index >= 0 && index < SceneCount()) ? Scenes().names[static_cast<size_t>(index)] : std::string();
}

int SceneManager::ActiveIndex() { return Scenes().active; }

std::string SceneManager::ActiveName() { return SceneName(Scenes().active); }

namespace {
void CheckIndex(int index) {
    if (index < 0 || index >= SceneManager::SceneCount()) {
        throw AssetError("Scenes/BuildSettings.json", "scenes", "no scene with build index " + std::to_string(index));
    }
}
}  // namespace

void SceneManager::LoadScene(int index) {
    CheckIndex(index);
    Scenes().pendingIndex = index;
}

std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(int index) {
    CheckIndex(index);
    auto op = std::make_shared<AsyncOperation>();
    op->startFrame_ = Time::FrameCount();
    Scenes().async = op;
    Scenes().asyncIndex = index;
    return op;
}

int SceneManager::LoadingIndex() { return Scenes().async ? Scenes().asyncIndex : -1; }

void SceneManager::LoadNow(int index) {
    CheckIndex(index);
    World::Get().UnloadScene();
    // Hooks that run during the teardown above still see the old active index; code that runs
    // while the new scene is built sees the new one.
    Scenes().active = index;
    Prefab::BuildScene("Scenes/" + SceneName(index));
}

void SceneManager::BeginFrame() {
    SceneState& s = Scenes();
    // steps_ counts the values already reported. A load started in frame 10 shows 0.3 in frame 11,
    // 0.6 in 12 and 0.9 in 13, then stays there.
    if (s.async && s.async->steps_ < 3 && Time::FrameCount() > s.async->startFrame_) {
        s.async->progress_ = kProgressSteps[s.async->steps_++];
    }
}

void SceneManager::EndFrame() {
    SceneState& s = Scenes();
    if (s.pendingIndex >= 0) {
        const int index = s.pendingIndex;
        // Cleared before the load, so a LoadScene called by a closing hook of the old scene is
        // kept for a later EndFrame.
        s.pendingIndex = -1;
        s.async.reset();
        LoadNow(index);
        return;
    }
    if (s.async && s.async->steps_ >= 3 && s.async->allow_) {
        // This copy keeps the operation alive after the reset, so callers holding it see progress
        // 1 and done once the new scene is built.
        auto op = s.async;
        const int index = s.asyncIndex;
        s.async.reset();
        LoadNow(index);
        op->progress_ = 1.0f;
        op->done_ = true;
    }
}

void SceneManager::Reset() {
    // Only the build list survives a reset; the active index returns to -1 and requested loads are
    // dropped.
    auto names = Scenes().names;
    Scenes() = SceneState{};
    Scenes().names = names;
}

}  // namespace engine
