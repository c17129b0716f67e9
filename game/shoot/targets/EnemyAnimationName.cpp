/*
 * Converts animator parameter names between the enum and text through one table. Both directions
 * use the position in that table as the enum value, so its order must match the enum.
 */
#include "game/shoot/targets/EnemyAnimationName.h"

#include <array>

namespace {
// Index 3 holds "SitPose" because SitPose is 3. A name left out at the end would leave a null
// pointer in the array.
constexpr std::array<const char*, 10> kEnemyAnimationNameNames = {"Injured", "Walk", "Idle", "SitPose", "Death",
                                                "Run", "AfraidRun", "Call", "Fire", "Null"};
}  // namespace

std::string ToString(EnemyAnimationName name) {
    const auto index = static_cast<std::int32_t>(name);
    if (index < 0 || index >= static_cast<std::int32_t>(kEnemyAnimationNameNames.size())) {
        // A value outside the table becomes its number, so 12 gives "12".
        return std::to_string(index);
    }
    return kEnemyAnimationNameNames[static_cast<std::size_t>(index)];
}

bool EnumFromName(const std::string& name, EnemyAnimationName& out) {
    for (std::size_t i = 0; i < kEnemyAnimationNameNames.size(); ++i) {
        if (name == kEnemyAnimationNameNames[i]) {
            // "Null" matches like the other names; case matters.
            out = static_cast<EnemyAnimationName>(i);
            return true;
        }
    }
    return false;
}
