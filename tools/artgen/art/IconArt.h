#pragma once
// The 128×128 icons: currencies, locks, the bin, the gift, the tutorial hand, the equip ribbon
// and boost badge, and the symbols of the round buttons, all as outlined glossy stickers.
// Symbols meant to sit on coloured buttons (pause, arrows, sound…) are white.
#include <string_view>

#include "art/SpriteSet.h"

namespace art {

class IconArt {
public:
    // Adds Sprites/Icons/… to the set.
    static void AddTo(SpriteSet& set);
    // Draws one icon by name ("Coin", "Check"…) on a new 128×128 canvas (empty when unknown).
    static Canvas Render(std::string_view name);
};

}  // namespace art
