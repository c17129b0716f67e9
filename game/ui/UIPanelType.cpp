/*
 * Converts panel types to their names and back through one array indexed by the enum's value.
 */
#include "game/ui/UIPanelType.h"

#include <array>

namespace {
// In the enum's order. A new value needs its name at the same place and UIPanelTypeCount raised; a
// missing name would leave a null pointer at the end.
constexpr std::array<const char*, UIPanelTypeCount> kUIPanelTypeNames = {
    "MergePanel",
    "ShopPanel",
    "OfflinePanel",
    "NewItemPanel",
    "PlotPanel",
    "InforPanel",
    "ShootWinPanel",
    "ShootDefeatPanel",
    "ShootTipsPanel",
    "MergeTutorPanel",
    "MultiSpeedPanel",
    "OptionPanel",
    "ShootGamePanel",
    "ShootGamePausePanel",
    "SelectStagePanel",
    "AchievePanel",
    "FreeWeaponPanel",
    "WeaponFreeUpPanel",
    "DailyPackagePanel",
};
}  // namespace

std::string ToString(UIPanelType type) {
    const auto index = static_cast<std::int32_t>(type);
    // A value outside the enum gives its number as text, such as "25".
    if (index < 0 || index >= UIPanelTypeCount) {
        return std::to_string(index);
    }
    return kUIPanelTypeNames[static_cast<std::size_t>(index)];
}

std::optional<UIPanelType> UIPanelTypeFromName(const std::string& name) {
    for (std::size_t i = 0; i < kUIPanelTypeNames.size(); ++i) {
        if (name == kUIPanelTypeNames[i]) {
            return static_cast<UIPanelType>(i);
        }
    }
    return std::nullopt;
}
