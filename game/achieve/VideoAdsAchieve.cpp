/*
 * Implements a repeating goal: the first configured target is compared with a counter in
 * DataManager, and advancing clears that counter instead of moving to another rung.
 */
#include "game/achieve/VideoAdsAchieve.h"

#include "game/core/DataManager.h"

VideoAdsAchieve VideoAdsAchieve::FromJson(const nlohmann::json& json, engine::LoadContext& ctx,
                                          const std::string& field) {
    VideoAdsAchieve record;
    record.ReadObject(json, ctx, field);
    return record;
}

// Returning false tells the caller that the key was not consumed here.
bool VideoAdsAchieve::ReadField(const std::string& key, const nlohmann::json& value, engine::LoadContext& ctx,
                                const std::string& path) {
    if (key == "TargetCount") {
        ReadTargets(value, TargetCount, ctx, path);
        return true;
    }
    return false;
}

int VideoAdsAchieve::GetIndex() const { return DataManager::AchieveVideoAdsIndex(); }

bool VideoAdsAchieve::IsFinished() const { return TargetCount.empty(); }

double VideoAdsAchieve::GetCurrentCount() const { return DataManager::VideoAds(); }

// The check keeps front() from being called on an empty vector.
double VideoAdsAchieve::GetCurrentTarget() const { return IsFinished() ? 0.0 : TargetCount.front(); }

void VideoAdsAchieve::Advance() const {
    if (!IsFinished()) {
        // With a target of 5, the count returns to 0 and the target remains 5.
        DataManager::SetVideoAds(0);
    }
}
