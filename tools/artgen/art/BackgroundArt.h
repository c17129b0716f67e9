#pragma once
// The full-screen backgrounds: the merge workshop, the night city behind the story, and the briefing room; drawn at half resolution and stretched to the screen.
#include "art/SpriteSet.h"

namespace art {

class BackgroundArt {
public:
    // Adds this family's sprites to the set.
    static void AddTo(SpriteSet& set);
};

}  // namespace art
