#pragma once
// The story pictures: stylised portraits of the cast and small photos (a car, a building, a target, a map) shown as image lines in the chats.
#include "art/SpriteSet.h"

namespace art {

class PlotArt {
public:
    // Adds this family's sprites to the set.
    static void AddTo(SpriteSet& set);
};

}  // namespace art
