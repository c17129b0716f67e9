/*
 * Paints four portrait scenes out of vector shapes and registers each with a sprite set under its
 * path. AddTo hands over one painter function per scene, and the set runs it to fill a canvas. The
 * painters work from back to front: a ground gradient, far things, near things, then Vignette
 * last, because it has to darken what is already there. The two city scenes share Skyline and pass
 * their own Dice into it, so a roll added or removed early changes everything rolled after it.
 */
#include "art/BackgroundArt.h"

#include <cmath>

#include "art/Palette.h"
#include "raster/Dice.h"

namespace art {
namespace {

using namespace palette;
using glm::vec2;

// Many coordinates below are plain numbers laid out for this size, such as the bench at 690 and
// the street at 820. Changing these constants alone would move the fills but not the drawings.
constexpr int kWidth = 540, kHeight = 960;
constexpr float kPi = 3.14159265f;

// Darkens the rim: clear out to 0.6 of an ellipse around (270, 432), then rising to `strength` at
// its edge. The radii are 459 and 672, so a bottom corner lies at about 0.98 and gets nearly full
// strength, while a top corner lies at 0.87 and gets about two thirds.
void Vignette(Canvas& c, float strength) {
    const vec2 o(kWidth * 0.5f, kHeight * 0.45f);
    c.Fill(Shape::Rect({0, 0}, {kWidth, kHeight}),
           Paint::Radial(o, {kWidth * 0.85f, kHeight * 0.7f}, {{0, Rgba(0, 0, 0, 0)}, {0.6f, Rgba(0, 0, 0, 0)}, {1, Rgba(0, 0, 0, strength)}}));
}

// Tool outlines hung on the pegboard, drawn faintly.
Shape Wrench(vec2 at, float size, float turn) {
    // Tools are drawn on a scale of 100 units around `at`. A size of 120 gives 1.2 pixels per
    // unit, so the head at -40 sits 48 pixels above `at`.
    const float u = size / 100.0f;
    // The slot starts above the top of the circle (-62 against -56) and ends at its centre, which
    // leaves the jaw open upwards.
    const Shape head = Shape::Circle(at + vec2(0, -40) * u, 16 * u) - Shape::Rect(at + vec2(-6, -62) * u, at + vec2(6, -40) * u, 2 * u);
    // The eye begins at 36 and the handle joined below stops at 34, so the handle reaches into the
    // ring without filling its hole.
    const Shape foot = Shape::Circle(at + vec2(0, 42) * u, 13 * u) - Shape::Circle(at + vec2(0, 42) * u, 6 * u);
    return (head | Shape::Rect(at + vec2(-6, -30) * u, at + vec2(6, 34) * u, 5 * u) | foot).Rotated(turn, at);
}

// The claw shares the head's edge at x = 22 and flares out to x = 34. The handle starts 2 units
// inside the head so that the union has no gap.
Shape Hammer(vec2 at, float size, float turn) {
    const float u = size / 100.0f;
    const Shape handle = Shape::Rect(at + vec2(-5, -30) * u, at + vec2(5, 50) * u, 4 * u);
    const Shape head = Shape::Rect(at + vec2(-26, -46) * u, at + vec2(22, -28) * u, 4 * u) |
                       Shape::Polygon({at + vec2(22, -46) * u, at + vec2(34, -52) * u, at + vec2(34, -22) * u, at + vec2(22, -28) * u});
    // Turning comes after the union, about `at`, so the parts stay joined at any angle.
    return (handle | head).Rotated(turn, at);
}

// Two mirrored legs spread from 4 units off the centre line at the top to 12 at the bottom; the
// circle joins them at the pivot.
Shape Pliers(vec2 at, float size) {
    const float u = size / 100.0f;
    return Shape::TaperedCapsule(at + vec2(-4, -50) * u, at + vec2(-12, 40) * u, 5 * u, 7 * u) |
           Shape::TaperedCapsule(at + vec2(4, -50) * u, at + vec2(12, 40) * u, 5 * u, 7 * u) | Shape::Circle(at + vec2(0, -22) * u, 9 * u);
}

void Workshop(Canvas& c) {
    c.Fill(Shape::Rect({0, 0}, {kWidth, kHeight}), Paint::Vertical(0, kHeight, kWorkshopTop, kWorkshopBottom));
    // A lamp's warm light from above.
    c.FillSoft(Shape::Ellipse({kWidth * 0.5f, -40}, {360, 330}), Rgba::Hex(0x4A5A7A, 0.22f), 160);
    // Pegboard panels with rows of holes.
    const float step = 24;
    // The boards span 14 to 264 and 276 to 526, which leaves 14 pixels at each side of the canvas
    // and 12 between them.
    for (int panel = 0; panel < 2; ++panel) {
        const float x0 = panel == 0 ? 14.0f : 276.0f;
        const Shape board = Shape::Rect({x0, 40}, {x0 + 250, 690}, 14);
        c.Fill(board, Rgba::Hex(0x161C28, 0.28f));
        c.Fill(board.Outline(3), Rgba::Hex(0x3A4862, 0.35f));
        for (float y = 60; y < 680; y += step) {
            // Ten holes per row, at 17 to 233 from the board's left edge. The last is 17 short of
            // the right edge too, so the rows are centred.
            for (float x = x0 + 17; x < x0 + 240; x += step) {
                // The pale disc goes first and 1.2 lower. The dark hole then covers all but a thin
                // crescent, which reads as a lit lower rim.
                c.Fill(Shape::Circle({x, y + 1.2f}, 2.4f), Rgba(1, 1, 1, 0.035f));
                c.Fill(Shape::Circle({x, y}, 2.4f), Rgba::Hex(0x121722, 0.5f));
            }
        }
    }
    // Tools hanging on the boards, as faint silhouettes.
    const Rgba tool = Rgba::Hex(0x8FA4C8, 0.055f);
    // Each tool is one united shape filled once, so its overlapping parts do not show up as denser
    // patches at this low alpha.
    c.Fill(Wrench({60, 250}, 120, 0.15f), tool);
    c.Fill(Hammer({470, 230}, 130, -0.2f), tool);
    c.Fill(Pliers({490, 560}, 110), tool);
    c.Fill(Wrench({44, 600}, 90, -0.3f), tool);
    // The workbench along the bottom.
    c.Fill(Shape::Rect({-20, 700}, {kWidth + 20, kHeight + 20}), Paint::Vertical(700, kHeight, Rgba::Hex(0x232B3B), Rgba::Hex(0x161B26)));
    // The front edge covers the seam where the bench begins at 700 and meets the foot of the
    // boards at 690. It runs 20 pixels past both sides, which keeps its rounded corners out of the
    // picture.
    c.Fill(Shape::Rect({-20, 690}, {kWidth + 20, 712}, 4), Paint::Vertical(690, 712, Rgba::Hex(0x56627A), Rgba::Hex(0x343E52)));
    c.Fill(Shape::Rect({-20, 690}, {kWidth + 20, 693}), Rgba(1, 1, 1, 0.12f));
    // Rivets from x = 40 to 500, the same distance from both sides.
    for (int i = 0; i < 6; ++i) {
        const float x = 40.0f + static_cast<float>(i) * 92;
        c.Fill(Shape::Circle({x, 701}, 3.2f), Rgba::Hex(0x1A202C));
    }
    Vignette(c, 0.45f);
}

// One row of buildings, with lit windows in orange and cyan.
void Skyline(Canvas& c, Dice& dice, float base, float minH, float maxH, Rgba body, float lit, float windowAlpha) {
    // Starts left of the canvas and runs past its right side, so the row has no visible end. `lit`
    // is the chance that a window is lit. Each window costs one roll and a lit one costs a second
    // for its colour, so changing `lit` or the heights also reshapes the buildings that follow.
    float x = -10;
    while (x < kWidth + 10) {
        const float w = dice.Range(44, 96);
        const float h = dice.Range(minH, maxH);
        const float top = base - h;
        // Two pixels narrower than the step to the next building, which leaves a slit between
        // neighbours. The body goes 400 below `base`, so no foot shows above the street.
        Shape building = Shape::Rect({x, top}, {x + w - 2, base + 400});
        if (dice.Chance(0.3f)) {
            building = building | Shape::Rect({x + w * 0.3f, top - 18}, {x + w * 0.7f, top + 2});
        }
        if (dice.Chance(0.25f)) {
            building = building | Shape::Rect({x + w * 0.48f, top - 50}, {x + w * 0.52f, top});
            // The mast's red light is added before the body is filled, so the mast is painted over
            // its glow.
            c.FillSoft(Shape::Circle({x + w * 0.5f, top - 52}, 2.5f), Rgba::Hex(0xFF4040, 0.9f), 3, 1.0f, Blend::Add);
        }
        c.Fill(building, Paint::Vertical(top, base + 200, body.Lighter(0.04f), body.Darker(0.3f)));
        for (float wy = top + 12; wy < kHeight; wy += 16) {
            // Windows are 6 wide and stop short of the wall's end. A building 60 wide gets them at
            // 7, 19, 31 and 43; the last ends at 49 and the wall at 58.
            for (float wx = x + 7; wx < x + w - 12; wx += 12) {
                if (!dice.Chance(lit)) {
                    continue;
                }
                const Rgba glow = dice.Chance(0.7f) ? Rgba::Hex(0xFFB347, windowAlpha) : Rgba::Hex(0x4FD6F0, windowAlpha);
                c.Fill(Shape::Rect({wx, wy}, {wx + 6, wy + 8}, 1), glow);
            }
        }
        x += w;
    }
}

// The far row is lighter, with few dim windows; the near row is darker, with more and brighter
// ones. Drawing the near row second is what gives the depth.
void CityNight(Canvas& c) {
    c.Fill(Shape::Rect({0, 0}, {kWidth, kHeight}),
           Paint::Vertical(0, kHeight, Rgba::Hex(0x070B1A), Rgba::Hex(0x2A2450)));
    // The purple haze starts at alpha 0, so its upper edge at 380 does not show against the sky.
    c.Fill(Shape::Rect({0, 380}, {kWidth, kHeight}), Paint::Vertical(380, 720, Rgba::Hex(0x3A2A60, 0), Rgba::Hex(0x5A3470, 0.5f)));
    // Stars and both skylines draw from this one sequence, so changing the number of stars gives
    // another city.
    Dice dice(31);
    for (int i = 0; i < 90; ++i) {
        const vec2 at(dice.Range(0, kWidth), dice.Range(0, 420));
        c.FillSoft(Shape::Circle(at, dice.Range(0.6f, 1.6f)), Rgba(1, 1, 1, dice.Range(0.3f, 0.9f)), 0.8f);
    }
    const vec2 moon(410, 150);
    c.FillSoft(Shape::Circle(moon, 60), Rgba::Hex(0x9FB4FF, 0.25f), 50);
    // The gradient runs from 116 to 184, which is the disc's centre at 150 less and plus its
    // radius of 34.
    c.Fill(Shape::Circle(moon, 34), Paint::Vertical(116, 184, Rgba::Hex(0xFFF6E0), Rgba::Hex(0xD8D0C0)));
    c.Fill(Shape::Circle(moon + vec2(-10, -6), 7) | Shape::Circle(moon + vec2(12, 10), 5), Rgba::Hex(0xC8C0B0, 0.6f));
    Skyline(c, dice, 700, 160, 360, Rgba::Hex(0x1A2142), 0.12f, 0.35f);
    Skyline(c, dice, 790, 120, 300, Rgba::Hex(0x0F1430), 0.22f, 0.85f);
    // Neon signs.
    const auto neon = [&](const Shape& s, Rgba color) {
        // An additive halo first, then the tube itself in a paler tone of the same colour so that
        // it looks brighter than its glow.
        c.FillSoft(s.Grown(2), color.WithAlpha(0.5f), 8, 1.0f, Blend::Add);
        c.Fill(s, color.Lighter(0.4f));
    };
    neon(Shape::Rect({60, 560}, {130, 590}, 8).Outline(4), Rgba::Hex(0xFF4FA0));
    neon(Shape::Rect({360, 610}, {380, 700}, 6).Outline(4), Rgba::Hex(0x4FD6F0));
    neon(Shape::Capsule({200, 520}, {260, 520}, 3), Rgba::Hex(0xFF8A1F));
    // The street.
    c.Fill(Shape::Rect({0, 820}, {kWidth, kHeight}), Paint::Vertical(820, kHeight, Rgba::Hex(0x0A0D1C), Rgba::Hex(0x05070F)));
    // Lamps stand from x = 40 to 500. Each post ends at 830, 10 pixels into the street, in the
    // middle of its pool of light.
    for (int i = 0; i < 5; ++i) {
        const float x = 40.0f + static_cast<float>(i) * 115;
        c.Fill(Shape::Rect({x - 2, 760}, {x + 2, 830}), Rgba::Hex(0x1A2040));
        c.FillSoft(Shape::Ellipse({x, 830}, {44, 10}), Rgba::Hex(0xFFB347, 0.35f), 14, 1.0f, Blend::Add);
        c.FillSoft(Shape::Circle({x, 758}, 4), Rgba::Hex(0xFFD08A), 4, 1.0f, Blend::Add);
    }
    Vignette(c, 0.5f);
}

// The same city by day: a pale sky with a warm sun, hazy blue blocks fading toward the
// horizon, glinting windows and a sunlit street (the story's backdrop for daylight missions).
void CityDay(Canvas& c) {
    c.Fill(Shape::Rect({0, 0}, {kWidth, kHeight}), Paint::Vertical(0, 760, Rgba::Hex(0x5FA8E8), Rgba::Hex(0xCFE6F5)));
    const vec2 sun(120, 170);
    c.FillSoft(Shape::Circle(sun, 110), Rgba::Hex(0xFFF2C0, 0.35f), 90);
    c.Fill(Shape::Circle(sun, 36), Rgba::Hex(0xFFF8DC));
    Dice dice(47);
    for (int i = 0; i < 4; ++i) {
        const vec2 at(dice.Range(40, kWidth - 40), dice.Range(60, 300));
        const float w = dice.Range(50, 90);
        // Both puffs are united before the fill, so the translucent white is no denser where they
        // overlap.
        c.FillSoft(Shape::Ellipse(at, {w, w * 0.28f}) | Shape::Ellipse(at + vec2(w * 0.4f, -8), {w * 0.5f, w * 0.3f}),
                   Rgba(1, 1, 1, 0.75f), 10);
    }
    Skyline(c, dice, 700, 160, 360, Rgba::Hex(0x8FA9C8), 0.10f, 0.25f);
    // The haze has the colour of the sky's lower end and lies between the two rows. It fades the
    // far buildings into the distance; drawn after the next line, it would fade the near ones too.
    c.Fill(Shape::Rect({0, 380}, {kWidth, 760}), Paint::Vertical(380, 760, Rgba::Hex(0xCFE6F5, 0), Rgba::Hex(0xCFE6F5, 0.45f)));
    Skyline(c, dice, 790, 120, 300, Rgba::Hex(0x4E6A8C), 0.12f, 0.35f);
    // Awnings of the shops along the street.
    const Rgba awnings[] = {Rgba::Hex(0xE0553A), Rgba::Hex(0x2FBF5B), Rgba::Hex(0xF5C542), Rgba::Hex(0x3D7BFF)};
    // Each awning is 84 wide at the top and 96 at the bottom, equal to the step, so the lower
    // edges touch. Six awnings share four colours, and the last two repeat the first two.
    for (int i = 0; i < 6; ++i) {
        const float x = static_cast<float>(i) * 96 - 10;
        c.Fill(Shape::Polygon({{x, 770}, {x + 84, 770}, {x + 90, 792}, {x - 6, 792}}), awnings[i % 4]);
    }
    // The street in sunlight.
    c.Fill(Shape::Rect({0, 820}, {kWidth, kHeight}), Paint::Vertical(820, kHeight, Rgba::Hex(0x6B7380), Rgba::Hex(0x454B55)));
    c.Fill(Shape::Rect({0, 812}, {kWidth, 824}), Rgba::Hex(0xB9BEC6));
    for (int i = 0; i < 6; ++i) {
        const float x = 20.0f + static_cast<float>(i) * 100;
        c.Fill(Shape::Rect({x, 886}, {x + 50, 894}, 2), Rgba::Hex(0xF2F2F2, 0.8f));
    }
    Vignette(c, 0.3f);
}

// Wavy closed curves like the height lines of a map.
Shape Contour(vec2 centre, float radius, float wobble, int seed) {
    // One point every 5 degrees. Both waves have a whole number of periods (3 and 5) per turn, so
    // the end meets the start. `seed` only shifts their phase; no dice are involved.
    std::vector<vec2> points;
    for (int i = 0; i < 72; ++i) {
        const float a = static_cast<float>(i) * 2 * kPi / 72;
        const float r = radius * (1 + wobble * std::sin(3 * a + static_cast<float>(seed)) +
                                  wobble * 0.6f * std::sin(5 * a + static_cast<float>(seed) * 2.1f));
        // Heights are scaled by 0.8, which flattens the ring as if seen at a slant.
        points.push_back(centre + r * vec2(std::cos(a), std::sin(a) * 0.8f));
    }
    return Shape::Polygon(points);
}

void Briefing(Canvas& c) {
    c.Fill(Shape::Rect({0, 0}, {kWidth, kHeight}), Paint::Vertical(0, kHeight, Rgba::Hex(0x0E1824), Rgba::Hex(0x1B2C3C)));
    const Rgba line = Rgba::Hex(0x4FD6F0, 0.07f);
    for (float x = 0; x <= kWidth; x += 36) {
        c.Fill(Shape::Rect({x - 0.6f, 0}, {x + 0.6f, kHeight}), line);
    }
    for (float y = 0; y <= kHeight; y += 36) {
        c.Fill(Shape::Rect({0, y - 0.6f}, {kWidth, y + 0.6f}), line);
    }
    // Height lines of terrain.
    for (int i = 1; i <= 6; ++i) {
        // The rings of a hill share one seed and wobble, so each is a scaled copy of the first and
        // they nest without crossing.
        c.Fill(Contour({150, 300}, 26.0f * static_cast<float>(i), 0.12f, 3).Outline(1.6f), Rgba::Hex(0x7CF29A, 0.08f));
        c.Fill(Contour({420, 640}, 22.0f * static_cast<float>(i), 0.15f, 7).Outline(1.6f), Rgba::Hex(0x7CF29A, 0.07f));
    }
    // A radar sweep.
    const vec2 o(270, 420);
    for (int i = 1; i <= 4; ++i) {
        c.Fill(Shape::Circle(o, 55.0f * static_cast<float>(i)).Outline(2), Rgba::Hex(0x4FD6F0, 0.12f));
    }
    // The sweep is 0.8 radians wide, and 0.8 / 2 pi is about 0.127 of a turn, hence the last
    // colour stop. Its radius equals the outermost ring, 4 * 55 = 220.
    c.Fill(Shape::Sector(o, 220, -1.2f, -0.4f), Paint::Conic(o, -1.2f, {{0, Rgba::Hex(0x4FD6F0, 0)}, {0.127f, Rgba::Hex(0x4FD6F0, 0.16f)}}));
    c.Fill(Shape::Rect(o + vec2(-230, -0.8f), o + vec2(230, 0.8f)) | Shape::Rect(o + vec2(-0.8f, -230), o + vec2(0.8f, 230)), Rgba::Hex(0x4FD6F0, 0.15f));
    // Lies at about -0.89 radians, inside the sweep, and 142 pixels out, between the second and
    // third rings.
    const vec2 blip = o + vec2(90, -110);
    c.FillSoft(Shape::Circle(blip, 6), Rgba::Hex(0xFF4A4A, 0.7f), 5, 1.0f, Blend::Add);
    c.Fill(Shape::Circle(blip, 3), Rgba::Hex(0xFF8A8A));
    // Frame corners like a display.
    const Rgba corner = Rgba::Hex(0x4FD6F0, 0.35f);
    for (const vec2 at : {vec2(24, 24), vec2(kWidth - 24, 24), vec2(24, kHeight - 24), vec2(kWidth - 24, kHeight - 24)}) {
        // The signs point each corner's two arms inwards: at (516, 24) they run 40 pixels left and
        // down.
        const float sx = at.x < kWidth / 2 ? 1.0f : -1.0f, sy = at.y < kHeight / 2 ? 1.0f : -1.0f;
        c.Fill(Shape::Capsule(at, at + vec2(40 * sx, 0), 2) | Shape::Capsule(at, at + vec2(0, 40 * sy), 2), corner);
    }
    Vignette(c, 0.55f);
}

}  // namespace

// The paths are lookup keys. The contact sheet's merge mock-up finds Workshop by its path and
// draws it unscaled on a canvas of this same size.
void BackgroundArt::AddTo(SpriteSet& set) {
    set.Add("Sprites/Backgrounds/Workshop", kWidth, kHeight, Workshop);
    set.Add("Sprites/Backgrounds/CityNight", kWidth, kHeight, CityNight);
    set.Add("Sprites/Backgrounds/CityDay", kWidth, kHeight, CityDay);
    set.Add("Sprites/Backgrounds/Briefing", kWidth, kHeight, Briefing);
}

}  // namespace art
