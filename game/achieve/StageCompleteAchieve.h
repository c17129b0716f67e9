#pragma once
// The missions ladder: rung i asks for TargetCount[i] missions cleared; it ends after its last rung.
#include <vector>

#include "game/achieve/AchieveBaseData.h"

class StageCompleteAchieve : public AchieveBaseData {
public:
    StageCompleteAchieve() : AchieveBaseData(AchieveType::StageComplete) {}

    // Target of each rung, in order.
    std::vector<int> TargetCount;

    // Reads the record; throws AssetError naming the field when it is malformed.
    static StageCompleteAchieve FromJson(const nlohmann::json& json, engine::LoadContext& ctx,
                                         const std::string& field);

    // Stored position (key AchieveStageCompleteIndex).
    int GetIndex() const override;
    // True once the position has passed the last rung.
    bool IsFinished() const override;
    // Missions cleared: the highest unlocked mission less one.
    double GetCurrentCount() const override;
    double GetCurrentTarget() const override;
    void Advance() const override;

protected:
    bool ReadField(const std::string& key, const nlohmann::json& value, engine::LoadContext& ctx,
                   const std::string& path) override;
};
