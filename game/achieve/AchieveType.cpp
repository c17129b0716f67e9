/*
 * Converts ladder kinds to and from their names through one table; both directions use a name's
 * position as the enum value, so the table must keep the enum's order.
 */
#include "game/achieve/AchieveType.h"

#include <array>

namespace {
constexpr std::array<const char*, 7> kAchieveTypeNames = {"LoadGame", "StageComplete", "BulletToHead", "GetNewGun",
                                               "GetAllCoin", "VideoAds", "End"};
}  // namespace

std::string ToString(AchieveType type) {
    const auto index = static_cast<std::int32_t>(type);
    if (index < 0 || index >= static_cast<std::int32_t>(kAchieveTypeNames.size())) {
        // A value outside the table prints as its number, so 9 gives "9", which
        // AchieveTypeFromName does not read back.
        return std::to_string(index);
    }
    return kAchieveTypeNames[static_cast<std::size_t>(index)];
}

std::optional<AchieveType> AchieveTypeFromName(const std::string& name) {
    for (std::size_t i = 0; i < kAchieveTypeNames.size(); ++i) {
        if (name == kAchieveTypeNames[i]) {
            return static_cast<AchieveType>(i);
        }
    }
    return std::nullopt;
}
