#pragma once
// One achievement ladder as authored in the achievement data: its kind and the diamonds one
// claim pays, plus the rules every ladder answers (its stored position, whether it has a rung
// left, the counter and target of the current rung, and how a claim moves it on). The records
// are read-only; all progress lives in the game state store.
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "game/achieve/AchieveType.h"

namespace engine {
struct LoadContext;
}

class AchieveBaseData {
public:
    // The most rungs a ladder may hold.
    static constexpr std::size_t kMaxRungs = 1000;

    explicit AchieveBaseData(AchieveType ladderType) : type(ladderType) {}
    virtual ~AchieveBaseData() = default;

    // The ladder this record describes.
    AchieveType type;
    // Diamonds paid for one claim of any rung of this ladder.
    int Reward = 0;

    // The ladder's stored position; a damaged negative value reads as the first rung.
    virtual int GetIndex() const = 0;
    // True when the ladder has no rung left to offer.
    virtual bool IsFinished() const = 0;
    // The counter the current rung is measured on.
    virtual double GetCurrentCount() const = 0;
    // The target of the current rung (0 when the ladder is finished).
    virtual double GetCurrentTarget() const = 0;
    // Moves the ladder past its current rung, as a claim does; a finished ladder stays put.
    virtual void Advance() const = 0;

    // The current rung exists and its counter has reached its target.
    bool IsMet() const;

protected:
    // Reads "type" and "Reward"; false for any other key, which the subclass then handles.
    bool ReadBaseField(const std::string& key, const nlohmann::json& value, engine::LoadContext& ctx,
                       const std::string& path);
    // Refuses a record whose fields do not fit together; subclasses extend it.
    virtual void Validate(engine::LoadContext& ctx, const std::string& field) const;
    // Reads every field of a record object through ReadField.
    void ReadObject(const nlohmann::json& json, engine::LoadContext& ctx, const std::string& field);
    // Reads one key of the subclass; false for a key it does not know.
    virtual bool ReadField(const std::string& key, const nlohmann::json& value, engine::LoadContext& ctx,
                           const std::string& path);

    // A list of rung targets, each at least 1, at most kMaxRungs of them.
    static void ReadTargets(const nlohmann::json& value, std::vector<int>& out, engine::LoadContext& ctx,
                            const std::string& path);
    // Refuses a list of rungs longer than kMaxRungs, before it is read.
    static void CheckRungCount(const nlohmann::json& value, engine::LoadContext& ctx, const std::string& path);
    // A stored position made safe to index with: never below 0.
    static int SafeIndex(int stored);
    // True when position is past the end of a list of length.
    static bool IsPast(int position, std::size_t length);
    // position + 1, kept below the int limit.
    static int NextIndex(int position);
};
