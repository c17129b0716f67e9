#pragma once
// The weapon pictures, one per catalogue level: side views that grow parts within a family
// (barrel, scope, suppressor, stock, magazine) and change colour tier every five levels.
#include "art/SpriteSet.h"

namespace art {

class WeaponArt {
public:
    // Adds Sprites/Weapons/Weapon1 … Weapon40.
    static void AddTo(SpriteSet& set);
    // Draws the weapon of a catalogue level (1 to 40) filling a canvas.
    static void Paint(Canvas& canvas, int level);
};

}  // namespace art
