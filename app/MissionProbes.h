#pragma once
// What scripts read from the mission scene: the camera's aim, the scope's state, the mission's
// progress, the targets and what the fire ray would hit; and where a 3D object lies on the
// screen. Outside the mission scene the mission readings are "(none)". Reading never changes
// the game: nothing here writes to the store or moves anything.
#include <string>
#include <vector>

#include <glm/vec2.hpp>

namespace engine {
class GameObject;
}

class MissionProbes {
public:
    // "PITCH YAW FOV" of the main camera, two decimals each, or "(none)".
    static std::string Camera();
    // The sniper controller's state ("armed"), or "(none)".
    static std::string Scope();
    // "KILLS ENEMYCOUNT STATE", or "(none)".
    static std::string Mission();
    // The count, then one "target NAME KIND ACTIVE ACTION SHOTS" line per target; the count
    // alone is "(none)" outside the mission scene.
    static std::vector<std::string> Targets();
    // "T/C", "T", "C" or "(nothing)" for the fire ray now, or "(none)".
    static std::string Aim();

    // The screen point of a scene object without a UI rectangle: the centre of its first
    // collider (its own or a descendant's), else its position, projected by the main camera.
    // False when it lies behind the near plane or outside the render size.
    static bool ProjectObject(const engine::GameObject* object, glm::vec2& point);
    // The scope is armed and a shot fired now would hit a collider of target or of one of its
    // descendants.
    static bool AimHolds(const engine::GameObject* target);
    // Whether the scope is zooming or armed (a "hold until aim" may go on).
    static bool ScopeAiming();

    // A value with two decimals, never "-0.00".
    static std::string TwoDecimals(float value);
};
