#pragma once
// Mission effects: the muzzle flash, blood splash, smoke puff, spark and glass shard.
#include "art/SpriteSet.h"

namespace art {

class EffectArt {
public:
    // Adds this family's sprites to the set.
    static void AddTo(SpriteSet& set);
};

}  // namespace art
