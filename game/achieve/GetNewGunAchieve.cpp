/*
 * Runs the weapon ladder from two parallel lists, where one stored position selects both the level
 * and the number wanted. Loading checks that the lists pair up, and the getters test for the end
 * before they index either list.
 */
#include "game/achieve/GetNewGunAchieve.h"

#include "engine/scene/LoadContext.h"
#include "game/core/DataManager.h"

GetNewGunAchieve GetNewGunAchieve::FromJson(const nlohmann::json& json, engine::LoadContext& ctx,
                                            const std::string& field) {
    GetNewGunAchieve record;
    record.ReadObject(json, ctx, field);
    return record;
}

bool GetNewGunAchieve::ReadField(const std::string& key, const nlohmann::json& value, engine::LoadContext& ctx,
                                 const std::string& path) {
    if (key == "GunLevel") {
        ReadTargets(value, GunLevel, ctx, path);
        return true;
    }
    if (key == "TargetCount") {
        ReadTargets(value, TargetCount, ctx, path);
        return true;
    }
    return false;
}

void GetNewGunAchieve::Validate(engine::LoadContext& ctx, const std::string& field) const {
    AchieveBaseData::Validate(ctx, field);
    // Each rung reads both lists at the same position, so three targets with two levels would
    // leave the third rung without a level.
    if (GunLevel.size() != TargetCount.size()) {
        ctx.Fail(field + ".GunLevel", "needs one level per target (" + std::to_string(TargetCount.size()) + ")");
    }
}

int GetNewGunAchieve::GetCurrentGunLevel() const {
    return IsFinished() ? 0 : GunLevel[static_cast<std::size_t>(GetIndex())];
}

int GetNewGunAchieve::GetIndex() const { return SafeIndex(DataManager::AchieveWeaponCountIndex()); }

bool GetNewGunAchieve::IsFinished() const {
    // Passing the end of either list finishes the ladder, so both lookups stay in range even for a
    // record whose lists differ in length.
    return IsPast(GetIndex(), TargetCount.size()) || IsPast(GetIndex(), GunLevel.size());
}

double GetNewGunAchieve::GetCurrentCount() const {
    // The finished test keeps the placeholder level 0 from being looked up as a real weapon level.
    return IsFinished() ? 0.0 : DataManager::GetWeaponCount(GetCurrentGunLevel());
}

double GetNewGunAchieve::GetCurrentTarget() const {
    return IsFinished() ? 0.0 : TargetCount[static_cast<std::size_t>(GetIndex())];
}

void GetNewGunAchieve::Advance() const {
    if (!IsFinished()) {
        DataManager::SetAchieveWeaponCountIndex(NextIndex(GetIndex()));
    }
}
