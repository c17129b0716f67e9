/*
 * Reads the coin targets and walks them by a position kept in DataManager. The record holds only
 * the targets, so progress and position are looked up on each call and Advance can be const.
 */
#include "game/achieve/GetAllCoinAchieve.h"

#include <cmath>

#include "engine/scene/FieldCodec.h"
#include "engine/scene/LoadContext.h"
#include "game/core/DataManager.h"

GetAllCoinAchieve GetAllCoinAchieve::FromJson(const nlohmann::json& json, engine::LoadContext& ctx,
                                              const std::string& field) {
    GetAllCoinAchieve record;
    record.ReadObject(json, ctx, field);
    return record;
}

bool GetAllCoinAchieve::ReadField(const std::string& key, const nlohmann::json& value, engine::LoadContext& ctx,
                                  const std::string& path) {
    // Returning false tells the caller that this key was not handled here.
    if (key != "TargetCoin") {
        return false;
    }
    CheckRungCount(value, ctx, path);
    engine::FieldCodec<std::vector<double>>::Read(value, TargetCoin, ctx, path);
    for (std::size_t i = 0; i < TargetCoin.size(); ++i) {
        // A target of 0 or less would be met from the start, and an infinite one never; the
        // failure names the entry, such as "[2]" for the third.
        if (!std::isfinite(TargetCoin[i]) || TargetCoin[i] <= 0.0) {
            ctx.Fail(path + "[" + std::to_string(i) + "]", "a target must be a number above 0");
        }
    }
    return true;
}

int GetAllCoinAchieve::GetIndex() const { return SafeIndex(DataManager::AchieveAllCoinsIndex()); }

bool GetAllCoinAchieve::IsFinished() const { return IsPast(GetIndex(), TargetCoin.size()); }

double GetAllCoinAchieve::GetCurrentCount() const { return DataManager::AllCoins(); }

double GetAllCoinAchieve::GetCurrentTarget() const {
    return IsFinished() ? 0.0 : TargetCoin[static_cast<std::size_t>(GetIndex())];
}

void GetAllCoinAchieve::Advance() const {
    if (!IsFinished()) {
        DataManager::SetAchieveAllCoinsIndex(NextIndex(GetIndex()));
    }
}
