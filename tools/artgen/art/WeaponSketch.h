#pragma once
// A weapon drawing in the making: parts (shapes in free design units, muzzle to the right, y
// down) tagged with a material, plus engraved grooves and bright edges. Rendering fits the
// whole weapon into the canvas and draws it in the house style: soft shadow, one dark outline
// round the silhouette, each part shaded top-lit in its material with a thin seam to its
// neighbours, and glowing energy parts. The tier gives the colours of the body parts.
#include <vector>

#include "raster/Canvas.h"

namespace art {

class WeaponSketch {
public:
    // What a part is made of.
    enum class Part {
        Body,    // the tier's colour: receiver, slide, stock, handguard
        Trim,    // the tier's second tone: bands, rings, pads
        Metal,   // gunmetal: barrel, bolt, sights, rails
        Grip,    // dark polymer: grips, forends, magazines
        Glass,   // scope and sight lenses
        Energy,  // glowing cells and coils
    };

    // The colours of a tier.
    struct Tier {
        Rgba body;
        Rgba trim;
        Rgba glow;
        bool prismatic = false;  // body in a rainbow sweep
        bool sparkle = false;    // glints on the finish
    };

    // An empty drawing in a tier's colours.
    explicit WeaponSketch(const Tier& tier) : tier_(tier) {}

    // Adds a part; later parts cover earlier ones.
    WeaponSketch& Add(Part material, const Shape& shape);
    // Adds a dark engraved line or hole (drawn over the parts, inside the silhouette).
    WeaponSketch& Groove(const Shape& shape);
    // Adds a bright edge or reflection (drawn over the parts, inside the silhouette).
    WeaponSketch& Shine(const Shape& shape);
    // Draws the weapon centred in the canvas, as large as fits.
    void Render(Canvas& canvas) const;

private:
    struct Piece {
        Part material;
        Shape shape;
    };
    Paint PaintFor(Part material, const Box& box, const Box& whole) const;

    Tier tier_;
    std::vector<Piece> pieces_;
    std::vector<Shape> grooves_;
    std::vector<Shape> shines_;
};

}  // namespace art
