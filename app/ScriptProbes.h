#pragma once
// What scripts read from (and set in) the game's systems: the panel stack, the board, the
// sound pool, widget texts and screen points, the simulated ads and analytics, screenshots.
// Kept apart from the runner so the runner only parses and formats.
#include <string>
#include <vector>

#include <glm/vec2.hpp>

namespace engine {
class GameObject;
}

class ScriptProbes {
public:
    // The shortest text that reads back as the same 32-bit float ("1.5", "180", "-1", "0").
    static std::string FormatFloat(float value);
    // "MergePanel ShopPanel" bottom to top, or "(none)".
    static std::string Panels();
    // The board's levels in cell order, or "(none)" outside the merge scene.
    static std::string Cells();
    // SoundType names now playing in pool order, or "(none)".
    static std::string Sounds();
    // The text of the Text widget on an object or its first descendant with one.
    static std::string Text(engine::GameObject* object);
    // The centre of a UI object's rectangle in screen pixels (bottom-left origin); false for an
    // object without one (scene objects are projected by MissionProbes).
    static bool ScreenPoint(engine::GameObject* object, glm::vec2& point);
    // "NAME KEY=VALUE ..." per analytics event of this run.
    static std::vector<std::string> Analytics();
    static void SetAdReady(bool ready);
    // "full", "close" or "error".
    static void SetAdNext(const std::string& ending);
    // Writes the current frame as PNG; false with a problem when it cannot.
    static bool Screenshot(const std::string& file, std::string& problem);
};
