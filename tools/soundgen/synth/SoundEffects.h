#pragma once
// The game's sound effects, one per effect sound type: board clicks and merges, rewards, the
// rifle and its bolt, and the mission stingers. Each is a short one-shot that starts at once
// (no lead-in silence), so it lands on the action that triggers it.
#include "dsp/Wave.h"

namespace soundgen {

class SoundEffects {
public:
    // Picking a weapon up on the board: a light plastic tick with a rising blip.
    static Wave ClickWeapon();
    // Two weapons merging: a snap-together thunk and a bright two-note chime.
    static Wave MergeWeapon();
    // A new best weapon: a short brass fanfare with timpani and a cymbal.
    static Wave NewWeapon();
    // The shimmer that follows a new weapon a second later.
    static Wave NewWeaponAfter();
    // Buying or collecting: a two-note coin with a little ring.
    static Wave Collar();
    // A diamond reward: glassy sparkles.
    static Wave Diamond();
    // An achievement completed: a rising bell arpeggio over a swelling chord.
    static Wave Award();
    // A rifle shot: crack, blast, boom, and its echo off distant ground.
    static Wave Fire();
    // Working the bolt: lift, pull back, push forward, lock.
    static Wave Reloading();
    // Mission won: a brass stinger rising to a major chord.
    static Wave Win();
    // Mission lost: a falling line sinking into a low minor chord.
    static Wave Lose();
};

}  // namespace soundgen
