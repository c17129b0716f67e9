#pragma once
// Every event of the game's message bus, with its argument list in the comment. The value 0
// (Null) stands for "no event" wherever an event is configured in data.
#include <cstdint>
#include <optional>
#include <string>

enum class GameEventType : std::int32_t {
    Null = 0,  // —
    ShopItemBuyClick = 1,  // int level
    UpdateCoinTxt = 2,  // —
    UpdateQuickBuyBtnUi = 3,  // int level, string price text
    UpdateEarnSpeedUi = 4,  // string earn-speed text
    ShopPanelClosed = 5,  // —
    UpdateDiamondUi = 6,  // —
    OfflineThreeBtnClick = 7,  // —
    OfflineGetBtnClick = 8,  // —
    UpdateMultiUi = 9,  // bool boost active
    UpdateMultiTimeUi = 10,  // float seconds left
    MultiEarnBtnClick = 11,  // —
    NewItemDoubleBtnClick = 12,  // —
    NewItemNormalBtnClick = 13,  // —
    ShootWinNextBtnClick = 14,  // —
    ShootWinBackBtnClick = 15,  // —
    ShootWinReplayBtnClick = 16,  // —
    PlotsComplete = 17,  // —
    KillEnemy = 18,  // scene object (target)
    ShootDefeatBackBtnClick = 19,  // —
    ShootDefeatTipsBtnClick = 20,  // —
    ShootDefeatReplayBtnClick = 21,  // —
    OnFire = 22,  // —
    EnemyRunOut = 23,  // scene object (target)
    ClosePlotsAndIniteMerge = 24,  // —
    StartGameBtnClick = 25,  // —
    DriveCar = 26,  // scene object
    HideTarget = 27,  // scene object
    ShootGameOver = 28,  // —
    StageCameraTweenComplete = 29,  // —
    ShowPhone = 30,  // scene object
    HidePhone = 31,  // scene object
    OpenCarDoor = 32,  // scene object
    CloseCarDoor = 33,  // scene object
    ShowQuickBuyGuide = 34,  // image widget (guide target)
    ShowMergeGuide = 35,  // image widget (guide target)
    ShowStartGameGuide = 36,  // image widget (guide target)
    HideQuickBuyGuide = 37,  // —
    HideMergeGuide = 38,  // —
    HideStartGameGuide = 39,  // —
    AchieveGetRewardBtnClick = 40,  // `AchieveType` type, scene object (the row), int index
    UpdateBulletToHeadCount = 41,  // —
    UpdateStageCompleteCount = 42,  // —
    UpdateVideoAdsCount = 43,  // —
    UpdateAllCoinsCount = 44,  // —
    UpdateWeaponCount = 45,  // int level
    UpdateLoadGameCount = 46,  // —
    UpdateAchieveSort = 47,  // —
    ShowBin = 48,  // string sell-price text
    HideBin = 49,  // —
    FreeWeaponBtnClick = 50,  // —
    UpdateFreeWeaponTxt = 51,  // —
    ShowTipsBtnClick = 52,  // —
    OnCloseTipsBtnClick = 53,  // —
    ShootGamePauseBtnClick = 54,  // —
    PauseContinueBtnClick = 55,  // —
    OnShootGameSkipBtnClick = 56,  // —
    ShowWarning = 57,  // string text
    ShowBulletToHeadUi = 58,  // —
    ShowSmoke = 59,  // scene object
    ShowBloodEffect = 60,  // scene object (target)
    EnemyOpenFire = 61,  // scene object
    AirconditionDrop = 62,  // scene object
    SetHumanDeath = 63,  // scene object
    EnableAnimator = 64,  // scene object
    Stage10RightShoot = 65,  // scene object
    Stage10LeftShoot = 66,  // scene object
    AutoMergeBtnClick = 67,  // —
    UpdateAutoMergeTimeUi = 68,  // —
    StageSelectBtnClick = 69,  // int stage
    ShowSelectStagePanelClick = 70,  // —
    PlotToBeContinueBtn = 71,  // —
    Stage15KillPolcie = 72,  // scene object
    AddShootGameStep = 73,  // scene object
    ShowInjuredImage = 74,  // scene object
    UpdateCurrentItemImage = 75,  // picture of the best weapon
    ShowAchievePanel = 76,  // —
    FixedGiftBox = 77,  // —
    FreeUpBtnClick = 78,  // —
    ShowDailyPanel = 79,  // —
    PauseSound = 80,  // —
    ResumeSound = 81,  // —
};

// The number of values (Null included).
constexpr int GameEventTypeCount = 82;

// The value's name, e.g. "UpdateCoinTxt"; the number as text for a value outside the table.
std::string ToString(GameEventType type);
// The value named by text, or none.
std::optional<GameEventType> GameEventTypeFromName(const std::string& name);
