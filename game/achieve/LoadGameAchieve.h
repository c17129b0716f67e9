#pragma once
// The login ladder: rung i asks for i + 1 days on which the game was started. It never ends.
#include "game/achieve/AchieveBaseData.h"

class LoadGameAchieve : public AchieveBaseData {
public:
    LoadGameAchieve() : AchieveBaseData(AchieveType::LoadGame) {}

    // Reads the record; throws AssetError naming the field when it is malformed.
    static LoadGameAchieve FromJson(const nlohmann::json& json, engine::LoadContext& ctx, const std::string& field);

    // The number of login days rung index asks for: index + 1.
    int GetTargetCount(int index) const;

    // Stored position (key AchieveLoadGameIndex).
    int GetIndex() const override;
    // Always false: there is always a next day.
    bool IsFinished() const override;
    // Login days counted so far (LoadGameCount).
    double GetCurrentCount() const override;
    double GetCurrentTarget() const override;
    void Advance() const override;
};
