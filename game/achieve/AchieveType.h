#pragma once
// The six achievement ladders (End is only the bound).
#include <cstdint>
#include <optional>
#include <string>

enum class AchieveType : std::int32_t {
    LoadGame = 0,
    StageComplete = 1,
    BulletToHead = 2,
    GetNewGun = 3,
    GetAllCoin = 4,
    VideoAds = 5,
    End = 6,
};

// The value's name, e.g. "LoadGame".
std::string ToString(AchieveType type);
// The value named by text, or none.
std::optional<AchieveType> AchieveTypeFromName(const std::string& name);
