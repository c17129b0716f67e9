/*
 * Converts tutorial steps to text and back through one shared table, so both directions use the
 * same names.
 */
#include "game/merge/MergeTutorType.h"

#include <array>
#include <utility>

namespace {
// A new enum value needs a row here and a higher MergeTutorTypeCount. A count above the number of
// rows would leave a null name, which EnumFromName must not compare with.
constexpr std::array<std::pair<MergeTutorType, const char*>, MergeTutorTypeCount> kMergeTutorTypeNames = {{
    {MergeTutorType::Null, "Null"},
    {MergeTutorType::QuickBuy, "QuickBuy"},
    {MergeTutorType::Merge, "Merge"},
    {MergeTutorType::StartGame, "StartGame"},
}};
}  // namespace

std::string ToString(MergeTutorType type) {
    for (const auto& [value, name] : kMergeTutorTypeNames) {
        if (value == type) {
            return name;
        }
    }
    // Reached when no row matches: a value of 7 becomes "7", which EnumFromName does not read
    // back.
    return std::to_string(static_cast<std::int32_t>(type));
}

bool EnumFromName(const std::string& name, MergeTutorType& out) {
    for (const auto& [value, valueName] : kMergeTutorTypeNames) {
        if (name == valueName) {
            out = value;
            return true;
        }
    }
    return false;
}
