#pragma once
// One argument of an event raised at run time, for instance by an automation script: the value
// of one of the types the game's events carry.
#include <string>
#include <variant>

#include "game/achieve/AchieveType.h"

namespace engine {
class Image;
class Sprite;
class GameObject;
class Transform;
}  // namespace engine

using EventArg = std::variant<int, float, bool, std::string, AchieveType, engine::Transform*, engine::Image*,
                              engine::Sprite*, engine::GameObject*>;
