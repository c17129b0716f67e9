#pragma once
// Which coordinate of the owner's local position a MoveActionBySpeed step tests.
#include <cstdint>
#include <string>

enum class ArriveAxis : std::int32_t {
    X = 0,
    Y = 1,
    Z = 2,
};

// The number of values.
constexpr int ArriveAxisCount = 3;

// Reads a value from its name in data files ("X", "Y", "Z"); false for any other text.
bool EnumFromName(const std::string& name, ArriveAxis& out);
