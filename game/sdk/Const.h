#pragma once
// The placement names that reward buttons pass with their rewarded-video requests. Each value
// is its field's name; the ad network reports and reports on these names.
#include <string>

class Const {
public:
    static inline const std::string DailyDiamond = "DailyDiamond";
    static inline const std::string GiftBox = "GiftBox";
    static inline const std::string AutoMerge = "AutoMerge";
    static inline const std::string Offline = "Offline";
    static inline const std::string MultiSpeed = "MultiSpeed";
    static inline const std::string NewWeaponDoubleDiamond = "NewWeaponDoubleDiamond";
    static inline const std::string UpgradeWeaponLevel = "UpgradeWeaponLevel";
    static inline const std::string GameTips = "GameTips";
    static inline const std::string SkipStage = "SkipStage";
    static inline const std::string DoubleMissionReward = "DoubleMissionReward";
};
