#pragma once
// The panels of the game, one value per screen template in the panel path table.
#include <cstdint>
#include <optional>
#include <string>

enum class UIPanelType : std::int32_t {
    MergePanel = 0,
    ShopPanel = 1,
    OfflinePanel = 2,
    NewItemPanel = 3,
    PlotPanel = 4,
    InforPanel = 5,
    ShootWinPanel = 6,
    ShootDefeatPanel = 7,
    ShootTipsPanel = 8,
    MergeTutorPanel = 9,
    MultiSpeedPanel = 10,
    OptionPanel = 11,
    ShootGamePanel = 12,
    ShootGamePausePanel = 13,
    SelectStagePanel = 14,
    AchievePanel = 15,
    FreeWeaponPanel = 16,
    WeaponFreeUpPanel = 17,
    DailyPackagePanel = 18,
};

constexpr int UIPanelTypeCount = 19;

// The value's name, e.g. "ShopPanel".
std::string ToString(UIPanelType type);
// The value named exactly by text, or none.
std::optional<UIPanelType> UIPanelTypeFromName(const std::string& name);
