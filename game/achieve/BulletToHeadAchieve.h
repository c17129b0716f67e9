#pragma once
// The head-shot ladder: rung i asks for TargetCount[i] head shots on enemies; it ends after its last rung.
#include "game/achieve/CountTargetAchieve.h"

class BulletToHeadAchieve : public CountTargetAchieve {
public:
    BulletToHeadAchieve() : CountTargetAchieve(AchieveType::BulletToHead) {}

    // Reads the record; throws AssetError naming the field when it is malformed.
    static BulletToHeadAchieve FromJson(const nlohmann::json& json, engine::LoadContext& ctx, const std::string& field);

    // Head shots made so far (BulletToHead).
    double GetCurrentCount() const override;

protected:
    // Key AchieveBulletToHeadIndex.
    int StoredIndex() const override;
    void StoreIndex(int index) const override;
};
