#pragma once
// The achievement data: one ladder record of each kind, authored outside the code and read-only
// at run time. It answers which record belongs to a kind and whether any ladder has a rung the
// player can claim now (the merge screen's reminder badge and the panel's collect-all button).
#include <string>

#include <nlohmann/json.hpp>

#include "game/achieve/BulletToHeadAchieve.h"
#include "game/achieve/GetAllCoinAchieve.h"
#include "game/achieve/GetNewGunAchieve.h"
#include "game/achieve/LoadGameAchieve.h"
#include "game/achieve/StageCompleteAchieve.h"
#include "game/achieve/VideoAdsAchieve.h"

class AchieveDatas {
public:
    // The resource the game's achievement data is read from.
    static constexpr const char* ResourcePath = "Config/AchieveDatas";

    LoadGameAchieve loadGameAchieve;
    StageCompleteAchieve stageCompleteAchieve;
    BulletToHeadAchieve bulletToHeadAchieve;
    GetNewGunAchieve getNewGunAchieve;
    GetAllCoinAchieve getAllCoinAchieve;
    VideoAdsAchieve videoAdsAchieve;

    // Reads {"loadGameAchieve": {...}, ...}; throws engine::AssetError naming file and field
    // (e.g. "getNewGunAchieve.GunLevel") when a record is missing or malformed.
    static AchieveDatas FromJson(const nlohmann::json& json, const std::string& file);

    // The record of a ladder kind; null for End or any value outside the six kinds.
    const AchieveBaseData* GetData(AchieveType type) const;
    // True when some ladder's current rung is met, checking head shots, coins, weapons, logins,
    // missions and videos in that order; finished ladders never count.
    bool HasDataAchieve() const;
};
