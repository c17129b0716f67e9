#pragma once
// Which keys the game stores, the kind of each and the values it can write there: what an
// imported save is held to, so that a file from outside can only hold what play could have
// made. Keys with a number (GridItem3, WeaponCount12, StageGotTips2) and the daily package keys
// (a date, "12/24/2026") are families; the limits from the catalogues are optional.
#include <optional>
#include <string>

#include "engine/store/KeyValueStore.h"

class SaveSchema {
public:
    // What the catalogues allow; a limit left empty is not checked.
    struct Limits {
        std::optional<int> highestWeaponLevel;  // the weapon catalogue's last level
        std::optional<int> lastStage;           // the stage catalogue's last mission
    };

    // Why the entry is not one the game could have stored, or nothing when it is.
    static std::optional<std::string> Check(const engine::KeyValueStore::Entry& entry, const Limits& limits);
};
