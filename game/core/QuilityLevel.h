#pragma once
// The graphics quality setting. A mission scene renders at the level's number divided by 3
// times the first-launch screen size; the value's name is what the store keeps.
#include <cstdint>
#include <optional>
#include <string>

enum class QuilityLevel : std::int32_t {
    Fast = 1,
    Good = 2,
    Best = 3,
    End = 4,
};

// The value's name, e.g. "Good"; the number as text for a value outside the enumeration.
std::string ToString(QuilityLevel level);
// The value named exactly by text ("Fast", "Good", "Best", "End"), or none.
std::optional<QuilityLevel> QuilityLevelFromName(const std::string& name);
