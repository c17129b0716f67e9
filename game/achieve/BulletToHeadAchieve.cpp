/*
 * Ties the shared count ladder to head shots: the base class works out the rung and its end, while
 * these overrides supply the DataManager counter and stored position.
 */
#include "game/achieve/BulletToHeadAchieve.h"

#include "game/core/DataManager.h"

BulletToHeadAchieve BulletToHeadAchieve::FromJson(const nlohmann::json& json, engine::LoadContext& ctx, const std::string& field) {
    BulletToHeadAchieve record;
    record.ReadObject(json, ctx, field);
    return record;
}

double BulletToHeadAchieve::GetCurrentCount() const { return DataManager::BulletToHead(); }

int BulletToHeadAchieve::StoredIndex() const { return DataManager::AchieveBulletToHeadIndex(); }

void BulletToHeadAchieve::StoreIndex(int index) const { DataManager::SetAchieveBulletToHeadIndex(index); }
