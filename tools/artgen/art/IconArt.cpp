/*
 * Paints the game's icons, each by a function of its own that draws on a 128 by 128 canvas. A name
 * table maps icon names to these painters; Render looks a name up for direct use, and AddTo
 * registers the painters with a sprite set. Most painters follow one order: build the parts, cast
 * a shadow, ink the outline of all parts together, then fill the parts from back to front and add
 * the shine. Changing that order hides parts or leaves ink lines across joints.
 */
#include "art/IconArt.h"

#include <cmath>
#include <map>
#include <string>

#include "art/Palette.h"
#include "raster/Brush.h"
#include "raster/Font.h"

namespace art {
namespace {

using namespace palette;
using glm::vec2;
using Painter = void (*)(Canvas&);

constexpr float kPi = 3.14159265f;
// Radians per degree, so angles below can be written as 25 * kDeg. As y runs downwards, positive
// angles turn clockwise.
constexpr float kDeg = kPi / 180.0f;

// The common look: shadow, ink outline, top-lit body, bevel, gloss.
void Sticker(Canvas& c, const Shape& shape, Rgba base, float gloss = 0.28f) {
    // For icons made of one shape in one colour. Just the gloss differs from the brush's default
    // style; icons with several colours call the brush's steps themselves.
    Brush brush(c);
    Brush::Style style;
    style.gloss = gloss;
    brush.Sticker(shape, base, style);
}

// A four-pointed glint.
void Glint(Canvas& c, vec2 at, float size) {
    // The first point faces straight up. The additive glow goes under the star, so the star itself
    // stays pure white.
    const Shape star = Shape::Star(at, size, size * 0.22f, 4, -kPi / 2);
    c.FillSoft(Shape::Circle(at, size * 0.5f), Rgba(1, 1, 1, 0.6f), size * 0.4f, 1.0f, Blend::Add);
    c.Fill(star, kWhite);
}

void Coin(Canvas& c) {
    const vec2 o(64, 64);
    Brush brush(c);
    const Shape disc = Shape::Circle(o, 52);
    // The shadow is cast from the shape grown by the outline's width, 5 here, so it belongs to the
    // inked silhouette and not to the bare disc. The other icons pair the two values the same way.
    brush.DropShadow(disc.Grown(5), 4, 4);
    brush.Outline(disc, 5, kInk);
    // From 12 to 116, the top and bottom of a disc of radius 52 around 64.
    c.Fill(disc, Paint::Vertical(12, 116, Rgba::Hex(0xFFB43A), kGoldEdge.Darker(0.15f)));
    const Shape face = Shape::Circle(o + vec2(0, -2), 42);
    c.Fill(face, Paint::Vertical(22, 106, Rgba::Hex(0xFFEB8A), Rgba::Hex(0xF0B432)));
    c.Fill(face.Outline(3), Rgba::Hex(0xD98A1E, 0.9f));
    const Shape star = Shape::Star(o + vec2(0, -1), 25, 11, 5).Grown(2);
    c.Fill(star.Translated({0, 2}), Rgba::Hex(0xC9761A));
    c.Fill(star, Paint::Vertical(36, 90, Rgba::Hex(0xFFD24A), Rgba::Hex(0xF5B032)));
    // The star minus a copy of itself moved 2 down leaves thin slivers along its upper edges,
    // which read as light from above.
    c.Fill(star - star.Translated({0, 2}), Rgba(1, 1, 1, 0.6f));
    brush.Gloss(face, 0.35f);
    Glint(c, {36, 34}, 11);
}

void Diamond(Canvas& c) {
    const vec2 tl(26, 46), t1(44, 24), t2(84, 24), tr(102, 46), tip(64, 108);
    const Shape gem = Shape::Polygon({tl, t1, t2, tr, tip});
    Brush brush(c);
    brush.DropShadow(gem.Grown(5), 4, 4);
    brush.Outline(gem, 5, kInk);
    c.Fill(gem, kCyan);
    // These inner corners lie on the same heights as the outer ones (46 and 24), and the facets
    // below share them, so the facets tile the gem. Moving one means checking each facet that uses
    // it.
    const vec2 m1(52, 46), m2(76, 46), c1(56, 24), c2(72, 24);
    // Crown facets.
    c.Fill(Shape::Polygon({tl, t1, c1, m1}), Rgba::Hex(0x8EE8F8));
    c.Fill(Shape::Polygon({c1, c2, m2, m1}), Rgba::Hex(0xD8FAFF));
    c.Fill(Shape::Polygon({c2, t2, tr, m2}), Rgba::Hex(0x5CCDEB));
    // Pavilion facets.
    c.Fill(Shape::Polygon({tl, m1, tip}), Rgba::Hex(0x3CC4E6));
    c.Fill(Shape::Polygon({m1, m2, tip}), Rgba::Hex(0x7FE3F6));
    c.Fill(Shape::Polygon({m2, tr, tip}), Rgba::Hex(0x1E9CC6));
    // Facet edges.
    for (const auto& [a, b] : {std::pair{tl, tr}, {m1, tip}, {m2, tip}, {c1, m1}, {c2, m2}}) {
        c.Fill(Shape::Capsule(a, b, 0.9f), Rgba(1, 1, 1, 0.55f));
    }
    c.Fill(Shape::Polygon({{34, 44}, {46, 29}, {52, 29}, {42, 44}}), Rgba(1, 1, 1, 0.85f));
    Glint(c, {90, 30}, 12);
}

Shape PadlockBody() { return Shape::Rect({26, 54}, {102, 114}, 16); }

void Padlock(Canvas& c) {
    Brush brush(c);
    // A rounded frame with everything below y = 60 cut away, which leaves an arch. Its legs end 6
    // pixels inside the body, which starts at 54, so no gap can show.
    const Shape shackle = Shape::Rect({38, 14}, {90, 84}, 26).Outline(13) - Shape::Rect({0, 60}, {128, 128});
    const Shape body = PadlockBody();
    brush.DropShadow((shackle | body).Grown(5), 4, 4);
    // Inking the union puts no line where the shackle enters the body.
    brush.Outline(shackle | body, 5, kInk);
    c.Fill(shackle, Paint::Linear({30, 0}, {98, 0}, {{0, Rgba::Hex(0x8C96A8)}, {0.35f, Rgba::Hex(0xE6EBF2)}, {1, Rgba::Hex(0x6F7A8E)}}));
    c.Fill(shackle.Outline(1.5f), kInk.WithAlpha(0.5f));
    brush.Body(body, kGold, 0.3f);
    brush.Bevel(body, 3);
    // The cut with the body keeps the darker rim from spilling over the ink outline.
    c.Fill(body.Outline(2) & body, Rgba::Hex(0xB06A12, 0.6f));
    const Shape hole = Shape::Circle({64, 78}, 9) | Shape::Polygon({{59, 80}, {69, 80}, {71, 100}, {57, 100}});
    c.Fill(hole.Grown(2), Rgba::Hex(0xFFF0B0));
    c.Fill(hole, kInk);
    brush.Gloss(body, 0.3f);
}

void Bin(Canvas& c) {
    Brush brush(c);
    const Shape can = Shape::Polygon({{32, 46}, {96, 46}, {89, 114}, {39, 114}}).Grown(3);
    const Shape lid = Shape::Rect({22, 30}, {106, 46}, 7);
    // Cut at y = 30, the top of the lid, so that just the arch above it remains.
    const Shape handle = Shape::Rect({48, 16}, {80, 36}, 8).Outline(7) - Shape::Rect({0, 30}, {128, 128});
    const Shape all = can | lid | handle;
    brush.DropShadow(all.Grown(5), 4, 4);
    brush.Outline(all, 5, kInk);
    const Rgba steel = Rgba::Hex(0xE8ECF2);
    brush.Body(can, steel, 0.3f);
    for (const float x : {50.0f, 64.0f, 78.0f}) {
        const float bottom = 104;
        c.Fill(Shape::Capsule({x, 58}, {x + (x - 64) * 0.1f, bottom}, 3.2f), Rgba::Hex(0x8F9AAD));
        c.Fill(Shape::Capsule({x - 1.2f, 58}, {x - 1.2f + (x - 64) * 0.1f, bottom}, 1.2f), Rgba(1, 1, 1, 0.35f));
    }
    brush.Body(handle, steel, 0.3f);
    brush.Body(lid, steel, 0.3f);
    brush.Bevel(lid, 3);
    // The lid's own shape moved 4 down and cut to the can gives its shadow, visible from the lid's
    // edge at 46 down to 50.
    c.Fill(lid.Translated({0, 4}) & can, Rgba(0, 0, 0, 0.18f));
    brush.Gloss(can, 0.25f);
}

void GiftBox(Canvas& c) {
    Brush brush(c);
    const Rgba red = Rgba::Hex(0xF04646);
    const Shape box = Shape::Rect({26, 60}, {102, 114}, 6);
    const Shape lid = Shape::Rect({18, 44}, {110, 64}, 6);
    // Both loops tilt by 25 degrees about their own centres, in opposite directions. The centres
    // 46 and 82 mirror each other about x = 64.
    const Shape bowL = Shape::Ellipse({46, 34}, {20, 12}).Rotated(25 * kDeg, {46, 34});
    const Shape bowR = Shape::Ellipse({82, 34}, {20, 12}).Rotated(-25 * kDeg, {82, 34});
    const Shape bow = bowL | bowR;
    const Shape all = box | lid | bow;
    brush.DropShadow(all.Grown(5), 4, 4);
    brush.Outline(all, 5, kInk);
    brush.Body(bow, kGold, 0.3f);
    const Shape loopHoles = Shape::Ellipse({44, 35}, {9, 4.5f}).Rotated(25 * kDeg, {44, 35}) |
                            Shape::Ellipse({84, 35}, {9, 4.5f}).Rotated(-25 * kDeg, {84, 35});
    c.Fill(loopHoles, Rgba::Hex(0xB07018));
    brush.Body(box, red, 0.3f);
    // Shade under the lid. The lid, filled next, covers it down to 64, so the part from 64 to 68
    // stays visible.
    c.Fill(Shape::Rect({26, 60}, {102, 68}), Rgba(0, 0, 0, 0.2f));
    brush.Body(lid, red.Lighter(0.08f), 0.25f);
    brush.Bevel(lid, 3);
    // One strip across box and lid, cut to their outline, so it has to be filled after both.
    const Shape ribbon = (Shape::Rect({55, 44}, {73, 114}) & (box | lid));
    brush.Body(ribbon, kGold, 0.25f);
    c.Fill(ribbon.Outline(1.6f), kInk.WithAlpha(0.45f));
    // Inks the lid's edge just where it meets the box; the outer edge already has the thick
    // outline.
    c.Fill(lid.Outline(1.6f) & box.Grown(2), kInk.WithAlpha(0.45f));
    // The knot comes late because it hides the inner ends of the bow and the ribbon's top. It lies
    // inside the icon and therefore needs an outline of its own.
    const Shape knot = Shape::Rect({54, 30}, {74, 46}, 6);
    brush.Outline(knot, 2.5f, kInk);
    brush.Body(knot, kGold, 0.3f);
    brush.Gloss(box | lid, 0.22f);
}

void Hand(Canvas& c) {
    // A white glove pointing up and a little to the left; the finger tip is near (40, 12).
    const vec2 pivot(64, 70);
    const float turn = -12 * kDeg;
    // The parts are laid out upright, and each is turned by the same angle about the same pivot,
    // so they keep fitting together. The finger's tip goes from (52, 8) to about (39.4, 11.8). A
    // part drawn without `at` would be out of place.
    const auto at = [&](const Shape& s) { return s.Rotated(turn, pivot); };
    const Shape finger = at(Shape::Capsule({52, 20}, {52, 70}, 12));
    const Shape fist = at(Shape::Rect({40, 54}, {96, 108}, 20) | Shape::Circle({90, 66}, 11) |
                          Shape::Circle({92, 82}, 11) | Shape::Circle({90, 98}, 10));
    const Shape thumb = at(Shape::Capsule({42, 90}, {70, 80}, 10));
    const Shape cuff = at(Shape::Rect({44, 104}, {94, 124}, 6));
    const Shape glove = finger | fist | thumb;
    Brush brush(c);
    brush.DropShadow((glove | cuff).Grown(5), 4, 4);
    brush.Outline(glove | cuff, 5, kInk);
    brush.Body(cuff, kBlue, 0.3f);
    brush.Bevel(cuff, 2.5f);
    c.Fill(at(Shape::Rect({44, 104}, {94, 109})), Rgba(0, 0, 0, 0.25f));
    const Rgba white = Rgba::Hex(0xFFFFFF);
    brush.Body(fist, white, 0.22f);
    // Folded fingers: creases running in from the knuckles.
    c.Fill(at(Shape::Capsule({70, 74}, {94, 74}, 1.8f) | Shape::Capsule({72, 90}, {94, 90}, 1.8f)), kInk);
    brush.Body(finger, white, 0.12f);
    // Inks the finger's edge just where it crosses the fist. Without this line, white finger and
    // white fist would run together. The thumb gets the same below.
    c.Fill(finger.Outline(3) & fist.Grown(1), kInk);
    c.Fill(at(Shape::Capsule({47, 26}, {47, 54}, 3)), Rgba(1, 1, 1, 0.95f));
    c.Fill(at(Shape::Ellipse({52, 27}, {5, 4})), Rgba::Hex(0xDDE3EC));
    brush.Body(thumb, white, 0.2f);
    c.Fill(thumb.Outline(3) & fist.Grown(1), kInk);
    c.Fill(at(Shape::Capsule({48, 86}, {64, 80}, 2.5f)), Rgba(1, 1, 1, 0.9f));
}

void Equip(Canvas& c) {
    Brush brush(c);
    const Rgba green = kGreen;
    // The left tail has its notch at (14, 70); mirroring about x = 64 makes the right one, so one
    // edit changes both.
    const Shape tailL = Shape::Polygon({{4, 52}, {26, 52}, {26, 88}, {4, 88}, {14, 70}});
    const Shape tailR = tailL.MirroredX(64);
    const Shape fold = Shape::Polygon({{18, 84}, {26, 84}, {26, 92}}) | Shape::Polygon({{110, 84}, {102, 84}, {102, 92}});
    const Shape band = Shape::Rect({16, 40}, {112, 84}, 6);
    const Shape all = tailL | tailR | band | fold;
    brush.DropShadow(all.Grown(4), 3, 3);
    brush.Outline(all, 4, kInk);
    // The tails come first, then the dark folds, then the band over their inner ends, so the
    // ribbon seems to pass behind itself.
    brush.Body(tailL | tailR, green.Darker(0.3f), 0.2f);
    c.Fill(fold, green.Darker(0.6f));
    brush.Body(band, green, 0.25f);
    brush.Bevel(band, 3);
    // The box keeps 6 pixels to the band on each side, which leaves room for the 3 pixels of ink
    // around the word.
    const Shape word = Font::Bold().Fitted("EQUIP", Box{{22, 46}, {106, 78}}, 30, 0.5f);
    c.Fill(word.Grown(3), kInk);
    c.Fill(word, Paint::Vertical(48, 78, kWhite, Rgba::Hex(0xDDF7E4)));
}

void Boost(Canvas& c) {
    Brush brush(c);
    const Shape burst = Shape::Star({64, 64}, 58, 48, 14).Grown(2);
    brush.DropShadow(burst.Grown(4), 4, 4);
    brush.Outline(burst, 4, kInk);
    c.Fill(burst, Paint::Radial({64, 56}, {62, 62}, {{0, Rgba::Hex(0xFFC23A)}, {0.6f, Rgba::Hex(0xFF7A1A)}, {1, Rgba::Hex(0xE0401A)}}));
    brush.Bevel(burst, 3);
    const Shape ring = Shape::Circle({64, 64}, 40);
    c.Fill(ring.Outline(3), Rgba(1, 1, 1, 0.35f));
    // The multiplication sign is built from two strokes, and the font supplies just the digit.
    const Shape cross = Shape::Capsule({26, 52}, {46, 76}, 5) | Shape::Capsule({46, 52}, {26, 76}, 5);
    const Shape five = Font::Bold().Fitted("5", Box{{50, 30}, {102, 96}}, 78);
    const Shape text = cross | five;
    // The ink is filled twice, once 2 pixels lower, so the rim is thicker below the text than
    // above it.
    c.Fill(text.Grown(4).Translated({0, 2}), kInk);
    c.Fill(text.Grown(4), kInk);
    c.Fill(text, Paint::Vertical(30, 96, kWhite, Rgba::Hex(0xFFE9A8)));
    brush.Gloss(burst, 0.18f);
}

void Gear(Canvas& c) {
    std::vector<Shape> parts{Shape::Circle({64, 64}, 38)};
    for (int i = 0; i < 8; ++i) {
        const float a = static_cast<float>(i) * kPi / 4;
        // One upright tooth turned in steps of 45 degrees. It reaches from 10 to 40 and the wheel
        // starts at 26, so 16 pixels stick out and 14 overlap.
        parts.push_back(Shape::Rect({56, 10}, {72, 40}, 4).Rotated(a, {64, 64}));
    }
    const Shape hole = Shape::Circle({64, 64}, 16);
    const Shape gear = Shape::Union(parts) - hole;
    Sticker(c, gear, Rgba::Hex(0xF2F5F9), 0.2f);
    // The cut with the gear keeps the grey ring on the metal and mostly out of the hole.
    c.Fill(Shape::Circle({64, 64}, 16).Outline(3) & gear.Grown(1), Rgba::Hex(0xA9B3C3));
}

void Clock(Canvas& c) {
    Brush brush(c);
    // A circle with a bite taken out on the side that faces the dial.
    const Shape bellL = Shape::Circle({32, 30}, 15) - Shape::Circle({42, 42}, 12);
    const Shape bellR = bellL.MirroredX(64);
    const Shape legs = Shape::Capsule({40, 100}, {30, 114}, 5) | Shape::Capsule({88, 100}, {98, 114}, 5);
    const Shape rim = Shape::Circle({64, 68}, 44);
    const Shape all = bellL | bellR | legs | rim;
    brush.DropShadow(all.Grown(5), 4, 4);
    brush.Outline(all, 5, kInk);
    brush.Body(bellL | bellR, kOrange, 0.3f);
    brush.Body(legs, Rgba::Hex(0x5A6478), 0.3f);
    // Filled after the bells and legs, so the case hides their inner ends.
    brush.Body(rim, kOrange, 0.3f);
    brush.Bevel(rim, 3);
    const Shape face = Shape::Circle({64, 68}, 34);
    c.Fill(face.Grown(2), kInk.WithAlpha(0.7f));
    c.Fill(face, Paint::Vertical(34, 102, kWhite, Rgba::Hex(0xDCE2EC)));
    for (int i = 0; i < 12; ++i) {
        const float a = static_cast<float>(i) * kPi / 6;
        const vec2 d(std::cos(a), std::sin(a));
        // Marks run inwards from radius 27: every third is 5 long, the others 2. i = 0 points
        // right, so the long ones fall at 3, 6, 9 and 12 o'clock.
        c.Fill(Shape::Capsule(vec2(64, 68) + d * 27.0f, vec2(64, 68) + d * (i % 3 == 0 ? 22.0f : 25.0f), 1.8f), Rgba::Hex(0x5A6478));
    }
    c.Fill(Shape::Capsule({64, 68}, {64, 44}, 3.5f) | Shape::Capsule({64, 68}, {82, 76}, 3.5f), kInk);
    c.Fill(Shape::Circle({64, 68}, 5), kRed);
    brush.Gloss(face, 0.25f);
}

void Play(Canvas& c) {
    Brush brush(c);
    const Shape film = Shape::Rect({16, 28}, {112, 100}, 14);
    std::vector<Shape> holes;
    for (int i = 0; i < 6; ++i) {
        const float x = 25 + static_cast<float>(i) * 15.6f;
        holes.push_back(Shape::Rect({x, 33}, {x + 8, 40}, 2));
        holes.push_back(Shape::Rect({x, 88}, {x + 8, 95}, 2));
    }
    // The holes are punched in the white frame alone. The film below is filled whole in dark, and
    // it shows through the holes and the window.
    const Shape frame = film - Shape::Union(holes);
    brush.DropShadow(film.Grown(5), 4, 4);
    brush.Outline(film, 5, kInk);
    c.Fill(film, Paint::Vertical(28, 100, Rgba::Hex(0x3A4458), Rgba::Hex(0x1E2533)));
    brush.Body(frame - Shape::Rect({22, 45}, {106, 83}, 6), kWhite, 0.2f);
    const Shape triangle = Shape::Polygon({{54, 48}, {82, 64}, {54, 80}}).Grown(3);
    c.Fill(triangle.Grown(3), kInk);
    c.Fill(triangle, Paint::Vertical(45, 83, kPlus, kGreen));
    c.Fill(triangle - triangle.Translated({0, 2}), Rgba(1, 1, 1, 0.6f));
}

// Both strokes end at (52, 90), so their round ends form the corner.
Shape CheckShape() { return Shape::Capsule({28, 66}, {52, 90}, 11) | Shape::Capsule({52, 90}, {100, 36}, 11); }

void Check(Canvas& c) { Sticker(c, CheckShape(), Rgba::Hex(0x4CD964), 0.3f); }

void Trophy(Canvas& c) {
    Brush brush(c);
    // The ellipse's top would stand at 12; cutting everything above 16 gives the cup a flat rim.
    const Shape cup = (Shape::Rect({32, 16}, {96, 46}, 4) | Shape::Ellipse({64, 46}, {32, 34})) - Shape::Rect({0, 0}, {128, 16});
    // Two half rings that bulge away from the cup. The cup is filled later and covers their inner
    // parts.
    const Shape handles = Shape::Arc({32, 40}, 14, 8, 90 * kDeg, 270 * kDeg) | Shape::Arc({96, 40}, 14, 8, -90 * kDeg, 90 * kDeg);
    const Shape stem = Shape::Polygon({{56, 76}, {72, 76}, {76, 94}, {52, 94}});
    const Shape base = Shape::Rect({38, 92}, {90, 114}, 5);
    const Shape all = cup | handles | stem | base;
    brush.DropShadow(all.Grown(5), 4, 4);
    brush.Outline(all, 5, kInk);
    brush.Body(handles, kGold, 0.35f);
    brush.Body(stem, kGoldEdge, 0.3f);
    brush.Body(base, Rgba::Hex(0x8A5A2E), 0.3f);
    brush.Bevel(base, 3);
    c.Fill(Shape::Rect({50, 99}, {78, 107}, 2), Rgba::Hex(0xF5C542));
    brush.Body(cup, kGold, 0.35f);
    brush.Bevel(cup, 3);
    const Shape star = Shape::Star({64, 42}, 15, 7, 5).Grown(1);
    c.Fill(star.Translated({0, 1.5f}), Rgba::Hex(0xC9761A));
    c.Fill(star, Rgba::Hex(0xFFF0A0));
    c.Fill(Shape::Capsule({42, 24}, {42, 48}, 4) & cup, Rgba(1, 1, 1, 0.55f));
    Glint(c, {88, 22}, 10);
}

// An arrow bent round a circle: the arc and its head, ending at angle `to`.
Shape CircularArrow(vec2 centre, float radius, float width, float from, float to) {
    // The shaft stops 0.15 radians early so that it does not show beside the head's narrowing tip.
    // For the replay icon (radius 38, width 15) that is 5.7 pixels before `to`; the head's base
    // lies 6 pixels back and its tip 18 ahead, so the two meet.
    const Shape arc = Shape::Arc(centre, radius, width, from, to - 0.15f);
    const vec2 d(std::cos(to), std::sin(to));
    const vec2 n(-std::sin(to), std::cos(to));  // direction of travel (clockwise)
    const vec2 tip = centre + d * radius + n * (width * 1.2f);
    const vec2 back = centre + d * radius - n * (width * 0.4f);
    const Shape head = Shape::Polygon({tip, back + d * (width * 1.25f), back - d * (width * 1.25f)}).Grown(1.5f);
    return arc | head;
}

void AutoMerge(Canvas& c) {
    Brush brush(c);
    const vec2 o(64, 64);
    // The same arrow twice, half a turn apart. Each covers 120 degrees, and the gaps of 60 between
    // them leave room for the heads.
    const Shape arrows = CircularArrow(o, 42, 12, 200 * kDeg, 320 * kDeg) | CircularArrow(o, 42, 12, 20 * kDeg, 140 * kDeg);
    const Shape bolt = Shape::Polygon({{70, 26}, {44, 70}, {62, 70}, {56, 102}, {84, 56}, {66, 56}}).Grown(1.5f);
    brush.DropShadow((arrows | bolt).Grown(5), 4, 4);
    brush.Outline(arrows | bolt, 5, kInk);
    brush.Body(arrows, kPlus, 0.35f);
    brush.Bevel(arrows, 2.5f);
    brush.Body(bolt, Rgba::Hex(0xFFD84A), 0.3f);
    brush.Bevel(bolt, 2.5f);
}

void DailyDiamond(Canvas& c) {
    Brush brush(c);
    const Shape page = Shape::Rect({14, 22}, {96, 104}, 12);
    // Cut out of the page itself, so the red header has the page's rounded upper corners.
    const Shape top = page & Shape::Rect({0, 0}, {128, 46});
    const Shape rings = Shape::Capsule({36, 12}, {36, 30}, 5) | Shape::Capsule({74, 12}, {74, 30}, 5);
    brush.DropShadow(page.Grown(5), 4, 4);
    brush.Outline(page | rings, 5, kInk);
    brush.Body(page, kWhite, 0.15f);
    brush.Body(top, kRed, 0.25f);
    for (int row = 0; row < 3; ++row) {
        for (int col = 0; col < 4; ++col) {
            c.Fill(Shape::Rect({24.0f + col * 17.0f, 54.0f + row * 15.0f}, {34.0f + col * 17.0f, 63.0f + row * 15.0f}, 2),
                   Rgba::Hex(0xC8D0DC));
        }
    }
    brush.Body(rings, Rgba::Hex(0x8C96A8), 0.3f);
    // A small diamond in front, lower right.
    Canvas gem = IconArt::Render("Diamond");
    // Drawn last, over the page and its day squares. At this scale the gem covers roughly x 71 to
    // 115 and y 66 to 115. It is looked up by name, so renaming that icon in the table would leave
    // this corner without a gem.
    c.Draw(gem, {56, 52}, 0.58f);
}

void Pause(Canvas& c) {
    Sticker(c, Shape::Rect({34, 26}, {56, 102}, 8) | Shape::Rect({72, 26}, {94, 102}, 8), kWhite, 0.15f);
}

void Hint(Canvas& c) {
    Brush brush(c);
    const Shape glass = Shape::Circle({64, 50}, 34) | Shape::Polygon({{44, 70}, {84, 70}, {78, 88}, {50, 88}}).Grown(3);
    const Shape screw = Shape::Rect({48, 86}, {80, 106}, 6);
    const Shape tip = Shape::Rect({56, 104}, {72, 114}, 5);
    // The glow lies under the shadow and the ink, so it shows just around the bulb.
    c.FillSoft(Shape::Circle({64, 50}, 40), Rgba::Hex(0xFFE27A), 14, 0.6f);
    brush.DropShadow((glass | screw | tip).Grown(5), 4, 4);
    brush.Outline(glass | screw | tip, 5, kInk);
    // The bright centre is shifted up and left of the glass's centre at (64, 50), which makes the
    // bulb look round.
    c.Fill(glass, Paint::Radial({58, 42}, {46, 46}, {{0, Rgba::Hex(0xFFFBD0)}, {0.5f, Rgba::Hex(0xFFE04A)}, {1, Rgba::Hex(0xF5A623)}}));
    // The two wires stand at x = 56 and 72, and the arc has radius 8 around 64, so its ends meet
    // theirs.
    c.Fill(Shape::Capsule({56, 86}, {56, 60}, 2) | Shape::Capsule({72, 86}, {72, 60}, 2) |
               Shape::Arc({64, 58}, 8, 3.5f, 180 * kDeg, 360 * kDeg),
           Rgba::Hex(0xC9761A));
    brush.Body(screw, Rgba::Hex(0xB8C2D0), 0.3f);
    c.Fill(Shape::Capsule({50, 93}, {78, 93}, 1.6f) | Shape::Capsule({50, 100}, {78, 100}, 1.6f), Rgba::Hex(0x6F7A8E));
    brush.Body(tip, Rgba::Hex(0x5A6478), 0.3f);
    c.Fill(Shape::Arc({64, 50}, 24, 6, 200 * kDeg, 250 * kDeg), Rgba(1, 1, 1, 0.85f));
}

// Subtracting a plain number from a vector changes both coordinates, so the first stroke runs from
// upper left to lower right; the second needs the signs written out.
Shape Cross(vec2 o, float half, float radius) {
    return Shape::Capsule(o - half, o + half, radius) | Shape::Capsule(o + vec2(half, -half), o + vec2(-half, half), radius);
}

void Close(Canvas& c) {
    Brush brush(c);
    const Shape disc = Shape::Circle({64, 64}, 50);
    Sticker(c, disc, kRed, 0.3f);
    const Shape x = Cross({64, 63}, 20, 8);
    // A darker cross, grown and moved 2 down, makes the white one look raised from the disc.
    c.Fill(x.Grown(3).Translated({0, 2}), kRed.Darker(0.5f));
    brush.Body(x, kWhite, 0.15f);
}

// Back and Next both start from this shape, the latter mirrored about x = 64, so the two buttons
// stay a matching pair.
Shape ArrowLeft() {
    return Shape::Polygon({{16, 64}, {62, 22}, {62, 46}, {110, 46}, {110, 82}, {62, 82}, {62, 106}}).Grown(4);
}

void Back(Canvas& c) { Sticker(c, ArrowLeft().Grown(-2), kWhite, 0.15f); }

void Next(Canvas& c) { Sticker(c, ArrowLeft().Grown(-2).MirroredX(64), kWhite, 0.15f); }

// Covers 290 degrees, leaving a gap of 70 into which the head points.
void Replay(Canvas& c) { Sticker(c, CircularArrow({64, 66}, 38, 15, -40 * kDeg, 250 * kDeg), kWhite, 0.15f); }

void Sound(Canvas& c) {
    const Shape speaker = Shape::Rect({16, 48}, {40, 80}, 5) | Shape::Polygon({{30, 48}, {64, 20}, {64, 108}, {30, 80}}).Grown(2);
    // Both waves share one centre and differ in radius, so they look like rings spreading from the
    // speaker.
    const Shape waves = Shape::Arc({62, 64}, 22, 9, -50 * kDeg, 50 * kDeg) | Shape::Arc({62, 64}, 42, 9, -52 * kDeg, 52 * kDeg);
    Sticker(c, speaker | waves, kWhite, 0.15f);
}

void Music(Canvas& c) {
    const Shape headA = Shape::Ellipse({38, 96}, {17, 12}).Rotated(-20 * kDeg, {38, 96});
    const Shape headB = Shape::Ellipse({92, 84}, {17, 12}).Rotated(-20 * kDeg, {92, 84});
    const Shape stems = Shape::Rect({47, 30}, {57, 96}) | Shape::Rect({101, 18}, {111, 84});
    // The beam covers the tops of both stems, which start a few pixels below its upper edge. It
    // slopes because the right note stands higher.
    const Shape beam = Shape::Polygon({{47, 26}, {111, 12}, {111, 34}, {47, 48}});
    Sticker(c, headA | headB | stems | beam, kWhite, 0.15f);
}

void Vibration(Canvas& c) {
    Brush brush(c);
    const Shape phone = Shape::Rect({42, 16}, {86, 112}, 11);
    // Four strokes that step 8 pixels out and back, each starting where the last one ended. `dir`
    // picks the side: from 28 to 20 on the left, from 100 to 108 on the right, so both bend away
    // from the phone.
    const auto zig = [](float x, float dir) {
        return Shape::Capsule({x, 36}, {x + 8 * dir, 50}, 4) | Shape::Capsule({x + 8 * dir, 50}, {x, 64}, 4) |
               Shape::Capsule({x, 64}, {x + 8 * dir, 78}, 4) | Shape::Capsule({x + 8 * dir, 78}, {x, 92}, 4);
    };
    const Shape lines = zig(28, -1) | zig(100, 1);
    brush.DropShadow((phone | lines).Grown(5), 4, 4);
    brush.Outline(phone | lines, 5, kInk);
    brush.Body(lines, kWhite, 0.15f);
    brush.Body(phone, kWhite, 0.15f);
    c.Fill(Shape::Rect({48, 26}, {80, 96}, 4), Paint::Vertical(26, 96, Rgba::Hex(0x5B93FF), Rgba::Hex(0x2F4FA0)));
    c.Fill(Shape::Circle({64, 104}, 3.5f), Rgba::Hex(0x8C96A8));
    c.Fill(Shape::Polygon({{50, 28}, {62, 28}, {50, 50}}), Rgba(1, 1, 1, 0.3f));
}

void Star(Canvas& c) {
    const Shape star = Shape::Star({64, 68}, 56, 25, 5).Grown(3);
    Sticker(c, star, kGold, 0.35f);
    Glint(c, {94, 34}, 9);
}

void Skull(Canvas& c) {
    Brush brush(c);
    const Shape cranium = Shape::Circle({64, 54}, 40);
    const Shape jaw = Shape::Rect({42, 70}, {86, 108}, 12);
    // The smooth union rounds the corner between cranium and jaw, which a plain union would leave
    // as a sharp notch.
    const Shape skull = cranium.SmoothUnion(jaw, 8);
    brush.DropShadow(skull.Grown(5), 4, 4);
    brush.Outline(skull, 5, kInk);
    brush.Body(skull, kWhite, 0.18f);
    brush.Bevel(skull, 3);
    const Shape eyes = Shape::Ellipse({48, 60}, {12, 13}) | Shape::Ellipse({80, 60}, {12, 13});
    c.Fill(eyes, kInk);
    c.Fill(Shape::Circle({50, 62}, 4) | Shape::Circle({82, 62}, 4), kRed);
    c.Fill(Shape::Polygon({{64, 72}, {71, 84}, {57, 84}}).Grown(1), kInk);
    for (const float x : {54.0f, 64.0f, 74.0f}) {
        c.Fill(Shape::Capsule({x, 94}, {x, 106}, 2), kInk);
    }
    c.Fill(Shape::Capsule({48, 92}, {80, 92}, 1.5f), kInk);
}

void Headshot(Canvas& c) {
    Brush brush(c);
    const Rgba red = Rgba::Hex(0xFF3B3B);
    const Shape head = Shape::Circle({64, 56}, 26);
    // Cut at y = 120 so that the lower part of the ellipse does not run off the canvas.
    const Shape shoulders = Shape::Ellipse({64, 118}, {44, 32}) & Shape::Rect({0, 0}, {128, 120});
    c.Fill(head.Grown(2) | shoulders.Grown(2), kInk.WithAlpha(0.9f));
    brush.Body(head, Rgba::Hex(0x5A6478), 0.25f);
    brush.Body(shoulders, Rgba::Hex(0x4A5366), 0.25f);
    const vec2 o(64, 56);
    // The ring is centred on the head. Each of the four bars runs from 28 to 52 out from that
    // centre, so it crosses the ring at 40 and leaves the middle open for the dot.
    const Shape reticle = Shape::Circle(o, 40).Outline(7) |
                          (Shape::Rect({61, 4}, {67, 28}, 2) | Shape::Rect({61, 84}, {67, 108}, 2) |
                           Shape::Rect({12, 53}, {36, 59}, 2) | Shape::Rect({92, 53}, {116, 59}, 2));
    c.Fill(reticle.Grown(3), kInk);
    brush.Body(reticle, red, 0.2f);
    c.Fill(Shape::Circle(o, 6).Grown(2.5f), kInk);
    c.Fill(Shape::Circle(o, 6), red);
}

const std::map<std::string, Painter, std::less<>>& Painters() {
    // Built on the first call and then shared. `std::less<>` lets Render search with a string_view
    // without making a string. Two names may share a painter, as Lock and Padlock do.
    static const std::map<std::string, Painter, std::less<>> painters{
        {"Coin", Coin},         {"Diamond", Diamond},     {"Lock", Padlock},     {"Padlock", Padlock},
        {"Bin", Bin},           {"GiftBox", GiftBox},     {"Hand", Hand},        {"Equip", Equip},
        {"Boost", Boost},       {"Gear", Gear},           {"Clock", Clock},      {"Play", Play},
        {"Check", Check},       {"Trophy", Trophy},       {"AutoMerge", AutoMerge}, {"DailyDiamond", DailyDiamond},
        {"Pause", Pause},       {"Hint", Hint},           {"Close", Close},      {"Back", Back},
        {"Next", Next},         {"Replay", Replay},       {"Sound", Sound},      {"Music", Music},
        {"Vibration", Vibration}, {"Star", Star},         {"Skull", Skull},      {"Headshot", Headshot},
    };
    return painters;
}

}  // namespace

// Draws one icon straight away, without a sprite set. An unknown name is no error: the canvas
// comes back with nothing painted on it.
Canvas IconArt::Render(std::string_view name) {
    Canvas canvas(128, 128);
    const auto& painters = Painters();
    if (const auto it = painters.find(name); it != painters.end()) {
        it->second(canvas);
    }
    return canvas;
}

void IconArt::AddTo(SpriteSet& set) {
    for (const char* name : {"Coin", "Diamond", "Lock", "Padlock", "Bin", "GiftBox", "Hand", "Equip", "Boost", "Gear",
                             "Clock", "Play", "Check", "Trophy", "AutoMerge", "DailyDiamond", "Pause", "Hint", "Close",
                             "Back", "Next", "Replay", "Sound", "Music", "Vibration", "Star", "Skull", "Headshot"}) {
        const std::string icon = name;
        // `at` throws for a name the table lacks, so a new icon goes into the table as well as
        // this list. One that is just in the table can be rendered by name but does not get into
        // the set.
        const Painter paint = Painters().at(icon);
        // The lambda keeps a copy of the function pointer, so it stays valid after this loop has
        // ended.
        set.Add("Sprites/Icons/" + icon, 128, 128, [paint](Canvas& c) { paint(c); });
    }
}

}  // namespace art
