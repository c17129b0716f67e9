#pragma once
// Finds the object a script names. A bare name is the first object of that name in
// depth-first order over the active scene and then the kept-alive objects; a path "A/B/C" is
// the first object named C that lies somewhere below an object B that lies somewhere below an
// object A; "NAME#K" (bare or as a path's last element) is the K-th match, from 1.
#include <string>

#include <glm/vec2.hpp>

namespace engine {
class GameObject;
}

class ScriptTargets {
public:
    // The object, or null when nothing matches. activeOnly skips inactive objects and
    // everything below them (pointer commands); otherwise inactive ones count too.
    static engine::GameObject* Resolve(const std::string& target, bool activeOnly);
    // Where a pointer command aims at an object, in render pixels: the centre of its UI
    // rectangle, or else its collider's centre as the main camera sees it; false when off screen.
    static bool ScreenPointOf(engine::GameObject* object, glm::vec2& point);
    // False when the text cannot be a target at all (empty elements, a bad "#K").
    static bool WellFormed(const std::string& target);
};
