#include "game/achieve/StageCompleteAchieve.h"

#include "game/core/DataManager.h"

StageCompleteAchieve StageCompleteAchieve::FromJson(const nlohmann::json& json, engine::LoadContext& ctx,
                                                     const std::string& field) {
    StageCompleteAchieve record;
    record.ReadObject(json, ctx, field);
    return record;
}

bool StageCompleteAchieve::ReadField(const std::string& key, const nlohmann::json& value, engine::LoadContext& ctx,
                                     const std::string& path) {
    if (key == "TargetCount") {
        ReadTargets(value, TargetCount, ctx, path);
        return true;
    }
    return false;
}

int StageCompleteAchieve::GetIndex() const { return SafeIndex(DataManager::AchieveStageCompleteIndex()); }

bool StageCompleteAchieve::IsFinished() const { return IsPast(GetIndex(), TargetCount.size()); }

double StageCompleteAchieve::GetCurrentCount() const {
    return static_cast<double>(DataManager::StageComplete()) - 1.0;
}

double StageCompleteAchieve::GetCurrentTarget() const {
    return IsFinished() ? 0.0 : TargetCount[static_cast<std::size_t>(GetIndex())];
}

void StageCompleteAchieve::Advance() const {
    if (!IsFinished()) {
        DataManager::SetAchieveStageCompleteIndex(NextIndex(GetIndex()));
    }
}
