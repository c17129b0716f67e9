/*
 * Converts quality levels to and from text through one table, so both directions agree on the
 * names.
 */
#include "game/core/QuilityLevel.h"

#include <array>
#include <utility>

namespace {
constexpr std::array<std::pair<QuilityLevel, const char*>, 4> kQuilityLevelNames = {{
    {QuilityLevel::Fast, "Fast"},
    {QuilityLevel::Good, "Good"},
    {QuilityLevel::Best, "Best"},
    {QuilityLevel::End, "End"},
}};
}  // namespace

std::string ToString(QuilityLevel level) {
    for (const auto& [value, name] : kQuilityLevelNames) {
        if (value == level) {
            return name;
        }
    }
    // A value of 7 gives "7", which QuilityLevelFromName does not accept, so such text does not
    // convert back.
    return std::to_string(static_cast<std::int32_t>(level));
}

std::optional<QuilityLevel> QuilityLevelFromName(const std::string& name) {
    for (const auto& [value, valueName] : kQuilityLevelNames) {
        if (name == valueName) {
            return value;
        }
    }
    return std::nullopt;
}
