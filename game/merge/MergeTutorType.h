#pragma once
// The step of the first-run merge tutorial: none yet, buy a weapon with quick buy, merge two
// weapons, start the first board mission.
#include <cstdint>
#include <string>

enum class MergeTutorType : std::int32_t {
    Null = 0,
    QuickBuy = 1,
    Merge = 2,
    StartGame = 3,
};

// The number of values.
constexpr int MergeTutorTypeCount = 4;

// The value's name, e.g. "QuickBuy"; the number as text for a value outside the table.
std::string ToString(MergeTutorType type);
// Reads a value by its exact name; false (out untouched) for any other text.
bool EnumFromName(const std::string& name, MergeTutorType& out);
