#pragma once
// What kind of prop a person walked into; an Obstacle switches the person to its
// obstacle-collision action.
#include <cstdint>
#include <string>

enum class PropType : std::int32_t {
    Obstacle = 0,
};

// The number of values.
constexpr int PropTypeCount = 1;

// Reads a value from its name in data files ("Obstacle"); false for any other text.
bool EnumFromName(const std::string& name, PropType& out);
