#pragma once
// The interface pieces: chunky buttons with a bottom lip, panels, bars, frames, cell slots, badges, chat bubbles, stage badges and plain white shapes for tinting; stretchable ones are sliced.
#include "art/SpriteSet.h"

namespace art {

class UiArt {
public:
    // Adds this family's sprites to the set.
    static void AddTo(SpriteSet& set);
};

}  // namespace art
