#include "game/achieve/BulletToHeadAchieve.h"

#include "game/core/DataManager.h"

BulletToHeadAchieve BulletToHeadAchieve::FromJson(const nlohmann::json& json, engine::LoadContext& ctx,
                                                   const std::string& field) {
    BulletToHeadAchieve record;
    record.ReadObject(json, ctx, field);
    return record;
}

bool BulletToHeadAchieve::ReadField(const std::string& key, const nlohmann::json& value, engine::LoadContext& ctx,
                                    const std::string& path) {
    if (key == "TargetCount") {
        ReadTargets(value, TargetCount, ctx, path);
        return true;
    }
    return false;
}

int BulletToHeadAchieve::GetIndex() const { return SafeIndex(DataManager::AchieveBulletToHeadIndex()); }

bool BulletToHeadAchieve::IsFinished() const { return IsPast(GetIndex(), TargetCount.size()); }

double BulletToHeadAchieve::GetCurrentCount() const { return DataManager::BulletToHead(); }

double BulletToHeadAchieve::GetCurrentTarget() const {
    return IsFinished() ? 0.0 : TargetCount[static_cast<std::size_t>(GetIndex())];
}

void BulletToHeadAchieve::Advance() const {
    if (!IsFinished()) {
        DataManager::SetAchieveBulletToHeadIndex(NextIndex(GetIndex()));
    }
}
