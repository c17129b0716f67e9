/*
 * Converts sound types to and from their names through one table and tells music from effects.
 * Both directions scan the same table, so they cannot disagree.
 */
#include "game/audio/SoundType.h"

#include <array>
#include <utility>

namespace {
// Scene files store these strings, so renaming one breaks the files that use it. Raising
// SoundTypeCount without adding a row would leave a null name at the end, which SoundTypeFromName
// must not compare.
constexpr std::array<std::pair<SoundType, const char*>, SoundTypeCount> kSoundTypeNames = {{
    {SoundType::Award, "Award"},
    {SoundType::Collar, "Collar"},
    {SoundType::Diamond, "Diamond"},
    {SoundType::ClickWeapon, "ClickWeapon"},
    {SoundType::MergeWeapon, "MergeWeapon"},
    {SoundType::NewWeapon, "NewWeapon"},
    {SoundType::NewWeaponAfter, "NewWeaponAfter"},
    {SoundType::Fire, "Fire"},
    {SoundType::Reloading, "Reloading"},
    {SoundType::Win, "Win"},
    {SoundType::Lose, "Lose"},
    {SoundType::InforBg, "InforBg"},
    {SoundType::MergeBg, "MergeBg"},
    {SoundType::ShootBg, "ShootBg"},
}};
}  // namespace

std::string ToString(SoundType type) {
    for (const auto& [value, name] : kSoundTypeNames) {
        if (value == type) {
            return name;
        }
    }
    // The number does not convert back: value 14 gives "14", which SoundTypeFromName does not
    // find.
    return std::to_string(static_cast<std::int32_t>(type));
}

std::optional<SoundType> SoundTypeFromName(const std::string& name) {
    for (const auto& [value, valueName] : kSoundTypeNames) {
        if (name == valueName) {
            return value;
        }
    }
    return std::nullopt;
}

// On an unknown name out is left untouched, so callers must check the result.
bool EnumFromName(const std::string& name, SoundType& out) {
    if (const auto value = SoundTypeFromName(name)) {
        out = *value;
        return true;
    }
    return false;
}

// SoundManager uses this to choose which player switch applies and whether the source loops.
bool IsMusic(SoundType type) {
    return type == SoundType::InforBg || type == SoundType::MergeBg || type == SoundType::ShootBg;
}
