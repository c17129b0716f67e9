#pragma once
// The sniper scope: the black vignette with its clear lens, the fine cross-hair with range marks, the small cross-hair of the closed scope and the cancel zone.
#include "art/SpriteSet.h"

namespace art {

class ScopeArt {
public:
    // Adds this family's sprites to the set.
    static void AddTo(SpriteSet& set);
};

}  // namespace art
