#pragma once
// Every sound of the game. The three music values (InforBg, MergeBg, ShootBg) are the only
// ones that loop; the others are effects played once.
#include <cstdint>
#include <optional>
#include <string>

enum class SoundType : std::int32_t {
    Award = 0,
    Collar = 1,
    Diamond = 2,
    ClickWeapon = 3,
    MergeWeapon = 4,
    NewWeapon = 5,
    NewWeaponAfter = 6,
    Fire = 7,
    Reloading = 8,
    Win = 9,
    Lose = 10,
    InforBg = 11,
    MergeBg = 12,
    ShootBg = 13,
};

constexpr int SoundTypeCount = 14;

// The value's name, e.g. "MergeBg"; the number as text for a value outside the enumeration.
std::string ToString(SoundType type);
// The value named exactly by text, or none.
std::optional<SoundType> SoundTypeFromName(const std::string& name);
// Scene files name sound types by their names.
bool EnumFromName(const std::string& name, SoundType& out);
// True for the three looping music tracks.
bool IsMusic(SoundType type);
