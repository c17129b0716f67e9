#pragma once
// The head-shot ladder: rung i asks for TargetCount[i] head shots on enemies; it ends after its last rung.
#include <vector>

#include "game/achieve/AchieveBaseData.h"

class BulletToHeadAchieve : public AchieveBaseData {
public:
    BulletToHeadAchieve() : AchieveBaseData(AchieveType::BulletToHead) {}

    // Target of each rung, in order.
    std::vector<int> TargetCount;

    // Reads the record; throws AssetError naming the field when it is malformed.
    static BulletToHeadAchieve FromJson(const nlohmann::json& json, engine::LoadContext& ctx,
                                        const std::string& field);

    // Stored position (key AchieveBulletToHeadIndex).
    int GetIndex() const override;
    // True once the position has passed the last rung.
    bool IsFinished() const override;
    // Head shots made so far (BulletToHead).
    double GetCurrentCount() const override;
    double GetCurrentTarget() const override;
    void Advance() const override;

protected:
    bool ReadField(const std::string& key, const nlohmann::json& value, engine::LoadContext& ctx,
                   const std::string& path) override;
};
