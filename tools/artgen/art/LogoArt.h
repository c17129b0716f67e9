#pragma once
// The ScopeForge logo: a scope reticle over an anvil with a forge spark, and the word SCOPEFORGE in bold drawn letters.
#include "art/SpriteSet.h"

namespace art {

class LogoArt {
public:
    // Adds this family's sprites to the set.
    static void AddTo(SpriteSet& set);
};

}  // namespace art
