/*
 * Holds the loading and position rules that the ladder records share. ReadObject sends each key to
 * ReadBaseField first, then to the subclass's ReadField, and calls Validate once all keys are
 * read. The static helpers check target lists and keep stored positions usable.
 */
#include "game/achieve/AchieveBaseData.h"

#include <limits>

#include "engine/scene/FieldCodec.h"
#include "engine/scene/LoadContext.h"

// The finished test must come first: a finished ladder has target 0, which a count of 0 would
// already reach.
bool AchieveBaseData::IsMet() const { return !IsFinished() && GetCurrentCount() >= GetCurrentTarget(); }

bool AchieveBaseData::ReadBaseField(const std::string& key, const nlohmann::json& value, engine::LoadContext& ctx,
                                    const std::string& path) {
    if (key == "type") {
        std::optional<AchieveType> named;
        if (value.is_string()) {
            named = AchieveTypeFromName(value.get<std::string>());
        } else if (value.is_number_integer()) {
            named = static_cast<AchieveType>(value.get<int>());
        }
        // A value that is neither a string nor an integer leaves named empty and is refused here
        // like a wrong kind.
        if (!named || *named != type) {
            ctx.Fail(path, "this record is the " + ToString(type) + " ladder, not " + engine::AssetError::Quote(value));
        }
        return true;
    }
    if (key == "Reward") {
        engine::FieldCodec<int>::Read(value, Reward, ctx, path);
        if (Reward <= 0) {
            ctx.Fail(path, "a claim must pay at least 1 diamond");
        }
        return true;
    }
    return false;
}

// Catches a record without a "Reward" key: ReadBaseField never checked it, and Reward is still 0.
void AchieveBaseData::Validate(engine::LoadContext& ctx, const std::string& field) const {
    if (Reward <= 0) {
        ctx.Fail(field + ".Reward", "missing or not above 0");
    }
}

void AchieveBaseData::ReadObject(const nlohmann::json& json, engine::LoadContext& ctx, const std::string& field) {
    if (!json.is_object()) {
        ctx.Fail(field, "expected an object");
    }
    for (const auto& [key, value] : json.items()) {
        const std::string path = field + "." + key;
        if (!ReadBaseField(key, value, ctx, path) && !ReadField(key, value, ctx, path)) {
            ctx.Fail(path, "unknown field");
        }
    }
    Validate(ctx, field);
}

bool AchieveBaseData::ReadField(const std::string&, const nlohmann::json&, engine::LoadContext&, const std::string&) {
    return false;
}

void AchieveBaseData::ReadTargets(const nlohmann::json& value, std::vector<int>& out, engine::LoadContext& ctx,
                                  const std::string& path) {
    CheckRungCount(value, ctx, path);
    engine::FieldCodec<std::vector<int>>::Read(value, out, ctx, path);
    for (std::size_t i = 0; i < out.size(); ++i) {
        if (out[i] < 1) {
            ctx.Fail(path + "[" + std::to_string(i) + "]", "a target must be at least 1");
        }
    }
}

void AchieveBaseData::CheckRungCount(const nlohmann::json& value, engine::LoadContext& ctx, const std::string& path) {
    if (value.is_array() && value.size() > kMaxRungs) {
        ctx.Fail(path, "holds " + std::to_string(value.size()) + " rungs; a ladder may hold at most " +
                           std::to_string(kMaxRungs));
    }
}

int AchieveBaseData::SafeIndex(int stored) { return stored < 0 ? 0 : stored; }

// The negative test precedes the cast, which would turn -1 into a huge number. With length 3,
// positions 0 to 2 are inside and 3 is past.
bool AchieveBaseData::IsPast(int position, std::size_t length) {
    return position < 0 || static_cast<std::size_t>(position) >= length;
}

// 4 gives 5, while the largest int is returned unchanged because adding 1 would overflow.
int AchieveBaseData::NextIndex(int position) {
    return position >= std::numeric_limits<int>::max() ? position : position + 1;
}
