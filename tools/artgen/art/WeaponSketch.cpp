/*
 * Collects the shapes of a weapon in design units and paints them into a canvas in one pass. The
 * adding calls store shapes in three lists and return the sketch for chaining; no pixel is touched
 * until rendering. Rendering scales and centres the union of the parts, then paints back to front:
 * shadow, outline, parts, grooves, shines, sheen, energy glow and glints. The order in which parts
 * were added is their paint order. Grooves and shines don't count towards the fit and are clipped
 * to the silhouette.
 */
#include "art/WeaponSketch.h"

#include <algorithm>
#include <cmath>

#include "raster/Brush.h"

namespace art {
namespace {

constexpr Rgba kOutline = Rgba::Hex(0x10131B);
constexpr Rgba kMetal = Rgba::Hex(0x5E687B);
constexpr Rgba kGrip = Rgba::Hex(0x363B47);
// Canvas pixels, not design units, so the rim is equally thick at any fitted scale. It takes 4 of
// the 9 margin pixels and leaves the rest for the shadow.
constexpr float kOutlineWidth = 4.0f;
constexpr float kMargin = 9.0f;

}  // namespace

WeaponSketch& WeaponSketch::Add(Part material, const Shape& shape) {
    pieces_.push_back({material, shape});
    return *this;
}

WeaponSketch& WeaponSketch::Groove(const Shape& shape) {
    grooves_.push_back(shape);
    return *this;
}

WeaponSketch& WeaponSketch::Shine(const Shape& shape) {
    shines_.push_back(shape);
    return *this;
}

// Both boxes are in canvas pixels: box bounds the placed part, whole the entire silhouette. Most
// materials shade across box, so each part is lit from its own top edge.
Paint WeaponSketch::PaintFor(Part material, const Box& box, const Box& whole) const {
    const auto shaded = [&](Rgba base, float light, float dark) {
        return Paint::Linear({0, box.min.y}, {0, box.max.y},
                             {{0, base.Lighter(light)}, {0.18f, base.Lighter(light * 0.55f)}, {0.5f, base},
                              {1, base.Darker(dark)}});
    };
    switch (material) {
        case Part::Body:
            if (tier_.prismatic) {
                std::vector<GradientStop> stops;
                // Seven stops run the hue from 0.95 down to 0.15; the middle one (i = 3, t = 0.5)
                // gets 0.55.
                for (int i = 0; i <= 6; ++i) {
                    const float t = static_cast<float>(i) / 6.0f;
                    stops.push_back({t, Rgba::Hsv(0.95f - t * 0.8f, 0.55f, 1.0f)});
                }
                // Spanning whole rather than box lets one rainbow run on unbroken from body part
                // to body part.
                return Paint::Linear({whole.min.x, whole.min.y}, {whole.max.x, whole.max.y}, stops);
            }
            return shaded(tier_.body, 0.45f, 0.35f);
        case Part::Trim: return shaded(tier_.trim, 0.4f, 0.35f);
        case Part::Metal: return shaded(kMetal, 0.4f, 0.45f);
        case Part::Grip: return shaded(kGrip, 0.22f, 0.35f);
        case Part::Glass:
            return Paint::Radial(box.Centre() - box.Size() * 0.2f, box.Size() * 0.8f,
                                 {{0, Rgba::Hex(0xD8F6FF)}, {0.35f, Rgba::Hex(0x4FC3F0)}, {1, Rgba::Hex(0x1A3D8F)}});
        case Part::Energy:
            return Paint::Linear({0, box.min.y}, {0, box.max.y},
                                 {{0, tier_.glow.Lighter(0.75f)}, {0.5f, tier_.glow.Lighter(0.3f)}, {1, tier_.glow}});
    }
    return Paint(tier_.body);
}

void WeaponSketch::Render(Canvas& canvas) const {
    std::vector<Shape> all;
    for (const auto& p : pieces_) {
        all.push_back(p.shape);
    }
    const Shape designed = Shape::Union(all);
    // With no parts the canvas stays untouched, and the scale below never divides by an empty box.
    if (designed.Empty()) {
        return;
    }
    // Fit: as large as the canvas allows inside the margin, centred.
    const Box box = designed.Bounds();
    const glm::vec2 room(static_cast<float>(canvas.Width()) - 2 * kMargin, static_cast<float>(canvas.Height()) - 2 * kMargin);
    // The tighter side decides. A 200 x 50 design on a 256 x 128 canvas has room 238 x 110, so the
    // scale is min(1.19, 2.2) = 1.19. Both canvas sides must exceed 18 pixels.
    const float scale = std::min(room.x / box.Size().x, room.y / box.Size().y);
    const glm::vec2 offset = glm::vec2(canvas.Width(), canvas.Height()) * 0.5f - box.Centre() * scale;
    const auto place = [&](const Shape& s) { return s.Placed(scale, offset); };

    const Shape silhouette = place(designed).Baked(16);
    const Box whole = silhouette.Bounds();
    Brush brush(canvas);
    brush.DropShadow(silhouette.Grown(kOutlineWidth), 5, 5, 0.4f);
    canvas.Fill(silhouette.Grown(kOutlineWidth), kOutline);

    std::vector<Shape> energy;
    for (const auto& piece : pieces_) {
        const Shape s = place(piece.shape);
        canvas.Fill(s, PaintFor(piece.material, s.Bounds(), whole));
        const float size = std::clamp(std::min(s.Bounds().Size().x, s.Bounds().Size().y) * 0.12f, 1.0f, 2.5f);
        // Subtracting the shape moved down leaves a thin strip along its top edges, painted light;
        // the next line does the reverse for a dark lower edge. The strip is 12% of the shorter
        // side, held to 1 to 2.5 pixels: 15 gives 1.8, 30 gives 2.5.
        canvas.FillSoft(s - s.Translated({0, size}), Rgba(1, 1, 1, 1), 0.5f, piece.material == Part::Glass ? 0.2f : 0.4f);
        canvas.FillSoft(s - s.Translated({0, -size}), Rgba(0, 0, 0, 1), 0.5f, 0.25f);
        // The rainbow has no top-to-bottom shading of its own, so a white-to-clear-to-black
        // overlay supplies it.
        if (piece.material == Part::Body && tier_.prismatic) {
            canvas.Fill(s, Paint::Linear({0, s.Bounds().min.y}, {0, s.Bounds().max.y},
                                         {{0, Rgba(1, 1, 1, 0.45f)}, {0.45f, Rgba(1, 1, 1, 0)}, {0.55f, Rgba(0, 0, 0, 0)},
                                          {1, Rgba(0, 0, 0, 0.3f)}}));
        }
        // Clipping to the silhouette keeps the seam from thickening the outer rim. Drawn with its
        // part, it is hidden wherever a later part covers it.
        canvas.Fill(s.Outline(1.6f) & silhouette, kOutline.WithAlpha(0.9f));
        // Held back so that the glow goes over every part and groove, including parts added later.
        if (piece.material == Part::Energy) {
            energy.push_back(s);
        }
    }
    for (const auto& g : grooves_) {
        canvas.Fill(place(g) & silhouette.Grown(-1.0f), kOutline.WithAlpha(0.75f));
    }
    for (const auto& s : shines_) {
        canvas.Fill(place(s) & silhouette.Grown(-1.0f), Rgba(1, 1, 1, 0.55f));
    }
    // A diagonal sheen and a couple of glints on the finish of the precious tiers.
    std::vector<glm::vec2> glints;
    if (tier_.sparkle || tier_.prismatic) {
        std::vector<Shape> bodies;
        for (const auto& piece : pieces_) {
            if (piece.material == Part::Body || piece.material == Part::Trim) {
                bodies.push_back(place(piece.shape));
            }
        }
        const Shape finish = Shape::Union(bodies);
        const glm::vec2 c = whole.Centre();
        // The bands start left and right of the centre: for a weapon 200 wide centred at 128, at x
        // = 72 and 164. Each is 14 wide and leans 30 to the left by its foot.
        for (const float dx : {-0.28f, 0.18f}) {
            const float x = c.x + dx * whole.Size().x;
            const Shape band = Shape::Polygon({{x, whole.min.y - 10}, {x + 14, whole.min.y - 10}, {x - 16, whole.max.y + 10}, {x - 30, whole.max.y + 10}});
            canvas.Fill(band & finish, Rgba(1, 1, 1, 0.22f));
        }
        // Glints sit on the top edge of the finish, found by walking down from above.
        for (const float t : {0.2f, 0.62f}) {
            const float x = whole.min.x + whole.Size().x * t;
            for (float y = whole.min.y; y < whole.max.y; y += 1.0f) {
                // Distances are negative inside the shape, so this takes the first row more than
                // 2.5 pixels deep. A column that never gets that deep has no glint.
                if (finish.DistanceAt({x, y}) < -2.5f) {
                    glints.emplace_back(x, y + 1.0f);
                    break;
                }
            }
        }
    }
    for (const auto& e : energy) {
        brush.Glow(e, tier_.glow, 7.0f, 0.55f);
        canvas.Fill(e.Grown(-1.5f), Rgba(1, 1, 1, 0.35f), 1.0f, Blend::Add);
    }
    for (const glm::vec2 at : glints) {
        canvas.FillSoft(Shape::Circle(at, 4), Rgba(1, 1, 1, 0.5f), 3.5f, 1.0f, Blend::Add);
        canvas.Fill(Shape::Star(at, 9, 1.8f, 4), Rgba(1, 1, 1, 0.95f));
    }
}

}  // namespace art
