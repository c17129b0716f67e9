#pragma once
// The direction of a MoveActionBySpeed step's arrival test: Samller arrives when the tested
// coordinate is at most the threshold, Greater when it is at least the threshold.
#include <cstdint>
#include <string>

enum class ArriveJudge : std::int32_t {
    Samller = 0,
    Greater = 1,
};

// The number of values.
constexpr int ArriveJudgeCount = 2;

// Reads a value from its name in data files ("Samller", "Greater"); false for any other text.
bool EnumFromName(const std::string& name, ArriveJudge& out);
