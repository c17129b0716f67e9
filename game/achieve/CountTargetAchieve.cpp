/*
 * Implements the rung logic on top of a position that subclasses load and store, so every query
 * rereads that position.
 */
#include "game/achieve/CountTargetAchieve.h"

bool CountTargetAchieve::ReadField(const std::string& key, const nlohmann::json& value, engine::LoadContext& ctx,
                                   const std::string& path) {
    if (key == "TargetCount") {
        ReadTargets(value, TargetCount, ctx, path);
        return true;
    }
    return false;
}

int CountTargetAchieve::GetIndex() const { return SafeIndex(StoredIndex()); }

bool CountTargetAchieve::IsFinished() const { return IsPast(GetIndex(), TargetCount.size()); }

double CountTargetAchieve::GetCurrentTarget() const {
    // A finished ladder has no entry at its position, so this test must come before the lookup.
    return IsFinished() ? 0.0 : TargetCount[static_cast<std::size_t>(GetIndex())];
}

void CountTargetAchieve::Advance() const {
    if (!IsFinished()) {
        StoreIndex(NextIndex(GetIndex()));
    }
}
