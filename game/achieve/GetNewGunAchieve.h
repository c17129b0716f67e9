#pragma once
// The weapons ladder: rung i asks for TargetCount[i] weapons of level GunLevel[i] gained in
// total (whatever is on the board now); it ends after its last rung.
#include <vector>

#include "game/achieve/AchieveBaseData.h"

class GetNewGunAchieve : public AchieveBaseData {
public:
    GetNewGunAchieve() : AchieveBaseData(AchieveType::GetNewGun) {}

    // Weapon level of each rung.
    std::vector<int> GunLevel;
    // Number of weapons of that level each rung asks for; as long as GunLevel.
    std::vector<int> TargetCount;

    // Reads the record; throws AssetError naming the field when it is malformed or the two
    // lists differ in length.
    static GetNewGunAchieve FromJson(const nlohmann::json& json, engine::LoadContext& ctx, const std::string& field);

    // The weapon level of the current rung (0 when the ladder is finished).
    int GetCurrentGunLevel() const;

    // Stored position (key AchieveWeaponCountIndex).
    int GetIndex() const override;
    // True once the position has passed the last rung.
    bool IsFinished() const override;
    // Weapons of the current rung's level ever gained (WeaponCount of that level).
    double GetCurrentCount() const override;
    double GetCurrentTarget() const override;
    void Advance() const override;

protected:
    bool ReadField(const std::string& key, const nlohmann::json& value, engine::LoadContext& ctx,
                   const std::string& path) override;
    void Validate(engine::LoadContext& ctx, const std::string& field) const override;
};
