#pragma once
// The coins ladder: rung i asks for TargetCoin[i] coins earned in total over the game (spending
// does not count against it); it ends after its last rung.
#include <vector>

#include "game/achieve/AchieveBaseData.h"

class GetAllCoinAchieve : public AchieveBaseData {
public:
    GetAllCoinAchieve() : AchieveBaseData(AchieveType::GetAllCoin) {}

    // Coins each rung asks for, in order.
    std::vector<double> TargetCoin;

    // Reads the record; throws AssetError naming the field when it is malformed.
    static GetAllCoinAchieve FromJson(const nlohmann::json& json, engine::LoadContext& ctx, const std::string& field);

    // Stored position (key AchieveAllCoinsIndex).
    int GetIndex() const override;
    // True once the position has passed the last rung.
    bool IsFinished() const override;
    // Every coin ever earned (AllCoins).
    double GetCurrentCount() const override;
    double GetCurrentTarget() const override;
    void Advance() const override;

protected:
    bool ReadField(const std::string& key, const nlohmann::json& value, engine::LoadContext& ctx,
                   const std::string& path) override;
};
