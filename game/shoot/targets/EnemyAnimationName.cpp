#include "game/shoot/targets/EnemyAnimationName.h"

#include <array>

std::string ToString(EnemyAnimationName name) {
    static constexpr std::array<const char*, 10> kNames = {"Injured", "Walk", "Idle", "SitPose", "Death",
                                                           "Run", "AfraidRun", "Call", "Fire", "Null"};
    const auto index = static_cast<std::int32_t>(name);
    if (index < 0 || index >= static_cast<std::int32_t>(kNames.size())) {
        return std::to_string(index);
    }
    return kNames[static_cast<std::size_t>(index)];
}
