#pragma once
// The videos ladder: one rung, TargetCount[0] rewarded videos watched since the last claim,
// offered again and again (a claim resets the counter). An empty TargetCount switches the
// ladder off.
#include <vector>

#include "game/achieve/AchieveBaseData.h"

class VideoAdsAchieve : public AchieveBaseData {
public:
    VideoAdsAchieve() : AchieveBaseData(AchieveType::VideoAds) {}

    // Only element 0 is used.
    std::vector<int> TargetCount;

    // Reads the record; throws AssetError naming the field when it is malformed.
    static VideoAdsAchieve FromJson(const nlohmann::json& json, engine::LoadContext& ctx, const std::string& field);

    // Always 0: the ladder has no stored position.
    int GetIndex() const override;
    // True only when TargetCount is empty.
    bool IsFinished() const override;
    // Videos counted since the last claim (VideoAds).
    double GetCurrentCount() const override;
    double GetCurrentTarget() const override;
    // Resets the video counter to 0.
    void Advance() const override;

protected:
    bool ReadField(const std::string& key, const nlohmann::json& value, engine::LoadContext& ctx,
                   const std::string& path) override;
};
