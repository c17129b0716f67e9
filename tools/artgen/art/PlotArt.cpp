/*
 * Paints the story pictures: six character portraits and four taped photo prints. AddTo registers
 * a callback for each sprite. A portrait callback looks up its Person in Cast and hands it to
 * Portrait, which layers one shared face with the hair, hat and accessories that the record asks
 * for. A photo callback hands a scene function to Photo, which paints it on a canvas of its own,
 * trims it to the picture window and lays it on the print. Coordinates are fixed pixels with y
 * growing downwards, and later fills cover earlier ones, so the order of drawing is part of each
 * picture.
 */
#include "art/PlotArt.h"

#include <cmath>
#include <string>

#include "art/Palette.h"
#include "raster/Brush.h"
#include "raster/Dice.h"

namespace art {
namespace {

using namespace palette;
using glm::vec2;

constexpr float kPi = 3.14159265f;

// ---- Portraits -------------------------------------------------------------------------

enum class Hair { Bob, Short, Bald, Beanie, Cap, Ponytail };

// Cast fills this by position, so the order of the fields matters: a new field in the middle would
// shift the values after it. Flags left out at the end of an entry keep the defaults given here.
struct Person {
    Rgba backdrop;
    Rgba skin;
    // Also colours the brows, beard and moustache, so it matters for a bald person too.
    Rgba hair;
    Rgba clothes;
    Hair style;
    bool shades = false;      // dark glasses
    bool glasses = false;     // clear glasses
    bool beard = false;
    bool moustache = false;
    bool earpiece = false;
    bool headphones = false;
    bool tie = false;
    // Used for the tie, the whole beanie, the star on the cap and the headphone cups.
    Rgba accent = Rgba::Hex(0xF5C542);  // badge, tie, cap band
    bool stern = false;                 // a flat mouth instead of a smile
};

// Both eyes use the same offsets without mirroring, so the pupils look the same way and the glints
// sit on the same side. The brow belongs to the eye, so a face with dark glasses gets no brows.
void Eye(Canvas& c, vec2 at, const Person& p) {
    c.Fill(Shape::Ellipse(at, {9, 7}), kWhite);
    c.Fill(Shape::Circle(at + vec2(1, 0.5f), 5), Rgba::Hex(0x3A2A1E));
    c.Fill(Shape::Circle(at + vec2(2.5f, -1.5f), 1.8f), kWhite);
    c.Fill(Shape::Capsule(at + vec2(-11, -14), at + vec2(9, -16), 3), p.hair.Darker(0.2f));
}

// Works from back to front: card, back hair, neck, shoulders, head, face, then hair or hat, then
// earpiece and headphones. Moving a block changes what hides what. The face is centred on (128,
// 112), and features are mostly placed relative to that point.
void Portrait(Canvas& c, const Person& p) {
    Brush brush(c);
    const Shape card = Shape::Rect({6, 6}, {250, 250}, 30);
    c.Fill(card.Grown(2), kInk);
    c.Fill(card, kWhite);
    // Lies 8 px inside the card, which leaves the white border. Body shapes are intersected with
    // it so that they end at the border.
    const Shape inner = Shape::Rect({14, 14}, {242, 242}, 23);
    c.Fill(inner, Paint::Radial({128, 90}, {190, 190}, {{0, p.backdrop.Lighter(0.35f)}, {1, p.backdrop.Darker(0.2f)}}));
    c.Fill(inner & Shape::Circle({128, 110}, 95), Rgba(1, 1, 1, 0.12f));

    const vec2 face(128, 112);
    // Body: shoulders and neck, clipped to the card.
    const Shape shoulders = Shape::Ellipse({128, 262}, {108, 70}) & inner;
    const Shape neck = Shape::Rect({110, 140}, {146, 200}, 12) & inner;
    if (p.style == Hair::Bob || p.style == Hair::Ponytail) {
        // Hair behind the head has to come before neck and head. It is 58 wide to each side
        // against 50 for the head, so a rim stays visible. The bob is cut at y = 170, level with
        // the chin, the ponytail at 130.
        const Shape back = Shape::Ellipse(face + vec2(0, 6), {58, 66}) & Shape::Rect({0, 0}, {256, p.style == Hair::Bob ? 170.0f : 130.0f});
        c.Fill(back.Grown(3), kInk);
        brush.Body(back, p.hair, 0.3f);
        if (p.style == Hair::Ponytail) {
            const Shape tail = Shape::TaperedCapsule(face + vec2(46, -20), face + vec2(70, 40), 16, 8);
            c.Fill(tail.Grown(3), kInk);
            brush.Body(tail, p.hair, 0.3f);
        }
    }
    c.Fill(neck.Grown(3), kInk);
    brush.Body(neck, p.skin.Darker(0.12f), 0.2f);
    // Growing the shape pushes it past the border again, so the outline needs its own clip.
    c.Fill(shoulders.Grown(3) & inner, kInk);
    brush.Body(shoulders, p.clothes, 0.3f);
    // Collar and details.
    const Shape collar = Shape::Polygon({{104, 196}, {128, 226}, {152, 196}, {160, 206}, {128, 244}, {96, 206}}) & inner;
    c.Fill(collar, p.clothes.Lighter(0.25f));
    if (p.tie) {
        c.Fill(Shape::Polygon({{120, 210}, {136, 210}, {142, 244}, {114, 244}}) & inner, p.accent);
    }
    // Head.
    const Shape head = Shape::Ellipse(face, {50, 58});
    const Shape ears = Shape::Ellipse(face + vec2(-50, 4), {10, 14}) | Shape::Ellipse(face + vec2(50, 4), {10, 14});
    // Head and ears share one outline, so no ink line runs between them. The ears are painted
    // first and the head then covers their inner halves.
    c.Fill((head | ears).Grown(3), kInk);
    brush.Body(ears, p.skin.Darker(0.06f), 0.2f);
    brush.Body(head, p.skin, 0.22f);
    c.Fill(Shape::Ellipse(face + vec2(-30, 22), {10, 6}) | Shape::Ellipse(face + vec2(30, 22), {10, 6}), Rgba::Hex(0xFF7A7A, 0.25f));
    if (p.beard) {
        // The small ellipse cut out of the beard leaves bare skin where the mouth is drawn later.
        const Shape beard = (Shape::Ellipse(face + vec2(0, 24), {50, 40}) & head) - Shape::Ellipse(face + vec2(0, 30), {18, 9});
        // Keeps only what lies below y = 120, so the beard starts under the eyes.
        brush.Body(beard & Shape::Rect({0, face.y + 8}, {256, 256}), p.hair, 0.25f);
    }
    // Eyes, nose, mouth.
    if (p.shades) {
        const Shape lenses = Shape::Rect(face + vec2(-40, -14), face + vec2(-6, 6), 8) | Shape::Rect(face + vec2(6, -14), face + vec2(40, 6), 8) |
                             Shape::Rect(face + vec2(-8, -10), face + vec2(8, -6), 2);
        c.Fill(lenses.Grown(2), kInk);
        c.Fill(lenses, Paint::Vertical(face.y - 14, face.y + 6, Rgba::Hex(0x3A4458), Rgba::Hex(0x10131B)));
        c.Fill(Shape::Capsule(face + vec2(-34, -9), face + vec2(-24, -9), 2) | Shape::Capsule(face + vec2(12, -9), face + vec2(22, -9), 2), Rgba(1, 1, 1, 0.5f));
    } else {
        Eye(c, face + vec2(-20, -4), p);
        Eye(c, face + vec2(20, -4), p);
        if (p.glasses) {
            const Shape rims = Shape::Circle(face + vec2(-20, -4), 15).Outline(3.5f) | Shape::Circle(face + vec2(20, -4), 15).Outline(3.5f) |
                               Shape::Capsule(face + vec2(-5, -6), face + vec2(5, -6), 1.8f);
            c.Fill(rims, kInk);
            // A tint of 0.2 alpha over the finished eyes, which stay visible through it.
            c.Fill(Shape::Circle(face + vec2(-20, -4), 13) | Shape::Circle(face + vec2(20, -4), 13), Rgba(0.8f, 0.95f, 1, 0.2f));
        }
    }
    c.Fill(Shape::Capsule(face + vec2(0, 4), face + vec2(-4, 16), 3), p.skin.Darker(0.25f));
    if (p.moustache) {
        // One ellipse on each side, tilted by opposite angles about its own centre so the two
        // halves mirror each other.
        c.Fill(Shape::Ellipse(face + vec2(-11, 27), {13, 5}).Rotated(0.2f, face + vec2(-11, 27)) |
                   Shape::Ellipse(face + vec2(11, 27), {13, 5}).Rotated(-0.2f, face + vec2(11, 27)),
               p.hair.Darker(0.1f));
    }
    if (p.stern) {
        c.Fill(Shape::Capsule(face + vec2(-12, 32), face + vec2(12, 31), 2.2f), Rgba::Hex(0x6A2A24));
    } else {
        // Angles between 0 and pi lie below the centre here, so this is the lower part of a
        // circle; trimming 0.5 rad at both ends leaves a smile.
        c.Fill(Shape::Arc(face + vec2(0, 18), 16, 4, 0.5f, kPi - 0.5f), Rgba::Hex(0x8A3A32));
    }
    // Hair and hats.
    switch (p.style) {
        case Hair::Bob:
        case Hair::Ponytail: {
            // The ellipse cut away is moved 14 px to the right, which leaves a thick lock on the
            // left and a fringe that sweeps to one side.
            const Shape top = (Shape::Ellipse(face + vec2(0, -20), {54, 44}) - Shape::Ellipse(face + vec2(14, 10), {50, 34})) & Shape::Rect({0, 0}, {256, face.y + 10});
            c.Fill(top.Grown(3), kInk);
            brush.Body(top, p.hair, 0.3f);
            c.Fill(Shape::Arc(face + vec2(-6, -40), 26, 5, 3.6f, 4.4f), Rgba(1, 1, 1, 0.3f));
            break;
        }
        case Hair::Short: {
            // Here the cut is centred, so the hair is symmetrical: it runs from y = 48 to a
            // hairline at y = 84 in the middle.
            const Shape top = (Shape::Ellipse(face + vec2(0, -28), {52, 36}) - Shape::Ellipse(face + vec2(0, 2), {46, 30})) & Shape::Rect({0, 0}, {256, face.y});
            c.Fill(top.Grown(3), kInk);
            brush.Body(top, p.hair, 0.3f);
            break;
        }
        case Hair::Bald:
            c.Fill(Shape::Ellipse(face + vec2(-16, -40), {14, 7}), Rgba(1, 1, 1, 0.35f));
            break;
        case Hair::Beanie: {
            const Shape hat = (Shape::Ellipse(face + vec2(0, -26), {54, 46}) & Shape::Rect({0, 0}, {256, face.y - 20}));
            // Covers the straight lower edge of the hat, which was cut at face.y - 20.
            const Shape band = Shape::Rect(face + vec2(-56, -34), face + vec2(56, -16), 8);
            c.Fill((hat | band).Grown(3), kInk);
            brush.Body(hat, p.accent, 0.3f);
            brush.Body(band, p.accent.Darker(0.15f), 0.25f);
            c.Fill(Shape::Circle(face + vec2(0, -74), 10).Grown(3), kInk);
            brush.Body(Shape::Circle(face + vec2(0, -74), 10), p.accent.Lighter(0.2f), 0.3f);
            break;
        }
        case Hair::Cap: {
            const Shape crown = Shape::Ellipse(face + vec2(0, -36), {54, 34}) & Shape::Rect({0, 0}, {256, face.y - 24});
            const Shape brim = Shape::Rect(face + vec2(-58, -30), face + vec2(58, -18), 6);
            // Only the lower half of the ellipse is kept, so the visor hangs from the brim.
            // Together they hide the brows that Eye painted.
            const Shape visor = Shape::Ellipse(face + vec2(0, -18), {52, 9}) & Shape::Rect({0, face.y - 18}, {256, 256});
            c.Fill((crown | brim | visor).Grown(3), kInk);
            brush.Body(crown, p.clothes.Darker(0.1f), 0.3f);
            brush.Body(brim, p.clothes.Darker(0.35f), 0.2f);
            brush.Body(visor, Rgba::Hex(0x1A1F2B), 0.2f);
            const Shape badge = Shape::Star(face + vec2(0, -48), 11, 5, 5).Grown(1.5f);
            c.Fill(badge.Grown(2), kInk);
            brush.Body(badge, p.accent, 0.3f);
            break;
        }
    }
    // Drawn after the hair, because the bob would otherwise cover it.
    if (p.earpiece) {
        c.Fill(Shape::Circle(face + vec2(-52, 8), 6).Grown(2), kInk);
        c.Fill(Shape::Circle(face + vec2(-52, 8), 6), Rgba::Hex(0x3A4458));
        c.Fill(Shape::Capsule(face + vec2(-52, 14), face + vec2(-40, 44), 2), Rgba::Hex(0x3A4458));
    }
    if (p.headphones) {
        // Angles from pi to 2 pi form the upper half of the circle, so the band passes over the
        // head and any hair already drawn.
        const Shape band = Shape::Arc(face + vec2(0, -6), 60, 9, kPi + 0.35f, 2 * kPi - 0.35f);
        const Shape cups = Shape::Rect(face + vec2(-70, -14), face + vec2(-50, 26), 9) | Shape::Rect(face + vec2(50, -14), face + vec2(70, 26), 9);
        c.Fill((band | cups).Grown(3), kInk);
        brush.Body(band, Rgba::Hex(0x3A4458), 0.3f);
        brush.Body(cups, p.accent, 0.3f);
    }
    c.Fill(card.Outline(3) & card.Grown(1.5f), Rgba(0, 0, 0, 0.1f));
}

// Returns a reference into a table that is built on the first call and lives until the program
// ends. An index outside 0 to 5 gives the nearest end of the table instead of reading past it.
const Person& Cast(int index) {
    // After the style come shades, glasses, beard, moustache, earpiece, headphones and tie, then
    // accent and stern. The handler's fifth flag, for example, is the earpiece. A new entry also
    // needs the clamp below and the loop in AddTo raised.
    static const Person cast[6] = {
        // The handler: sharp bob, earpiece, teal.
        {Rgba::Hex(0x2BB3A8), Rgba::Hex(0xF2C7A5), Rgba::Hex(0x2A2230), Rgba::Hex(0x3A4458), Hair::Bob, false, false, false, false, true},
        // The marksman: short hair, stubble, olive jacket, orange.
        {Rgba::Hex(0xFF8A1F), Rgba::Hex(0xD9A27E), Rgba::Hex(0x4A3322), Rgba::Hex(0x5C6B3A), Hair::Short, false, false, true},
        // The boss: bald, dark glasses, suit and red tie.
        {Rgba::Hex(0xE04444), Rgba::Hex(0xE8B896), Rgba::Hex(0x2B2B2B), Rgba::Hex(0x23262E), Hair::Bald, true, false, true, false,
         false, false, true, Rgba::Hex(0xC0202A), true},
        // The informant: beanie and hoodie, purple.
        {Rgba::Hex(0x8B5CF6), Rgba::Hex(0xC68A62), Rgba::Hex(0x2A1E16), Rgba::Hex(0x4A4F5C), Hair::Beanie, false, false, false, false,
         false, false, false, Rgba::Hex(0xFFB02A)},
        // The police chief: cap with a badge, moustache, blue.
        {Rgba::Hex(0x3D7BFF), Rgba::Hex(0xF0C09C), Rgba::Hex(0x6A6A6A), Rgba::Hex(0x25408F), Hair::Cap, false, false, false, true,
         false, false, false, Rgba::Hex(0xF5C542), true},
        // The hacker: glasses, headphones, ponytail, green.
        {Rgba::Hex(0x2FBF5B), Rgba::Hex(0x8A5A3C), Rgba::Hex(0x1A1410), Rgba::Hex(0x2B3547), Hair::Ponytail, false, true, false, false,
         false, true, false, Rgba::Hex(0xFF5A8A)},
    };
    return cast[std::clamp(index, 0, 5)];
}

// ---- Photos ----------------------------------------------------------------------------

// A photo print: white border, the picture drawn by `scene` inside, a little shadow.
template <typename Scene>
void Photo(Canvas& c, Scene scene) {
    // Leaves a 12 px white border around the picture window, which is 344×216.
    const Shape print = Shape::Rect({8, 6}, {376, 246}, 10);
    c.Shadow(print, {0, 4}, 4, Rgba(0, 0, 0, 0.4f));
    c.Fill(print, Paint::Vertical(6, 246, kWhite, Rgba::Hex(0xE6E9EF)));
    const Shape picture = Shape::Rect({20, 18}, {364, 234}, 4);
    // The scene gets its own canvas because the erase below would otherwise wipe out the print as
    // well. Scenes may paint over the full 384×256, but only x 20 to 364 and y 18 to 234 remain.
    Canvas inside(384, 256);
    scene(inside);
    // Keep the scene inside the picture window.
    inside.Fill(Shape::Rect({-10, -10}, {400, 270}) - picture, Rgba(0, 0, 0, 1), 1.0f, Blend::Erase);
    c.Draw(inside, {0, 0});
    c.Fill(picture.Outline(1.5f), Rgba(0, 0, 0, 0.25f));
    // A strip of tape on top.
    c.Fill(Shape::Rect({160, -2}, {224, 22}, 2).Rotated(-0.06f, {192, 10}), Rgba::Hex(0xF5E6B0, 0.75f));
}

void NightStreet(Canvas& c) {
    c.Fill(Shape::Rect({0, 0}, {384, 256}), Paint::Vertical(0, 256, Rgba::Hex(0x0E1430), Rgba::Hex(0x2A2450)));
    Dice dice(3);
    // Each pass draws a height, a width and then a step, in that order, so an extra draw would
    // change the buildings after it. A width may exceed the step; the overlap does not show
    // because the colour is the same.
    for (float x = 10; x < 384; x += dice.Range(40, 70)) {
        const float h = dice.Range(60, 140);
        c.Fill(Shape::Rect({x, 180 - h}, {x + dice.Range(34, 56), 190}), Rgba::Hex(0x161C3A));
    }
}

void Car(Canvas& c) {
    NightStreet(c);
    // The road starts at y = 182 and hides the feet of the buildings, which reach down to 190.
    c.Fill(Shape::Rect({0, 182}, {384, 256}), Paint::Vertical(182, 256, Rgba::Hex(0x22263A), Rgba::Hex(0x10121C)));
    c.Fill(Shape::Rect({0, 214}, {384, 218}), Rgba::Hex(0xF5C542, 0.5f));
    Brush brush(c);
    const Shape body = Shape::Rect({70, 150}, {320, 196}, 14) | Shape::Polygon({{120, 152}, {150, 112}, {250, 112}, {290, 152}}).Grown(6);
    c.Shadow(body, {0, 12}, 8, Rgba(0, 0, 0, 0.6f));
    c.Fill(body.Grown(3), kInk);
    brush.Body(body, Rgba::Hex(0x2A2F3A), 0.35f);
    // The two panes stop short of each other, so a strip of bodywork shows between them as a
    // pillar.
    const Shape windows = Shape::Polygon({{132, 150}, {156, 120}, {198, 120}, {198, 150}}).Grown(2) |
                          Shape::Polygon({{206, 150}, {206, 120}, {244, 120}, {274, 150}}).Grown(2);
    c.Fill(windows, Paint::Vertical(118, 152, Rgba::Hex(0x5A7AB0), Rgba::Hex(0x1E2A48)));
    c.Fill(Shape::Polygon({{160, 124}, {176, 124}, {160, 146}, {146, 146}}), Rgba(1, 1, 1, 0.2f));
    for (const float x : {122.0f, 272.0f}) {
        c.Fill(Shape::Circle({x, 196}, 23).Grown(3), kInk);
        c.Fill(Shape::Circle({x, 196}, 23), Rgba::Hex(0x15181F));
        c.Fill(Shape::Circle({x, 196}, 11), Paint::Vertical(185, 207, Rgba::Hex(0xB8C2D0), Rgba::Hex(0x5A6478)));
    }
    // Added to the colours beneath, so the beam brightens the street instead of covering it. It
    // widens towards the right, the way the car faces.
    c.FillSoft(Shape::Polygon({{320, 168}, {384, 140}, {384, 200}}), Rgba::Hex(0xFFF0B0, 0.35f), 10, 1.0f, Blend::Add);
    c.Fill(Shape::Rect({312, 162}, {322, 174}, 3), Rgba::Hex(0xFFF6D0));
    c.Fill(Shape::Rect({68, 162}, {76, 174}, 2), Rgba::Hex(0xFF3030));
    c.Fill(Shape::Capsule({90, 162}, {300, 162}, 1.2f), Rgba(1, 1, 1, 0.25f));
}

void Building(Canvas& c) {
    c.Fill(Shape::Rect({0, 0}, {384, 256}), Paint::Vertical(0, 256, Rgba::Hex(0x1A2448), Rgba::Hex(0x4A3A6A)));
    Brush brush(c);
    const Shape tower = Shape::Rect({130, 30}, {260, 260});
    const Shape top = Shape::Rect({150, 14}, {240, 34}) | Shape::Rect({192, -20}, {198, 16});
    brush.Body(top, Rgba::Hex(0x2A3350), 0.3f);
    c.Fill(tower, Paint::Linear({130, 0}, {260, 0}, {{0, Rgba::Hex(0x3A4A70)}, {0.5f, Rgba::Hex(0x2A3456)}, {1, Rgba::Hex(0x1A2038)}}));
    Dice dice(17);
    // Gives 11 rows of 6 windows, each lit with a chance of 0.35.
    for (float y = 44; y < 250; y += 20) {
        for (float x = 142; x < 250; x += 18) {
            const bool lit = dice.Chance(0.35f);
            c.Fill(Shape::Rect({x, y}, {x + 10, y + 12}, 1), lit ? Rgba::Hex(0xFFC36A, 0.9f) : Rgba::Hex(0x141A30));
        }
    }
    c.Fill(Shape::Rect({40, 120}, {120, 260}), Rgba::Hex(0x161C34));
    c.Fill(Shape::Rect({270, 100}, {360, 260}), Rgba::Hex(0x12182E));
    // The window that matters, ringed in red marker.
    const vec2 mark(214, 124);
    c.Fill(Shape::Rect(mark - vec2(0, 0), mark + vec2(10, 12), 1), Rgba::Hex(0xFFE08A));
    c.Fill(Shape::Ellipse(mark + vec2(5, 6), {22, 18}).Outline(4), Rgba::Hex(0xFF3B3B, 0.9f));
    c.Fill(Shape::Capsule(mark + vec2(24, -10), mark + vec2(60, -36), 2.5f), Rgba::Hex(0xFF3B3B, 0.9f));
}

void Target(Canvas& c) {
    c.Fill(Shape::Rect({0, 0}, {384, 256}), Paint::Radial({192, 110}, {240, 200}, {{0, Rgba::Hex(0x8A96A8)}, {1, Rgba::Hex(0x3A4458)}}));
    c.FillSoft(Shape::Rect({20, 40}, {90, 256}), Rgba::Hex(0x5A6478, 0.6f), 12);
    c.FillSoft(Shape::Rect({300, 20}, {370, 256}), Rgba::Hex(0x4A5466, 0.6f), 12);
    Brush brush(c);
    // Head, shoulders and neck are joined into one shape so that the shading treats them as a
    // single silhouette.
    const Shape person = Shape::Circle({192, 96}, 34) | (Shape::Ellipse({192, 230}, {80, 80}) & Shape::Rect({0, 136}, {384, 256})) |
                         Shape::Rect({176, 120}, {208, 150}, 8);
    brush.Body(person, Rgba::Hex(0x1A1F2B), 0.2f);
    const vec2 o(192, 100);
    const Rgba red = Rgba::Hex(0xFF3B3B, 0.95f);
    c.Fill(Shape::Circle(o, 54).Outline(4), red);
    // The arms run from 30 to 78 px, crossing the ring at 54 and leaving the middle open.
    c.Fill(Shape::Rect(o + vec2(-78, -1.5f), o + vec2(-30, 1.5f)) | Shape::Rect(o + vec2(30, -1.5f), o + vec2(78, 1.5f)) |
               Shape::Rect(o + vec2(-1.5f, -78), o + vec2(1.5f, -30)) | Shape::Rect(o + vec2(-1.5f, 30), o + vec2(1.5f, 78)),
           red);
    c.Fill(Shape::Rect({30, 30}, {112, 52}, 3), Rgba::Hex(0xFF3B3B, 0.85f));
    c.Fill(Shape::Rect({38, 38}, {104, 44}, 2), Rgba(1, 1, 1, 0.8f));
}

void Map(Canvas& c) {
    c.Fill(Shape::Rect({0, 0}, {384, 256}), Rgba::Hex(0xEDE6D2));
    // Blocks between the streets.
    for (float y = 10; y < 256; y += 58) {
        for (float x = 8; x < 384; x += 74) {
            c.Fill(Shape::Rect({x, y}, {x + 62, y + 46}, 4), Rgba::Hex(0xD8CFB6));
        }
    }
    c.Fill(Shape::Rect({160, 80}, {220, 140}, 6), Rgba::Hex(0xA8D39A));
    // A river.
    std::vector<vec2> river;
    for (int i = 0; i <= 20; ++i) {
        const float x = -10 + static_cast<float>(i) * 21;
        river.push_back({x, 200 + 18 * std::sin(static_cast<float>(i) * 0.5f)});
    }
    for (int i = 20; i >= 0; --i) {
        const float x = -10 + static_cast<float>(i) * 21;
        river.push_back({x, 222 + 18 * std::sin(static_cast<float>(i) * 0.5f)});
    }
    c.Fill(Shape::Polygon(river), Rgba::Hex(0x7FB8E6));
    // The route, dotted, to a red cross.
    const vec2 route[] = {{40, 60}, {120, 60}, {120, 170}, {270, 170}, {270, 90}, {318, 90}};
    for (std::size_t i = 0; i + 1 < std::size(route); ++i) {
        const vec2 a = route[i], b = route[i + 1];
        const float len = glm::length(b - a);
        // Dots start afresh at every corner. The first leg is 80 long, so they fall at 0, 14 and
        // so on to 70, and the corner itself is the next leg's first dot. A leg of zero length
        // skips the loop, so the division by len is never reached.
        for (float t = 0; t < len; t += 14) {
            const vec2 p = a + (b - a) * (t / len);
            c.Fill(Shape::Circle(p, 3.2f), Rgba::Hex(0x3D7BFF));
        }
    }
    // Repeats the last point of the route, just as the green dot below repeats the first; change
    // them together.
    const vec2 x(318, 90);
    const Shape cross = Shape::Capsule(x - vec2(14, 14), x + vec2(14, 14), 5) | Shape::Capsule(x + vec2(14, -14), x + vec2(-14, 14), 5);
    c.Fill(cross.Grown(2.5f), kWhite);
    c.Fill(cross, Rgba::Hex(0xE02A2A));
    c.Fill(Shape::Circle({40, 60}, 8).Grown(2.5f), kWhite);
    c.Fill(Shape::Circle({40, 60}, 8), Rgba::Hex(0x2FBF5B));
    // Fold lines.
    c.Fill(Shape::Rect({127, 0}, {129, 256}) | Shape::Rect({255, 0}, {257, 256}), Rgba(0, 0, 0, 0.08f));
}

}  // namespace

void PlotArt::AddTo(SpriteSet& set) {
    for (int i = 0; i < 6; ++i) {
        // File names count from 1 while Cast counts from 0, so Portrait1 is the handler. The index
        // is captured by value, which gives each callback its own copy.
        set.Add("Sprites/Plot/Portrait" + std::to_string(i + 1), 256, 256, [i](Canvas& c) { Portrait(c, Cast(i)); });
    }
    // The size must match the canvas that Photo creates for the scene, since its layout is in
    // fixed pixels.
    set.Add("Sprites/Plot/Photo1", 384, 256, [](Canvas& c) { Photo(c, Car); });
    set.Add("Sprites/Plot/Photo2", 384, 256, [](Canvas& c) { Photo(c, Building); });
    set.Add("Sprites/Plot/Photo3", 384, 256, [](Canvas& c) { Photo(c, Target); });
    set.Add("Sprites/Plot/Photo4", 384, 256, [](Canvas& c) { Photo(c, Map); });
}

}  // namespace art
