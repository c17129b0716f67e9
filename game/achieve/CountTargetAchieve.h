#pragma once
// A ladder whose rung i asks a counter to reach TargetCount[i] and that ends after its last
// rung. Subclasses say which stored position and which counter they use.
#include <vector>

#include "game/achieve/AchieveBaseData.h"

class CountTargetAchieve : public AchieveBaseData {
public:
    // Target of each rung, in order.
    std::vector<int> TargetCount;

    // The stored position, never below 0.
    int GetIndex() const override;
    // True once the position has passed the last rung.
    bool IsFinished() const override;
    double GetCurrentTarget() const override;
    void Advance() const override;

protected:
    explicit CountTargetAchieve(AchieveType ladderType) : AchieveBaseData(ladderType) {}
    bool ReadField(const std::string& key, const nlohmann::json& value, engine::LoadContext& ctx,
                   const std::string& path) override;
    // The ladder's position as stored, and storing a new one.
    virtual int StoredIndex() const = 0;
    virtual void StoreIndex(int index) const = 0;
};
