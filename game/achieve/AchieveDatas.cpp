/*
 * Builds the six ladder records from one JSON object and answers questions across them. FromJson
 * first refuses unknown keys, then reads each record through its own type's FromJson with one
 * shared context that carries the file name. GetData maps a kind to its record, and HasDataAchieve
 * walks the kinds through it.
 */
#include "game/achieve/AchieveDatas.h"

#include <algorithm>
#include <array>

#include "engine/scene/LoadContext.h"

namespace {

// The kinds in the order the readiness check looks at them.
constexpr std::array<AchieveType, 6> kReadinessOrder = {AchieveType::BulletToHead, AchieveType::GetAllCoin,
                                                        AchieveType::GetNewGun,    AchieveType::LoadGame,
                                                        AchieveType::StageComplete, AchieveType::VideoAds};

// Reads one record field of the asset with the record type's own reader.
template <typename Record>
void ReadRecord(const nlohmann::json& json, const char* key, Record& out, engine::LoadContext& ctx) {
    // The code relies on Fail not returning, since a missing key would leave an end iterator to be
    // dereferenced below.
    const auto it = json.find(key);
    if (it == json.end()) {
        ctx.Fail(key, "missing");
    }
    out = Record::FromJson(*it, ctx, key);
}

}  // namespace

AchieveDatas AchieveDatas::FromJson(const nlohmann::json& json, const std::string& file) {
    engine::LoadContext ctx;
    ctx.file = file;
    if (!json.is_object()) {
        ctx.Fail("", "expected an object with the six achievement ladders");
    }
    // The positions matter: the reads below pick keys by index, so a reordered list would feed a
    // record the wrong JSON.
    static constexpr std::array<const char*, 6> kKeys = {"loadGameAchieve",  "stageCompleteAchieve",
                                                         "bulletToHeadAchieve", "getNewGunAchieve",
                                                         "getAllCoinAchieve", "videoAdsAchieve"};
    // Runs before the reads, so a misspelt key is reported as unknown rather than as a missing
    // record.
    for (const auto& [key, value] : json.items()) {
        if (std::find(kKeys.begin(), kKeys.end(), key) == kKeys.end()) {
            ctx.Fail(key, "unknown field");
        }
    }
    AchieveDatas datas;
    ReadRecord(json, kKeys[0], datas.loadGameAchieve, ctx);
    ReadRecord(json, kKeys[1], datas.stageCompleteAchieve, ctx);
    ReadRecord(json, kKeys[2], datas.bulletToHeadAchieve, ctx);
    ReadRecord(json, kKeys[3], datas.getNewGunAchieve, ctx);
    ReadRecord(json, kKeys[4], datas.getAllCoinAchieve, ctx);
    ReadRecord(json, kKeys[5], datas.videoAdsAchieve, ctx);
    return datas;
}

// The pointer leads into this object, so it must not be used after the object is gone.
const AchieveBaseData* AchieveDatas::GetData(AchieveType type) const {
    switch (type) {
        case AchieveType::LoadGame:
            return &loadGameAchieve;
        case AchieveType::StageComplete:
            return &stageCompleteAchieve;
        case AchieveType::BulletToHead:
            return &bulletToHeadAchieve;
        case AchieveType::GetNewGun:
            return &getNewGunAchieve;
        case AchieveType::GetAllCoin:
            return &getAllCoinAchieve;
        case AchieveType::VideoAds:
            return &videoAdsAchieve;
        default:
            return nullptr;
    }
}

bool AchieveDatas::HasDataAchieve() const {
    for (const AchieveType type : kReadinessOrder) {
        // No null test is needed because each kind in kReadinessOrder has its own case in GetData.
        if (GetData(type)->IsMet()) {
            return true;
        }
    }
    return false;
}
