#pragma once
// The missions ladder: rung i asks for TargetCount[i] missions cleared; it ends after its last rung.
#include "game/achieve/CountTargetAchieve.h"

class StageCompleteAchieve : public CountTargetAchieve {
public:
    StageCompleteAchieve() : CountTargetAchieve(AchieveType::StageComplete) {}

    // Reads the record; throws AssetError naming the field when it is malformed.
    static StageCompleteAchieve FromJson(const nlohmann::json& json, engine::LoadContext& ctx, const std::string& field);

    // Missions cleared (StageComplete - 1).
    double GetCurrentCount() const override;

protected:
    // Key AchieveStageCompleteIndex.
    int StoredIndex() const override;
    void StoreIndex(int index) const override;
};
