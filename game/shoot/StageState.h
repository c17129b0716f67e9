#pragma once
// How a mission badge of the selection list shows its stage: already unlocked and playable,
// the one about to be played, or not reached yet.
#include <cstdint>

enum class StageState : std::int32_t {
    Unlock = 0,   // unlocked, not the current stage
    Current = 1,  // the stage the start button plays
    Lock = 2,     // above the highest unlocked stage
};
