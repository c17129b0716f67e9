/*
 * Turns the state of the running game into plain text for scripts, and passes a few script
 * settings the other way to the simulated ad service. The functions here keep no state of their
 * own: each call goes to the live managers, scene or window, so an answer holds for the moment of
 * the call. Lists are joined with single spaces and an empty one reads "(none)", which lets a
 * script compare a whole list as one value. Problems come back as a script error, a false result
 * or a message, depending on the function.
 */
#include "app/ScriptProbes.h"

#include <algorithm>
#include <array>
#include <charconv>

#include "app/ScriptRunner.h"
#include "engine/platform/GameWindow.h"
#include "engine/platform/ads/OrvaneSdk.h"
#include "game/audio/SoundManager.h"
#include "game/merge/MergeGameManager.h"
#include "game/merge/screens/NodeGridComponent.h"
#include "engine/render/Renderer.h"
#include "engine/render/Screenshot.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/ui/UIManager.h"

// Without a precision argument, to_chars picks the shortest digits that read back as the same
// float. It writes no terminating zero, so the string is built from the start and end pointers.
std::string ScriptProbes::FormatFloat(float value) {
    char buffer[64];
    auto [ptr, ec] = std::to_chars(buffer, buffer + sizeof(buffer), value);
    return ec == std::errc() ? std::string(buffer, ptr) : std::string("0");
}

std::string ScriptProbes::Panels() {
    std::string line;
    for (const UIPanelType type : UIManager::Instance()->StackTypes()) {
        line += (line.empty() ? "" : " ") + ToString(type);
    }
    return line.empty() ? "(none)" : line;
}

std::string ScriptProbes::Cells() {
    MergeGameManager* manager = MergeGameManager::Instance();
    if (manager == nullptr) {
        return "(none)";
    }
    std::vector<NodeGridComponent*> cells;
    // Entries whose handle gives null are skipped, so the levels close up and a position in the
    // output is not always an index into _nodeGrids.
    for (const auto& cell : manager->_nodeGrids) {
        if (NodeGridComponent* grid = cell.Get()) {
            cells.push_back(grid);
        }
    }
    if (cells.empty()) {
        // Before the board starts: the scene's cells in their layout order, all still empty.
        for (const auto& root : engine::World::Get().SceneRoots()) {
            const auto found = root->GetComponentsInChildren<NodeGridComponent>();
            cells.insert(cells.end(), found.begin(), found.end());
        }
        // The sort is stable because cells under different parents can share a sibling index;
        // those keep the order in which the scene walk found them.
        std::stable_sort(cells.begin(), cells.end(), [](NodeGridComponent* a, NodeGridComponent* b) {
            return a->GetGameObject()->GetSiblingIndex() < b->GetGameObject()->GetSiblingIndex();
        });
    }
    std::string line;
    for (const NodeGridComponent* cell : cells) {
        line += (line.empty() ? "" : " ") + std::to_string(cell->Level());
    }
    return line.empty() ? "(none)" : line;
}

std::string ScriptProbes::Sounds() {
    SoundManager* manager = SoundManager::Instance();
    if (manager == nullptr) {
        return "(none)";
    }
    std::string line;
    for (const SoundType type : manager->PlayingSoundTypes()) {
        line += (line.empty() ? "" : " ") + ToString(type);
    }
    return line.empty() ? "(none)" : line;
}

std::string ScriptProbes::Text(engine::GameObject* object) {
    const engine::Text* text = object ? object->GetComponentInChildren<engine::Text>(true) : nullptr;
    if (text == nullptr) {
        throw ScriptRunner::ScriptError{"'" + (object ? object->Name() : std::string()) + "' has no text widget"};
    }
    return text->GetText();
}

bool ScriptProbes::ScreenPoint(engine::GameObject* object, glm::vec2& point) {
    if (object == nullptr) {
        return false;
    }
    if (auto* rect = dynamic_cast<engine::RectTransform*>(object->GetTransform())) {
        std::array<glm::vec3, 4> corners;
        rect->GetWorldCorners(corners);
        // Corners 0 and 2 are opposite, so their average is the centre: (100, 40) and (300, 120)
        // give (200, 80).
        point = {(corners[0].x + corners[2].x) * 0.5f, (corners[0].y + corners[2].y) * 0.5f};
        return true;
    }
    return false;
}

std::vector<std::string> ScriptProbes::Analytics() {
    std::vector<std::string> lines;
    for (const auto& event : engine::OrvaneSdk::getInstance().analyticsThisRun()) {
        lines.push_back(event.Describe());
    }
    return lines;
}

void ScriptProbes::SetAdReady(bool ready) { engine::OrvaneSdk::getInstance().setReady(ready); }

void ScriptProbes::SetAdNext(const std::string& ending) {
    using engine::VideoEnd;
    // Any word other than "full" or "close" ends up as Error, so the caller has to check the
    // spelling first, as the runner's ad command does.
    engine::OrvaneSdk::getInstance().setNextVideoEnd(ending == "full" ? VideoEnd::Full
                                                     : ending == "close" ? VideoEnd::Close
                                                                         : VideoEnd::Error);
}

bool ScriptProbes::Screenshot(const std::string& file, std::string& problem) {
    engine::GameWindow* window = engine::GameWindow::Current();
    if (window == nullptr) {
        problem = "screenshot needs a window (this run is headless)";
        return false;
    }
    // A script may ask for a picture before it has run a frame, when the renderer has nothing to
    // save yet, so one is drawn first.
    if (!window->GetRenderer().HasFrame()) {
        window->DrawAndPresent();  // before the first frame: the scene as it stands
    }
    return engine::Screenshot::Save(window->GetRenderer(), file, problem);
}
