/*
 * Feeds the counted-target ladder of the base class with DataManager's stage counter and stored
 * rung index, keeping no progress in the record.
 */
#include "game/achieve/StageCompleteAchieve.h"

#include "game/core/DataManager.h"

StageCompleteAchieve StageCompleteAchieve::FromJson(const nlohmann::json& json, engine::LoadContext& ctx, const std::string& field) {
    StageCompleteAchieve record;
    record.ReadObject(json, ctx, field);
    return record;
}

// Converted before subtracting, so the arithmetic is done in double: a stored 5 counts as 4.
double StageCompleteAchieve::GetCurrentCount() const { return static_cast<double>(DataManager::StageComplete()) - 1.0; }

int StageCompleteAchieve::StoredIndex() const { return DataManager::AchieveStageCompleteIndex(); }

void StageCompleteAchieve::StoreIndex(int index) const { DataManager::SetAchieveStageCompleteIndex(index); }
