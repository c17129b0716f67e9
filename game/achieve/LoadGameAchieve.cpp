/*
 * Implements an endless ladder whose target is computed from the rung index, while the position
 * and the day count live in DataManager.
 */
#include "game/achieve/LoadGameAchieve.h"

#include <limits>

#include "game/core/DataManager.h"

LoadGameAchieve LoadGameAchieve::FromJson(const nlohmann::json& json, engine::LoadContext& ctx,
                                          const std::string& field) {
    LoadGameAchieve record;
    record.ReadObject(json, ctx, field);
    return record;
}

int LoadGameAchieve::GetTargetCount(int index) const {
    // The largest int is returned unchanged because adding 1 would overflow; otherwise index 0
    // asks for 1 and index 6 for 7.
    return index >= std::numeric_limits<int>::max() ? index : index + 1;
}

int LoadGameAchieve::GetIndex() const { return SafeIndex(DataManager::AchieveLoadGameIndex()); }

bool LoadGameAchieve::IsFinished() const { return false; }

double LoadGameAchieve::GetCurrentCount() const { return DataManager::LoadGameCount(); }

double LoadGameAchieve::GetCurrentTarget() const { return GetTargetCount(GetIndex()); }

void LoadGameAchieve::Advance() const { DataManager::SetAchieveLoadGameIndex(NextIndex(GetIndex())); }
