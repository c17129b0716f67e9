#pragma once
// The mission world's textures: facade tiles (brick, plaster, concrete, a glass curtain wall
// and its lit panels), window panes and their night glow, asphalt, paving, planks and awning
// stripes, the shop-sign atlas and the billboard posters. Surfaces are drawn in light,
// near-neutral tones because the materials tint them with their colour; everything that tiles
// wraps seamlessly at its edges.
//
//   Sprites/World/FacadeBrick, FacadePlaster, FacadeConcrete   256×256, one bay by one storey
//   Sprites/World/FacadeGlass, FacadeGlassLit                  512×512, 4×4 curtain-wall panels
//   Sprites/World/Window, WindowLit                            256×256, four panes 2×2
//   Sprites/World/Asphalt (4 m), Paving (2 m, 4×4 slabs)       256×256
//   Sprites/World/Planks, AwningStripes                        128×128
//   Sprites/World/ShopSigns                                    512×512, one word per 32-px row
//   Sprites/World/Billboards                                   512×512, four posters 2×2
#include <string>
#include <vector>

#include "art/SpriteSet.h"

namespace art {

class WorldArt {
public:
    // Adds this family's sprites to the set.
    static void AddTo(SpriteSet& set);
    // The words of the shop-sign atlas, top row first (the game's sign boards use the same list).
    static const std::vector<std::string>& SignWords();
};

}  // namespace art
