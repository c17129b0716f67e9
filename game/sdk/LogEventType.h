#pragma once
// The key of the "StageEvent" analytics event: whether a mission was passed or lost.
#include <string>

enum class LogEventType {
    StagePass = 0,
    StageLose = 1,
};

// The value's name ("StagePass"); a value out of range gives its number.
std::string ToString(LogEventType type);
