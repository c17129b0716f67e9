#include "game/ui/UIPanelType.h"

#include <array>

namespace {
constexpr std::array<const char*, UIPanelTypeCount> kNames = {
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
    if (index < 0 || index >= UIPanelTypeCount) {
        return std::to_string(index);
    }
    return kNames[static_cast<std::size_t>(index)];
}

std::optional<UIPanelType> UIPanelTypeFromName(const std::string& name) {
    for (std::size_t i = 0; i < kNames.size(); ++i) {
        if (name == kNames[i]) {
            return static_cast<UIPanelType>(i);
        }
    }
    return std::nullopt;
}
