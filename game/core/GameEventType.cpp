/*
 * Translates event values to their names and back through a single table indexed by the numeric
 * value. ToString reads the table by position, and GameEventTypeFromName searches it for equal
 * text, so both directions agree as long as the table follows the enum's order.
 */
#include "game/core/GameEventType.h"

#include <array>

namespace {
// Position is the value: "UpdateCoinTxt" sits at index 2 because the enum gives it 2. An event
// inserted in the enum needs its name at the same place here, or later events get wrong names.
// Extra names fail to compile, but too few leave null pointers at the end, which both functions
// would then read as strings.
constexpr std::array<const char*, GameEventTypeCount> kGameEventTypeNames = {
    "Null",
    "ShopItemBuyClick",
    "UpdateCoinTxt",
    "UpdateQuickBuyBtnUi",
    "UpdateEarnSpeedUi",
    "ShopPanelClosed",
    "UpdateDiamondUi",
    "OfflineThreeBtnClick",
    "OfflineGetBtnClick",
    "UpdateMultiUi",
    "UpdateMultiTimeUi",
    "MultiEarnBtnClick",
    "NewItemDoubleBtnClick",
    "NewItemNormalBtnClick",
    "ShootWinNextBtnClick",
    "ShootWinBackBtnClick",
    "ShootWinReplayBtnClick",
    "PlotsComplete",
    "KillEnemy",
    "ShootDefeatBackBtnClick",
    "ShootDefeatTipsBtnClick",
    "ShootDefeatReplayBtnClick",
    "OnFire",
    "EnemyRunOut",
    "ClosePlotsAndIniteMerge",
    "StartGameBtnClick",
    "DriveCar",
    "HideTarget",
    "ShootGameOver",
    "StageCameraTweenComplete",
    "ShowPhone",
    "HidePhone",
    "OpenCarDoor",
    "CloseCarDoor",
    "ShowQuickBuyGuide",
    "ShowMergeGuide",
    "ShowStartGameGuide",
    "HideQuickBuyGuide",
    "HideMergeGuide",
    "HideStartGameGuide",
    "AchieveGetRewardBtnClick",
    "UpdateBulletToHeadCount",
    "UpdateStageCompleteCount",
    "UpdateVideoAdsCount",
    "UpdateAllCoinsCount",
    "UpdateWeaponCount",
    "UpdateLoadGameCount",
    "UpdateAchieveSort",
    "ShowBin",
    "HideBin",
    "FreeWeaponBtnClick",
    "UpdateFreeWeaponTxt",
    "ShowTipsBtnClick",
    "OnCloseTipsBtnClick",
    "ShootGamePauseBtnClick",
    "PauseContinueBtnClick",
    "OnShootGameSkipBtnClick",
    "ShowWarning",
    "ShowBulletToHeadUi",
    "ShowSmoke",
    "ShowBloodEffect",
    "EnemyOpenFire",
    "AirconditionDrop",
    "SetHumanDeath",
    "EnableAnimator",
    "Stage10RightShoot",
    "Stage10LeftShoot",
    "AutoMergeBtnClick",
    "UpdateAutoMergeTimeUi",
    "StageSelectBtnClick",
    "ShowSelectStagePanelClick",
    "PlotToBeContinueBtn",
    "Stage15KillPolcie",
    "AddShootGameStep",
    "ShowInjuredImage",
    "UpdateCurrentItemImage",
    "ShowAchievePanel",
    "FixedGiftBox",
    "FreeUpBtnClick",
    "ShowDailyPanel",
    "PauseSound",
    "ResumeSound",
};
}  // namespace

std::string ToString(GameEventType type) {
    const auto index = static_cast<std::int32_t>(type);
    // The enum can hold any 32-bit integer, so both bounds are checked before indexing; 82 gives
    // "82" and -1 gives "-1".
    if (index < 0 || index >= GameEventTypeCount) {
        return std::to_string(index);
    }
    return kGameEventTypeNames[static_cast<std::size_t>(index)];
}

// The match is exact and case-sensitive. "Null" returns the value 0, not an empty result, while
// number text such as "82" from ToString finds nothing.
std::optional<GameEventType> GameEventTypeFromName(const std::string& name) {
    for (std::size_t i = 0; i < kGameEventTypeNames.size(); ++i) {
        if (name == kGameEventTypeNames[i]) {
            return static_cast<GameEventType>(i);
        }
    }
    return std::nullopt;
}
