/*
 * Draws one weapon picture for each level from 1 to 40, out of flat shapes collected in a
 * WeaponSketch. Paint picks a colour tier and one family painter from the level, the painter fills
 * the sketch, and the sketch is then rendered to the canvas. Family painters are built from shared
 * helpers for barrels, grips, stocks, sights and the like, all working in one coordinate space
 * where smaller y is higher. Nothing is kept between weapons except the constant tier table. Order
 * of adding matters throughout, because later parts cover earlier ones and joints are hidden that
 * way.
 */
#include "art/WeaponArt.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "art/WeaponSketch.h"

namespace art {
namespace {

using glm::vec2;
using S = WeaponSketch;
using P = WeaponSketch::Part;

// ---- Tiers: one every five levels ---------------------------------------------------------

S::Tier TierOf(int level) {
    // The order of the rows is the order of the level bands, so moving a row recolours five levels
    // at once.
    static const std::array<S::Tier, 8> tiers{{
        {Rgba::Hex(0xB4BECC), Rgba::Hex(0x7E8AA0), Rgba::Hex(0xFFFFFF)},                // steel
        {Rgba::Hex(0x46C768), Rgba::Hex(0x2A8E47), Rgba::Hex(0x9BFFB0)},                // green
        {Rgba::Hex(0x3F8CFF), Rgba::Hex(0x2355C8), Rgba::Hex(0x9CD0FF)},                // blue
        {Rgba::Hex(0xA05CFF), Rgba::Hex(0x6A35C8), Rgba::Hex(0xE0B8FF)},                // purple
        {Rgba::Hex(0xFF8A1F), Rgba::Hex(0xC4560E), Rgba::Hex(0xFFD08A)},                // orange
        {Rgba::Hex(0xF23D3D), Rgba::Hex(0xA81E28), Rgba::Hex(0xFF9A8A)},                // red
        {Rgba::Hex(0xF5C542), Rgba::Hex(0xC98A1A), Rgba::Hex(0xFFB02A), false, true},   // gold
        {Rgba::Hex(0xE8E0FF), Rgba::Hex(0x7A5CFF), Rgba::Hex(0x4FE8FF), true, true},    // prismatic
    }};
    // Integer division groups the levels: 1 to 5 give row 0, 6 to 10 give row 1, and 36 to 40 give
    // row 7. The clamp keeps the index inside the eight rows, for example level 41 would otherwise
    // give 8.
    return tiers[static_cast<std::size_t>(std::clamp((level - 1) / 5, 0, 7))];
}

// ---- Drawing vocabulary (design units, muzzle to the right, bore near y = 0) ------------

Shape Box(float x0, float y0, float x1, float y1, float r = 2.0f) { return Shape::Rect({x0, y0}, {x1, y1}, r); }
// Rounding comes from growing the finished polygon, so the result reaches slightly past the listed
// points. Leave room for that when placing thin gaps or matching edges.
Shape Poly(std::vector<vec2> points, float round = 1.2f) { return Shape::Polygon(std::move(points)).Grown(round); }
// The width is the full thickness; half of it goes to the capsule as its radius.
Shape Line(vec2 a, vec2 b, float width) { return Shape::Capsule(a, b, width * 0.5f); }

// Evenly spaced vertical grooves.
void Serrations(S& s, float x0, float step, int count, float y0, float y1, float width = 1.8f) {
    // The first groove sits at x0 and the last at x0 + step * (count - 1). A pistol slide with x0
    // 16, step 4.2 and count 6 ends at 37. A count of zero or less draws nothing.
    for (int i = 0; i < count; ++i) {
        const float x = x0 + step * static_cast<float>(i);
        s.Groove(Line({x, y0}, {x, y1}, width));
    }
}

// Rounded slots in a row (vents, ports, lightening cuts).
void Slots(S& s, float x0, float step, int count, float y0, float y1, float width) {
    // Here x0 is the left edge of the first slot, not its centre, and step runs from left edge to
    // left edge, so it must exceed width or the slots merge. Callers often derive count from a
    // length; zero or a negative count simply draws none.
    for (int i = 0; i < count; ++i) {
        const float x = x0 + step * static_cast<float>(i);
        // Half of the shorter side as corner radius gives fully round ends whether the slot is
        // upright or lying flat.
        s.Groove(Box(x, y0, x + width, y1, std::min(width, y1 - y0) * 0.5f));
    }
}

// Lays a tube of radius r around the centre line y, with the corner radius capped at 1.5 so that
// thick barrels keep a flat muzzle.
void Barrel(S& s, float x0, float x1, float y, float r) {
    s.Add(P::Metal, Box(x0, y - r, x1, y + r, std::min(r, 1.5f)));
    // The highlight sits above the centre line and is inset by 2 at both ends, so a barrel must be
    // longer than 4. Its width has a floor of 1, since a thin barrel would otherwise get a
    // hairline.
    s.Shine(Line({x0 + 2, y - r * 0.45f}, {x1 - 2, y - r * 0.45f}, std::max(1.0f, r * 0.35f)));
}

// A slotted flash hider at the muzzle.
void FlashHider(S& s, float x, float y, float r, float length) {
    s.Add(P::Metal, Box(x, y - r, x + length, y + r, 1.5f));
    // Placement is in fractions of the length, so the three slots fit any size: the last one ends
    // at 0.3 + 2 * 0.25 + 0.12 = 0.92 of it.
    Slots(s, x + length * 0.3f, length * 0.25f, 3, y - r * 0.55f, y + r * 0.55f, length * 0.12f);
}

// A muzzle brake: a block with big side ports.
void Brake(S& s, float x, float y, float r, float length, int ports) {
    s.Add(P::Trim, Box(x, y - r, x + length, y + r, 2.5f));
    // Dividing by ports + 1 leaves spare room at the front. With 3 ports on a length of 30 the
    // step is 7.5, and the ports run from 4.5 to about 23.6. It also keeps a count of zero from
    // dividing by zero.
    const float step = length / static_cast<float>(ports + 1);
    Slots(s, x + step * 0.6f, step, ports, y - r * 0.6f, y + r * 0.6f, step * 0.55f);
}

void Suppressor(S& s, float x, float length, float y, float r) {
    s.Add(P::Grip, Box(x, y - r, x + length, y + r, r * 0.5f));
    s.Add(P::Trim, Box(x, y - r, x + length * 0.1f, y + r, r * 0.35f));
    s.Add(P::Trim, Box(x + length * 0.9f, y - r, x + length, y + r, r * 0.35f));
    Serrations(s, x + length * 0.2f, length * 0.12f, 6, y - r * 0.7f, y + r * 0.7f, 1.4f);
    s.Shine(Line({x + length * 0.14f, y - r * 0.55f}, {x + length * 0.86f, y - r * 0.55f}, 1.6f));
}

// A Picatinny rail along the top of the receiver.
void Rail(S& s, float x0, float x1, float top, float height = 5.0f) {
    s.Add(P::Metal, Box(x0, top, x1, top + height, 1.0f));
    // Truncating the count keeps the last slot inside the rail. From 34 to 108 it is 70 / 6, so 11
    // slots, the last one ending at 99.6.
    const int count = static_cast<int>((x1 - x0 - 4) / 6.0f);
    Slots(s, x0 + 3, 6.0f, count, top, top + height * 0.55f, 2.6f);
}

// A telescopic sight seen from the side, its tube centred at y, mounted down to `rail`.
void Scope(S& s, float x0, float x1, float y, float tube, float bell, float rail) {
    // The proportions of both bells and the mounts follow from the overall length, while tube and
    // bell are half heights around y. The bell must be larger than the tube for the ends to flare,
    // and more than 2 for the lens to have any height.
    const float length = x1 - x0;
    const float front = length * 0.24f, rear = length * 0.18f;
    // The mounts go in first and start at the tube's centre line, so the tube covers their tops
    // and only the feet down to the rail stay visible.
    for (const float at : {0.32f, 0.68f}) {
        const float mx = x0 + length * at;
        s.Add(P::Metal, Poly({{mx - 6, y}, {mx + 6, y}, {mx + 8, rail}, {mx - 8, rail}}, 1.0f));
    }
    // The tube runs a little into both bells: it starts at 0.8 of the rear section and stops at
    // 0.8 of the front one, so no seam opens where they meet.
    s.Add(P::Metal, Box(x0 + rear * 0.8f, y - tube, x1 - front * 0.8f, y + tube, tube * 0.5f));
    s.Add(P::Metal, Poly({{x1 - front, y - tube}, {x1 - front * 0.45f, y - bell}, {x1, y - bell},
                          {x1, y + bell}, {x1 - front * 0.45f, y + bell}, {x1 - front, y + tube}}, 1.5f));
    // The eyepiece is smaller than the front bell. With a bell of 8 it is 6.24, still wider than a
    // tube of 5; a bell too close to the tube size would make the eyepiece pinch inwards.
    const float eye = bell * 0.78f;
    s.Add(P::Metal, Poly({{x0 + rear, y - tube}, {x0 + rear * 0.5f, y - eye}, {x0, y - eye},
                          {x0, y + eye}, {x0 + rear * 0.5f, y + eye}, {x0 + rear, y + tube}}, 1.5f));
    s.Add(P::Trim, Box(x1 - front * 0.4f, y - bell - 1, x1 - front * 0.15f, y + bell + 1, 1.5f));
    s.Add(P::Trim, Box(x0 + rear * 0.2f, y - eye - 1, x0 + rear * 0.45f, y + eye + 1, 1.5f));
    const float mid = x0 + length * 0.5f;
    // The turret block reaches down to the centre line, so it joins the tube; its cap overlaps the
    // top of the block by 2.
    s.Add(P::Metal, Box(mid - 6, y - tube - 7, mid + 6, y, 2));
    s.Add(P::Trim, Box(mid - 7, y - tube - 10, mid + 7, y - tube - 5, 1.5f));
    s.Add(P::Trim, Shape::Circle({mid, y + 1}, tube * 0.75f));
    // The lens is centred just past the front edge, so a sliver of glass bulges out by about 3
    // units. Parts added later from x1 onwards, such as a sunshade, cover most of it.
    s.Add(P::Glass, Shape::Ellipse({x1 + 0.5f, y}, {2.8f, bell - 2.0f}));
    s.Shine(Line({x0 + rear + 3, y - tube * 0.5f}, {x1 - front - 3, y - tube * 0.5f}, 1.6f));
}

// A compact red-dot sight on a rail at `rail`.
void RedDot(S& s, float x, float rail, float size) {
    // The base sinks half a unit into the rail, which closes the seam. The body rises from there
    // by about one and a half times the size, and the glass sits on its front face.
    s.Add(P::Metal, Box(x - size * 0.9f, rail - 4, x + size * 0.9f, rail + 0.5f, 1.0f));
    s.Add(P::Body, Box(x - size * 0.8f, rail - 3 - size * 1.5f, x + size * 0.8f, rail - 2, size * 0.45f));
    s.Add(P::Glass, Shape::Ellipse({x + size * 0.8f, rail - 2.5f - size * 0.75f}, {1.8f, size * 0.55f}));
    s.Add(P::Trim, Box(x - size * 0.2f, rail - 5 - size * 1.5f, x + size * 0.3f, rail - 1 - size * 1.5f, 1.0f));
}

// A holographic sight: an open window frame on a base.
void Holo(S& s, float x, float rail, float size) {
    const Shape frame = Box(x - size, rail - size * 1.4f, x + size, rail, size * 0.3f);
    // The window is inset by 3.5 at the sides and top and by 5 at the bottom. The size therefore
    // has to stay above roughly 6, or the window turns inside out; the callers pass 12 and 13.
    const Shape window = Box(x - size + 3.5f, rail - size * 1.4f + 3.5f, x + size - 3.5f, rail - 5, size * 0.15f);
    s.Add(P::Metal, Box(x - size - 2, rail - 6, x + size + 2, rail + 0.5f, 1.0f));
    s.Add(P::Body, frame - window);
    // Growing the glass by half a unit makes it overlap the frame's inner edge, so nothing shows
    // through between them.
    s.Add(P::Glass, window.Grown(0.5f));
}

// A pistol grip whose top front corner is at (x, y), slanting back.
void PistolGrip(S& s, float x, float y, float length, float width, float slant) {
    // The grip extends left from x, and the slant moves its foot further back. With x 48, width 36
    // and slant 6 the foot spans 6 to 40, which callers rely on when they add a base plate under
    // it.
    s.Add(P::Grip, Poly({{x, y}, {x - width, y}, {x - width - slant, y + length}, {x - slant - 2, y + length}}, 3.0f));
    for (int i = 1; i < 4; ++i) {
        const float t = static_cast<float>(i) / 4.0f;
        // Each groove shifts back by the same share of the slant as its depth, so the three lines
        // follow the leaning grip.
        s.Groove(Line({x - width * 0.8f - slant * t, y + length * t}, {x - width * 0.2f - slant * t, y + length * t}, 1.5f));
    }
}

// A trigger guard hanging under y between x0 and x1, with its trigger.
void TriggerGuard(S& s, float x0, float x1, float y, float depth) {
    // Both outlines start 6 above y, so the difference is a U with an open top. The arms are meant
    // to disappear under a frame or receiver, which is why painters add the guard before the body.
    // The span must exceed 7 and the depth 3.5 to leave an opening.
    const Shape outer = Box(x0, y - 6, x1, y + depth, depth * 0.5f);
    const Shape inner = Box(x0 + 3.5f, y - 6, x1 - 3.5f, y + depth - 3.5f, depth * 0.4f);
    s.Add(P::Metal, outer - inner);
    s.Add(P::Metal, Line({x0 + (x1 - x0) * 0.55f, y}, {x0 + (x1 - x0) * 0.45f, y + depth * 0.6f}, 3.2f));
}

// A box magazine from (x, y) down, leaning forward by `lean`.
void Magazine(S& s, float x, float y, float width, float length, float lean, P material = P::Grip) {
    // A positive lean moves the foot towards the muzzle, a negative one towards the butt. The
    // upper edge sits at y, so pass a y slightly inside the part that should hide it.
    s.Add(material, Poly({{x, y}, {x + width, y}, {x + width + lean, y + length}, {x + lean, y + length}}, 1.5f));
    // The base plate is 1.5 wider on both sides and follows the lean, so it stays under the foot
    // at any angle.
    s.Add(P::Trim, Poly({{x + lean - 1.5f, y + length - 4}, {x + width + lean + 1.5f, y + length - 4},
                         {x + width + lean + 1.5f, y + length + 1}, {x + lean - 1.5f, y + length + 1}}, 1.0f));
    s.Groove(Line({x + width * 0.5f + lean * 0.15f, y + length * 0.12f}, {x + width * 0.5f + lean * 0.8f, y + length * 0.8f}, 1.5f));
}

// A curved (banana) magazine hanging from (x, y), curving forward.
void CurvedMagazine(S& s, float x, float y, float width, float length, float bend) {
    std::vector<vec2> points;
    const int steps = 10;
    // The front edge is traced downwards. Squaring t leaves the top nearly straight and puts most
    // of the bend near the foot.
    for (int i = 0; i <= steps; ++i) {
        const float t = static_cast<float>(i) / steps;
        points.push_back({x + width + bend * t * t, y + length * t});
    }
    // Walking back up keeps the points in one continuous loop; going down again would make the
    // outline cross itself.
    for (int i = steps; i >= 0; --i) {
        const float t = static_cast<float>(i) / steps;
        // The rear edge bends 1.2 times as far as the front, which narrows the foot by a fifth of
        // the bend. A width of 22 with a bend of 26 ends at 16.8; a bend over five times the width
        // would cross the edges.
        points.push_back({x + bend * t * t * 1.2f, y + length * t});
    }
    s.Add(P::Grip, Poly(points, 1.5f));
    for (int i = 1; i < 4; ++i) {
        const float t = static_cast<float>(i) / 4.0f;
        s.Groove(Line({x + 2 + bend * t * t * 1.15f, y + length * t}, {x + width - 2 + bend * t * t, y + length * t}, 1.4f));
    }
}

// A drum magazine centred at (x, y).
void Drum(S& s, float x, float y, float r) {
    // The discs are added from largest to smallest so that each remains visible on the last. The
    // ring groove at 0.8 of the radius falls on the bare rim, outside the trim disc at 0.55.
    s.Add(P::Grip, Shape::Circle({x, y}, r));
    s.Add(P::Trim, Shape::Circle({x, y}, r * 0.55f));
    s.Add(P::Metal, Shape::Circle({x, y}, r * 0.22f));
    s.Groove(Shape::Circle({x, y}, r * 0.8f).Outline(1.4f));
}

// A two-legged bipod hinged at (x, y); deployed legs splay to the ground.
void Bipod(S& s, float x, float y, float length, bool deployed) {
    s.Add(P::Metal, Box(x - 5, y - 2, x + 5, y + 5, 2));
    // Deployed legs reach length below y and spread 0.35 of it to either side, with thicker feet
    // across the ends. Folded, the same length lies forward along the barrel, so there must be
    // that much room before the muzzle.
    if (deployed) {
        s.Add(P::Metal, Line({x, y + 2}, {x - length * 0.35f, y + length}, 3.6f));
        s.Add(P::Metal, Line({x, y + 2}, {x + length * 0.35f, y + length}, 3.6f));
        s.Add(P::Grip, Line({x - length * 0.35f, y + length - 2}, {x - length * 0.38f, y + length + 2}, 5.5f));
        s.Add(P::Grip, Line({x + length * 0.35f, y + length - 2}, {x + length * 0.38f, y + length + 2}, 5.5f));
    } else {
        s.Add(P::Metal, Line({x, y + 3}, {x + length, y + 3}, 3.6f));
    }
}

// A vertical fore grip hanging from (x, y).
void ForeGrip(S& s, float x, float y, float length) {
    s.Add(P::Grip, Poly({{x - 5, y}, {x + 5, y}, {x + 6, y + length}, {x - 6, y + length}}, 2.5f));
    Serrations(s, x - 3.5f, 3.5f, 3, y + length * 0.3f, y + length * 0.85f, 1.3f);
}

// A fixed rifle stock from the receiver's back (x, top..bottom) back to the butt at xb.
void SolidStock(S& s, float x, float top, float bottom, float xb, float drop, P material = P::Body) {
    // The butt position xb must be left of x. Drop lowers the butt's top by half its value and its
    // bottom by all of it, so the stock deepens towards the shoulder: top -10, bottom 10 and drop
    // 12 give a butt from -6 to 42.
    s.Add(material, Poly({{x, top}, {x, bottom}, {xb + 10, bottom + drop + 18}, {xb, bottom + drop + 20},
                          {xb, top + drop * 0.5f - 2}, {xb + 18, top + drop * 0.3f}}, 2.5f));
    s.Add(P::Grip, Box(xb - 4, top + drop * 0.5f - 3, xb + 3, bottom + drop + 21, 2));
}

// A skeleton stock: an outline frame with a cut-out.
void SkeletonStock(S& s, float x, float top, float bottom, float xb, float drop) {
    const Shape outer = Poly({{x, top}, {x, bottom}, {xb + 6, bottom + drop + 16}, {xb, bottom + drop + 16},
                              {xb, top + drop * 0.4f}, {xb + 12, top}}, 2.5f);
    // The hole is inset by 12 at the receiver and by 10 to 14 at the butt, so the stock has to be
    // clearly longer than 26 for a frame to remain around a real opening.
    const Shape hole = Poly({{x - 12, top + 7}, {x - 12, bottom - 2}, {xb + 14, bottom + drop + 7}, {xb + 10, top + drop * 0.4f + 6}}, 3.0f);
    s.Add(P::Body, outer - hole);
    s.Add(P::Grip, Box(xb - 4, top + drop * 0.4f - 1, xb + 3, bottom + drop + 17, 2));
}

// An adjustable stock: buffer tube and a sliding butt.
void TubeStock(S& s, float x, float y, float length, float height) {
    // Here x is the receiver end and the butt lies length to the left. The tube goes in first and
    // the sliding part covers all but its front 15 percent. The height is split unevenly, 0.35
    // above y and 0.85 below, which gives the butt its toe.
    s.Add(P::Metal, Box(x - length, y - 4, x, y + 4, 2));
    s.Add(P::Body, Poly({{x - length * 0.55f, y - height * 0.35f}, {x - length * 0.15f, y - height * 0.3f},
                         {x - length * 0.15f, y + height * 0.35f}, {x - length * 0.75f, y + height * 0.85f},
                         {x - length, y + height * 0.85f}, {x - length, y - height * 0.35f}}, 2.5f));
    s.Add(P::Grip, Box(x - length - 5, y - height * 0.38f, x - length + 2, y + height * 0.88f, 2));
    Slots(s, x - length * 0.8f, length * 0.18f, 3, y - height * 0.05f, y + height * 0.3f, length * 0.09f);
}

// A folding wire stock.
void WireStock(S& s, float x, float y, float length, float height) {
    const Shape outer = Poly({{x, y - 3}, {x - length, y - 3}, {x - length, y + height}, {x - length + 8, y + height},
                              {x, y + 10}}, 1.5f);
    // Cutting a triangle out of the outline leaves a top bar, a butt bar and a sloping strut, all
    // from one shape.
    const Shape inner = Poly({{x - 8, y + 2}, {x - length + 5, y + 2}, {x - length + 5, y + height - 6}}, 1.0f);
    s.Add(P::Metal, outer - inner);
    s.Add(P::Grip, Box(x - length - 3, y - 4, x - length + 4, y + height + 1, 2));
}

// ---- Pistols (1–5) ---------------------------------------------------------------------

// A revolver: rounded grip, frame, fluted cylinder, exposed hammer spur, ribbed barrel with a
// lug below; the magnum has a long barrel, a full lug and a scope.
void Revolver(S& s, bool magnum) {
    // Only the muzzle position separates the two barrel lengths, and the rib, lug, front sight and
    // highlight are measured from it, so changing it moves them along.
    const float muzzle = magnum ? 178.0f : 128.0f;
    TriggerGuard(s, 34, 62, 6, 18);
    PistolGrip(s, 30, 2, 64, 30, 18);
    s.Add(P::Trim, Shape::Ellipse({-2, 60}, {7, 7}));  // grip medallion
    // Frame, then the cylinder over it.
    s.Add(P::Body, Poly({{12, -18}, {44, -18}, {44, 8}, {30, 8}, {18, 4}, {10, -6}}, 2.0f));
    s.Add(P::Metal, Box(80, -20, muzzle, -8, 2.5f));  // barrel
    s.Add(P::Body, Box(80, -8, magnum ? muzzle - 2 : 104, -1, 3));  // ejector lug
    s.Add(P::Metal, Box(40, -26, muzzle, -20, 1.5f));  // top rib
    s.Add(P::Metal, Box(muzzle - 9, -32, muzzle - 3, -26, 1.2f));  // front sight
    s.Add(P::Metal, Box(18, -29, 26, -24, 1.2f));  // rear sight
    // The frame ends at 44 and the barrel starts at 80. The cylinder from 42 to 82 bridges that
    // gap and has to come after both to cover their edges.
    s.Add(P::Body, Box(42, -24, 82, 8, 7));  // cylinder
    for (const float y : {-15.0f, -7.0f, 1.0f}) {
        s.Groove(Line({48, y}, {76, y}, 2.6f));  // flutes
    }
    s.Add(P::Metal, Poly({{16, -18}, {4, -31}, {-1, -28}, {10, -12}}, 1.2f));  // hammer spur
    s.Shine(Line({46, -21}, {78, -21}, 1.4f));
    s.Shine(Line({84, -17}, {muzzle - 4, -17}, 1.2f));
    if (magnum) {
        Slots(s, 110, 9, 6, -24, -21, 3.0f);  // vented rib
        // The mount height of -26 is the top of the rib. The scope ends at 146, well behind the
        // front sight at 169.
        Scope(s, 60, 146, -40, 5, 8, -26);
    }
}

// A self-loading pistol: the pocket gun is short and squat, the sidearm longer with slide
// cuts, the third has a light under the frame, an extended magazine and a compensator.
void Pistol(S& s, int step) {
    // Steps 3 and 4, levels 4 and 5, are revolvers and share nothing with the rest of this
    // painter; the last one is the magnum.
    if (step >= 3) {
        Revolver(s, step == 4);
        return;
    }
    const float slideEnd = step == 0 ? 96.0f : 134.0f;
    const float gripLength = step == 0 ? 50.0f : (step == 2 ? 84.0f : 64.0f);
    // Guard and grip first: the frame covers their tops.
    TriggerGuard(s, 44, step == 0 ? 74.0f : 80.0f, 6, step == 0 ? 16.0f : 20.0f);
    PistolGrip(s, 48, 2, gripLength, 36, step == 0 ? 6.0f : 10.0f);
    if (step == 2) {
        // The extra 2 is the y at which the grip starts, so the plate follows the grip's length.
        // At step 2 the foot is at 86 and the pad spans 82 to 90.
        s.Add(P::Trim, Poly({{0, 2 + gripLength - 4}, {40, 2 + gripLength - 4}, {40, 2 + gripLength + 4}, {-1, 2 + gripLength + 4}}, 2.0f));
    } else {
        s.Add(P::Metal, Poly({{2, 2 + gripLength - 3}, {40, 2 + gripLength - 3}, {39, 2 + gripLength + 3}, {1, 2 + gripLength + 3}}, 1.5f));
    }
    s.Add(P::Grip, Box(6, -4, slideEnd - 4, 9, 3));
    if (step >= 1) {
        // The count comes from the slide length: (134 - 92) / 7 gives 6 slots, from 86 to 124.5,
        // short of the frame's end at 130.
        Slots(s, 86, 7, static_cast<int>((slideEnd - 92) / 7), 5, 8, 3.5f);
    }
    if (step == 2) {
        s.Add(P::Metal, Box(84, 8, 124, 19, 3));
        s.Add(P::Glass, Shape::Ellipse({124.5f, 13.5f}, {2, 4}));
    }
    // The slide added next starts at x 0 and covers most of the hammer, leaving the rear 4 units
    // showing.
    s.Add(P::Metal, Box(-4, -18, 6, -8, 2));  // hammer
    s.Add(P::Body, Poly({{0, -20}, {slideEnd - 4, -20}, {slideEnd, -15}, {slideEnd, -3}, {0, -3}}, 1.5f));
    s.Add(P::Metal, Box(slideEnd - 1, -14, slideEnd + 5, -7, 1.5f));
    s.Add(P::Metal, Box(4, -25, 15, -19, 1.2f));
    s.Add(P::Metal, Box(slideEnd - 12, -24, slideEnd - 6, -19, 1.2f));
    Serrations(s, 16, 4.2f, step >= 1 ? 6 : 3, -17, -6);
    if (step >= 1) {
        Serrations(s, slideEnd - 28, 4.2f, 3, -17, -6);
    }
    if (step >= 1) {
        s.Groove(Box(58, -17, 84, -10, 1.5f));
    }
    s.Shine(Line({3, -17.5f}, {slideEnd - 6, -17.5f}, 1.4f));
    if (step == 2) {
        // The brake starts 2 past the slide, over the barrel tip that sticks out by 5, so the two
        // overlap.
        Brake(s, slideEnd + 2, -11, 10.0f, 30.0f, 3);
    }
}

// ---- Submachine guns (6–10) --------------------------------------------------------------

void Smg(S& s, int step) {
    // The barrel end moves forward by 12 per step, from 150 to 198, and the muzzle devices, fore
    // grip and handguard are placed from it.
    const float front = 150 + step * 12.0f;
    if (step >= 1 && step < 3) {
        WireStock(s, 8, -8, 58, 30);
    }
    if (step >= 3) {
        TubeStock(s, 8, -6, 64, 34);
    }
    TriggerGuard(s, 58, 92, 12, 18);
    // Steps 0 and 1 feed through the grip. The magazine starts at y 40 and the grip, added after
    // it, reaches 56, so just the lower part sticks out. Swapping the two would lay the magazine
    // over the grip.
    if (step < 2) {
        // The magazine goes in the grip.
        Magazine(s, 38, 40, 22, 48 + step * 6.0f, -2, P::Metal);
        PistolGrip(s, 66, 6, 50, 30, 6);
    } else {
        PistolGrip(s, 62, 6, 50, 28, 10);
        CurvedMagazine(s, 100, 6, 20, 60 + step * 6.0f, 16);
    }
    if (step >= 2) {
        s.Add(P::Grip, Box(124, -10, front - 14, 8, 4));  // handguard
        Slots(s, 130, 9, static_cast<int>((front - 150) / 9) + 2, -5, 3, 5);
    }
    if (step >= 4) {
        ForeGrip(s, front - 36, 6, 28);
        s.Add(P::Metal, Box(front - 40, 8, front - 18, 15, 2));
        s.Add(P::Trim, Box(front - 34, 9, front - 18, 14, 2));
    }
    s.Add(P::Body, Poly({{6, -16}, {130, -16}, {136, -10}, {136, 10}, {14, 10}, {6, 2}}, 2.5f));
    s.Add(P::Metal, Box(16, -22, 30, -15, 2));  // rear sight block
    s.Add(P::Metal, Box(108, -24, 114, -15, 1.5f));  // front sight
    s.Add(P::Metal, Box(70, -8, 86, -2, 2));          // cocking handle
    s.Groove(Box(40, -11, 66, -4, 1.5f));
    s.Shine(Line({10, -13.5f}, {128, -13.5f}, 1.5f));
    Barrel(s, 136, front, -2, 4);
    if (step == 1 || step == 2) {
        FlashHider(s, front, -2, 5, 14);
    }
    if (step >= 3) {
        // Starting 4 behind the barrel's end hides the joint.
        Suppressor(s, front - 4, 66, -2, 9);
    }
    if (step >= 2) {
        // The rail is 5 high, so a top of -21 puts its foot on the receiver's upper edge at -16.
        // The sights take the same -21 as their mounting height; change the three together.
        Rail(s, 34, 108, -21);
        if (step == 2 || step == 3) {
            RedDot(s, 56, -21, 8);
        } else {
            Holo(s, 60, -21, 13);
        }
    }
}

// ---- Shotguns (11–15) ----------------------------------------------------------------------

void Shotgun(S& s, int step) {
    if (step == 0) {
        // A sawn-off double barrel: a bird's-head stock, a break action, two stacked barrels.
        TriggerGuard(s, 44, 74, 8, 16);
        s.Add(P::Body, Poly({{8, -10}, {52, -10}, {56, 10}, {36, 18}, {10, 52}, {-12, 50}, {-6, 36}, {6, 12}}, 3.0f));
        // The pivot is the middle of the box, so the cap tilts in place instead of swinging away
        // from the stock.
        s.Add(P::Grip, Box(-16, 40, 8, 56, 4).Rotated(0.35f, {-4, 48}));
        s.Add(P::Metal, Poly({{40, -14}, {86, -14}, {86, 12}, {50, 12}, {40, 4}}, 2.0f));
        s.Add(P::Metal, Box(84, -14, 196, -1, 4));
        s.Add(P::Metal, Box(84, 0, 196, 12, 4));
        // The line runs along the one-unit gap between the upper barrel, ending at -1, and the
        // lower one, starting at 0.
        s.Groove(Line({88, -0.5f}, {194, -0.5f}, 1.8f));
        s.Add(P::Body, Poly({{96, 6}, {156, 6}, {152, 18}, {100, 18}}, 3.0f));
        Serrations(s, 108, 6, 6, 9, 15, 1.5f);
        s.Add(P::Trim, Box(190, -16, 200, 14, 2.5f));
        s.Add(P::Metal, Box(36, -22, 46, -12, 2));
        s.Add(P::Trim, Shape::Circle({62, -2}, 4.5f));
        s.Shine(Line({90, -10}, {190, -10}, 1.8f));
        s.Shine(Line({90, 3}, {190, 3}, 1.4f));
        // The sawn-off is complete here; all that follows is for steps 1 to 4.
        return;
    }
    const float muzzle = 200 + step * 14.0f;
    // Stock and grip.
    if (step <= 2) {
        SolidStock(s, 40, -10, 10, -42, 12);
    } else if (step == 3) {
        SkeletonStock(s, 40, -10, 10, -34, 12);
    } else {
        TubeStock(s, 40, -4, 62, 36);
    }
    if (step >= 3) {
        PistolGrip(s, 60, 8, 48, 26, 12);
    }
    TriggerGuard(s, 54, 88, 10, 18);
    // Magazine tube and barrel.
    const float tubeEnd = step >= 3 ? 150.0f : muzzle - 12;
    s.Add(P::Metal, Box(90, 2, tubeEnd, 12, 4));
    s.Add(P::Trim, Box(tubeEnd - 6, 1, tubeEnd, 13, 2));
    Barrel(s, 90, muzzle, -6, 5);
    if (step == 2 || step == 4) {
        const Shape shield = Box(104, -14, muzzle - 26, -3, 3);
        s.Add(P::Trim, shield);
        // The count follows the barrel. At step 2 the muzzle is 228, so 88 / 11 gives 8 slots
        // ending at 193, inside the shield's edge at 202.
        Slots(s, 110, 11, static_cast<int>((muzzle - 140) / 11), -11.5f, -6, 6);
    }
    // Receiver.
    s.Add(P::Body, Poly({{36, -12}, {96, -12}, {100, -6}, {100, 12}, {40, 12}, {36, 6}}, 2.5f));
    s.Groove(Box(50, -8, 80, -2, 1.5f));
    s.Shine(Line({40, -10}, {96, -10}, 1.5f));
    if (step == 3 || step == 4) {
        Magazine(s, 98, 12, 22, 34, 4);
    }
    // The drum is laid over the straight magazine of the line above, which then serves as its
    // neck.
    if (step == 4) {
        Drum(s, 112, 44, 22);
    }
    // Pump forend.
    if (step <= 2) {
        s.Add(P::Grip, Box(114, 0, 160, 16, 5));
        Serrations(s, 120, 5, 8, 3, 13, 1.6f);
    } else {
        s.Add(P::Grip, Box(110, -10, 166, 14, 5));
        Slots(s, 118, 10, 4, -4, 6, 5);
    }
    if (step == 4) {
        ForeGrip(s, 150, 14, 24);
    }
    s.Add(P::Metal, Box(muzzle - 8, -14, muzzle - 3, -10, 1.5f));
    if (step >= 2) {
        Rail(s, 44, 96, -17);
        if (step >= 3) {
            Holo(s, 70, -17, 12);
        }
    }
    if (step == 4) {
        Brake(s, muzzle, -6, 7, 20, 2);
    } else {
        s.Add(P::Trim, Box(muzzle - 4, -12, muzzle + 2, 0, 1.5f));
    }
}

// ---- Assault rifles (16–20) --------------------------------------------------------------

void AssaultRifle(S& s, int step) {
    // Levels 19 and 20 use this separate layout with a fixed muzzle and return early. Grip, guard
    // and magazine are added before the body so that it covers their tops.
    if (step == 3 || step == 4) {
        // Bullpup: the magazine sits behind the grip, the stock is the body itself.
        const float muzzle = 236;
        PistolGrip(s, 100, 10, 46, 24, 8);
        TriggerGuard(s, 96, 128, 12, 17);
        CurvedMagazine(s, 42, 12, 20, 48, 10);
        s.Add(P::Body, Poly({{0, -12}, {70, -16}, {150, -16}, {170, -8}, {170, 12}, {104, 14}, {70, 14}, {-2, 28}}, 3.0f));
        s.Add(P::Grip, Box(-6, -13, 2, 30, 2));
        s.Add(P::Grip, Box(120, -4, 172, 16, 5));
        Slots(s, 130, 10, 4, 0, 8, 5);
        Barrel(s, 170, muzzle, -2, 4);
        s.Add(P::Metal, Box(14, -10, 40, -4, 2));
        s.Shine(Line({6, -10}, {148, -14}, 1.6f));
        if (step == 3) {
            FlashHider(s, muzzle, -2, 5, 14);
            // The last argument is the surface the mounts stand on: the bare body top at -16 here,
            // but the rail's top at -21 in the other branch.
            Scope(s, 56, 128, -30, 5, 8, -16);
        } else {
            Suppressor(s, muzzle - 6, 60, -2, 8.5f);
            Rail(s, 50, 150, -21);
            Scope(s, 52, 128, -36, 6, 10, -21);
            ForeGrip(s, 156, 16, 24);
        }
        return;
    }
    const float muzzle = 242 + step * 10.0f;
    if (step == 0) {
        SolidStock(s, 50, -10, 8, -20, 14);
    } else {
        TubeStock(s, 52, -6, 64, 36);
    }
    PistolGrip(s, 74, 8, 50, 24, 12);
    TriggerGuard(s, 70, 102, 10, 16);
    // The first rifle gets a strongly curved magazine with a bend of 26, the later ones a nearly
    // straight one with 8.
    if (step == 0) {
        CurvedMagazine(s, 112, 8, 22, 60, 26);
    } else {
        CurvedMagazine(s, 112, 8, 22, 54 + step * 4.0f, 8);
    }
    // Receiver.
    s.Add(P::Body, Poly({{46, -12}, {150, -12}, {154, -6}, {154, 12}, {112, 12}, {52, 10}, {46, 4}}, 2.5f));
    s.Groove(Box(80, -8, 108, -2, 1.5f));
    s.Shine(Line({50, -10}, {150, -10}, 1.5f));
    // Handguard and barrel.
    if (step == 0) {
        s.Add(P::Metal, Box(150, -14, 210, -8, 3));  // gas tube
        s.Add(P::Body, Box(150, -8, 206, 12, 5));
        s.Groove(Line({158, 2}, {198, 2}, 1.6f));
        Barrel(s, 200, muzzle, 0, 3.5f);
        s.Add(P::Metal, Poly({{216, -4}, {222, -16}, {228, -16}, {228, -4}}, 1.0f));
        s.Add(P::Metal, Box(muzzle - 2, -4, muzzle + 8, 4, 1.5f));
        s.Add(P::Metal, Box(100, -17, 110, -12, 1.5f));
        // Step 0 ends here with its own front end and fixed sights, so the handguard, rail and
        // flash hider below belong to steps 1 and 2.
        return;
    }
    const float guardEnd = 218 + step * 10.0f;
    s.Add(P::Grip, Box(152, -12, guardEnd, 12, 5));
    // Slots are counted from the guard's length. At step 1 it ends at 228, so 64 / 12 gives 5
    // slots, the last ending at 215.
    Slots(s, 160, 12, static_cast<int>((guardEnd - 164) / 12), -3, 4, 7);
    Barrel(s, guardEnd, muzzle, 0, 3.5f);
    FlashHider(s, muzzle, 0, 4.5f, 14);
    Rail(s, 60, guardEnd - 4, -17);
    if (step == 1) {
        // Carry handle and triangle front sight.
        s.Add(P::Metal, Poly({{70, -17}, {74, -32}, {120, -32}, {124, -17}}, 1.5f) - Box(80, -26, 114, -17, 3));
        s.Add(P::Metal, Poly({{226, -4}, {230, -24}, {236, -24}, {240, -4}}, 1.0f));
    } else {
        RedDot(s, 98, -17, 9);
        ForeGrip(s, 200, 12, 26);
    }
}

// ---- Marksman rifles (21–25) --------------------------------------------------------------

void Marksman(S& s, int step) {
    const float muzzle = 270 + step * 8.0f;
    if (step <= 1) {
        SkeletonStock(s, 60, -10, 10, -10, 12);
    } else {
        TubeStock(s, 62, -6, 70, 38);
        s.Add(P::Trim, Box(-2, -16, 40, -9, 3));  // cheek riser
    }
    PistolGrip(s, 84, 8, 50, 24, 12);
    TriggerGuard(s, 80, 112, 10, 16);
    Magazine(s, 120, 8, 22, 40 + step * 3.0f, 2);
    s.Add(P::Body, Poly({{56, -12}, {164, -12}, {168, -6}, {168, 12}, {58, 12}, {56, 6}}, 2.5f));
    s.Groove(Box(88, -8, 116, -2, 1.5f));
    s.Shine(Line({60, -10}, {164, -10}, 1.5f));
    // Guard and muzzle grow at different rates, 6 and 8 per step, so the bare barrel between them
    // lengthens from 38 to 46.
    const float guardEnd = 232 + step * 6.0f;
    s.Add(step >= 2 ? P::Grip : P::Body, Box(166, -11, guardEnd, 11, 5));
    Slots(s, 174, 13, static_cast<int>((guardEnd - 176) / 13), -3, 4, 8);
    Barrel(s, guardEnd, muzzle, 0, step == 4 ? 5.0f : 3.5f);
    if (step == 4) {
        // Flutes fit between guard and muzzle: (302 - 256 - 6) / 6 gives 6, from 260 to 290.
        Serrations(s, guardEnd + 4, 6, static_cast<int>((muzzle - guardEnd - 6) / 6), -3, 3, 1.6f);
    }
    Rail(s, 66, 166, -17);
    const float scopeLength = 88 + step * 10.0f;
    // The scope rises by 1.5 per step while its bell grows by 0.8, which keeps it clear of the
    // rail at -17. Its lower edge is at -21.5 for step 0 and about -24.3 for step 4.
    Scope(s, 80, 80 + scopeLength, -30 - step * 1.5f, 5.5f + step * 0.4f, 8.5f + step * 0.8f, -17);
    if (step == 3 || step == 4) {
        // The shade repeats the scope's height formula, spanning 10 above and below that centre,
        // and starts at the scope's front end. Alter both lines together or it slips off the axis.
        s.Add(P::Metal, Box(80 + scopeLength, -40 - step * 1.5f, 80 + scopeLength + 18, -20 - step * 1.5f, 3));  // sunshade
    }
    if (step == 0 || step == 1) {
        FlashHider(s, muzzle, 0, 4.5f, 16);
    } else if (step == 2 || step == 3) {
        Suppressor(s, muzzle - 4, 64, 0, 8.5f);
    } else {
        Brake(s, muzzle, 0, 7.5f, 26, 3);
    }
    // Step 1 carries its bipod folded, steps 3 and 4 have it standing, and steps 0 and 2 go
    // without.
    if (step == 1) {
        Bipod(s, guardEnd - 12, 10, 40, false);
    }
    if (step >= 3) {
        Bipod(s, guardEnd - 14, 10, 42, true);
    }
}

// ---- Sniper rifles (26–30) ----------------------------------------------------------------

void Sniper(S& s, int step) {
    const float muzzle = 300 + step * 10.0f;
    // Levels 26 and 27 share a one-piece stock; from 28 on the weapon is built from separate
    // stock, grip, receiver and forend. The action, barrel and scope below are placed to fit
    // either layout.
    if (step <= 1) {
        // A one-piece hunting stock with a thumb cut.
        s.Add(P::Body, Poly({{-10, -8}, {40, -8}, {70, -6}, {200, -6}, {200, 10}, {110, 12}, {92, 16}, {78, 34},
                             {64, 34}, {70, 16}, {40, 22}, {-10, 34}}, 3.0f));
        s.Add(P::Grip, Box(-16, -9, -6, 35, 3));
        s.Groove(Line({80, 2}, {190, 2}, 1.6f));
        TriggerGuard(s, 96, 126, 12, 16);
    } else {
        SkeletonStock(s, 70, -10, 12, -2, 14);
        s.Add(P::Trim, Box(10, -17, 52, -10, 3));
        PistolGrip(s, 96, 10, 50, 24, 14);
        TriggerGuard(s, 92, 124, 12, 16);
        Magazine(s, 134, 12, 26, step >= 3 ? 44.0f : 30.0f, 0);
        s.Add(P::Body, Poly({{66, -12}, {190, -12}, {194, -6}, {194, 14}, {66, 14}}, 2.5f));
        s.Add(P::Grip, Box(190, -10, 250, 12, 5));
        Slots(s, 198, 12, 4, -3, 4, 7);
    }
    // Action and bolt.
    s.Add(P::Metal, Box(76, -14, 160, -2, 4));
    s.Add(P::Metal, Line({100, -6}, {92, 8}, 4.5f));
    s.Add(P::Trim, Shape::Circle({91, 10}, 5));
    // The start lies just inside the front of each layout, 196 in a stock ending at 200 and 248 in
    // a forend ending at 250, so no gap appears.
    Barrel(s, step <= 1 ? 196.0f : 248.0f, muzzle, -4, step >= 3 ? 5.0f : 3.8f);
    if (step == 3) {
        // Anti-materiel: a carry handle and a big magazine in front.
        s.Add(P::Metal, Poly({{150, -14}, {154, -24}, {178, -24}, {182, -14}}, 1.5f) - Box(158, -20, 174, -14, 2));
    }
    const float scopeLength = 110 + step * 10.0f;
    const float tube = 6 + step * 0.6f, bell = 10 + step * 1.2f;
    // Both the scope's height and its bell grow with the step. At step 4 the centre is -38 and the
    // bell 14.8, leaving the lower edge at -23.2, above the mounting surface at -14.
    Scope(s, 70, 70 + scopeLength, -30 - step * 2.0f, tube, bell, -14);
    if (step == 4) {
        // The 8 is the step 4 value of step * 2 in the scope's height, so the shade shares its
        // centre at -38. It has to change with that formula.
        s.Add(P::Metal, Box(70 + scopeLength, -30 - 8 - bell, 70 + scopeLength + 24, -30 - 8 + bell, 3));
    }
    if (step == 1 || step == 2) {
        Brake(s, muzzle, -4, 6.5f, 20, 2);
    } else if (step == 3) {
        Brake(s, muzzle, -4, 10, 30, 2);
        s.Add(P::Trim, Box(muzzle - 6, -11, muzzle, 3, 2));
    } else if (step == 4) {
        Suppressor(s, muzzle - 4, 80, -4, 10);
    }
    if (step >= 1) {
        // The hinge moves forward to 236 on the longer layouts. Step 0 has no bipod, and step 2
        // alone has it folded.
        Bipod(s, step <= 1 ? 186.0f : 236.0f, 8, step >= 3 ? 50.0f : 44.0f, step != 2);
    }
    if (step == 4) {
        // The rear leg stands below the butt and its foot ends at 60, about level with the bipod,
        // whose hinge at 8 and legs of 50 reach the same ground.
        s.Add(P::Metal, Line({10, 40}, {10, 56}, 4));  // monopod
        s.Add(P::Grip, Box(4, 55, 16, 60, 2));
    }
}

// ---- Heavy and experimental (31–40) -------------------------------------------------------

void MachineGun(S& s) {
    TubeStock(s, 40, -2, 60, 38);
    PistolGrip(s, 66, 10, 46, 24, 12);
    TriggerGuard(s, 62, 94, 12, 16);
    // The box goes in before the receiver, which reaches down to 14 and so overlaps its top edge
    // at 12.
    s.Add(P::Grip, Box(96, 12, 146, 58, 6));  // ammo box
    s.Add(P::Trim, Box(96, 12, 146, 20, 3));
    s.Groove(Line({104, 34}, {138, 34}, 1.6f));
    s.Add(P::Body, Poly({{36, -16}, {150, -16}, {156, -8}, {156, 14}, {40, 14}, {36, 6}}, 2.5f));
    s.Add(P::Metal, Poly({{70, -16}, {76, -30}, {124, -30}, {130, -16}}, 1.5f) - Box(82, -26, 118, -16, 3));
    s.Add(P::Trim, Box(150, -14, 226, 10, 5));
    Slots(s, 158, 12, 6, -6, 2, 7);
    // The barrel starts 2 inside the slotted sleeve, which ends at 226.
    Barrel(s, 224, 282, -2, 4);
    FlashHider(s, 282, -2, 5, 16);
    Bipod(s, 210, 10, 46, true);
}

// The chute goes in first so the housing covers its upper end. Three stacked barrels stand for the
// cluster, starting under no part but overlapping the collar by 2. The two bands come after them,
// being slightly taller than the stack, and the front one hides the barrel ends at 280.
void Minigun(S& s) {
    // A rotary cannon: motor housing, barrel cluster, top handle, feed chute.
    s.Add(P::Grip, Poly({{70, 20}, {90, 20}, {76, 60}, {54, 100}, {40, 96}, {60, 52}}, 3.0f));  // feed chute
    Serrations(s, 50, 7, 6, 74, 90, 1.4f);
    s.Add(P::Body, Box(20, -30, 120, 30, 12));
    s.Add(P::Trim, Box(0, -22, 24, 22, 8));
    s.Add(P::Metal, Poly({{40, -30}, {46, -48}, {100, -48}, {106, -30}}, 2.0f) - Box(54, -42, 92, -30, 3));
    s.Add(P::Trim, Box(116, -26, 132, 26, 4));
    for (const float y : {-16.0f, 0.0f, 16.0f}) {
        Barrel(s, 130, 280, y, 5.5f);
    }
    s.Add(P::Trim, Box(200, -24, 212, 24, 3));
    s.Add(P::Trim, Box(268, -24, 282, 24, 3));
    s.Groove(Line({30, -10}, {110, -10}, 1.6f));
    s.Groove(Line({30, 10}, {110, 10}, 1.6f));
    s.Add(P::Energy, Box(36, -4, 104, 4, 4));
}

// The two trim collars follow the drum and cover its ends. The grooves at -18, 0 and 18 suggest
// its chambers, and the wide barrel starts 2 inside the front collar.
void GrenadeLauncher(S& s) {
    TubeStock(s, 50, -6, 58, 36);
    PistolGrip(s, 74, 12, 48, 24, 12);
    TriggerGuard(s, 70, 102, 14, 16);
    s.Add(P::Body, Box(46, -16, 110, 14, 5));
    s.Add(P::Grip, Box(104, -28, 180, 26, 10));  // drum
    for (int i = 0; i < 3; ++i) {
        const float y = -18 + static_cast<float>(i) * 18;
        s.Groove(Line({112, y}, {172, y}, 2.2f));
    }
    s.Add(P::Trim, Box(100, -30, 112, 28, 3));
    s.Add(P::Trim, Box(174, -30, 186, 28, 3));
    s.Add(P::Metal, Box(184, -18, 266, 10, 8));  // wide barrel
    s.Add(P::Trim, Box(256, -21, 270, 13, 3));
    s.Add(P::Metal, Box(186, 10, 230, 16, 2));
    ForeGrip(s, 214, 16, 26);
    Rail(s, 120, 176, -35);
    Holo(s, 146, -35, 12);
}

// The warhead is added before the tube, which overlaps its rear by 6 and makes it look seated
// inside. The metal block on top lifts the scope: its upper edge at -34 is the height passed as
// the mounting surface.
void RocketLauncher(S& s) {
    s.Add(P::Metal, Poly({{230, -20}, {262, -30}, {280, -14}, {280, 14}, {262, 30}, {230, 20}}, 3.0f));  // warhead
    s.Add(P::Energy, Shape::Circle({286, 0}, 6));
    s.Add(P::Body, Box(20, -20, 236, 20, 10));
    s.Add(P::Trim, Poly({{0, -28}, {26, -20}, {26, 20}, {0, 28}}, 3.0f));  // flared back
    s.Add(P::Trim, Box(90, -22, 104, 22, 3));
    s.Add(P::Trim, Box(180, -22, 194, 22, 3));
    PistolGrip(s, 130, 20, 40, 22, 8);
    TriggerGuard(s, 124, 154, 20, 14);
    ForeGrip(s, 76, 20, 30);
    s.Add(P::Metal, Box(138, -34, 172, -20, 3));
    Scope(s, 126, 186, -46, 5, 8, -34);
    s.Shine(Line({24, -12}, {232, -12}, 2.5f));
}

// The glowing strip runs in the space between the two rails, centred on the same line at -1. The
// five coils come last and are taller than the rails, so they appear to clamp them, from x 170 to
// 282 in steps of 26. The flag adds just a glowing ball at the muzzle.
void Railgun(S& s, bool prismatic) {
    TubeStock(s, 50, -4, 62, 40);
    PistolGrip(s, 80, 12, 48, 24, 12);
    TriggerGuard(s, 76, 108, 14, 16);
    s.Add(P::Body, Poly({{44, -18}, {150, -22}, {160, -12}, {160, 16}, {48, 16}, {44, 6}}, 3.0f));
    s.Add(P::Grip, Box(112, 16, 150, 40, 5));  // power cell
    s.Add(P::Energy, Box(118, 22, 144, 34, 3));
    // Two rails with coils between them.
    s.Add(P::Metal, Box(154, -18, 300, -9, 3));
    s.Add(P::Metal, Box(154, 7, 300, 16, 3));
    s.Add(P::Energy, Box(158, -6, 292, 4, 4));
    for (int i = 0; i < 5; ++i) {
        const float x = 170 + static_cast<float>(i) * 26;
        s.Add(P::Trim, Box(x, -22, x + 8, 20, 3));
    }
    Rail(s, 60, 146, -25);
    Scope(s, 66, 150, -38, 5, 9, -25);
    if (prismatic) {
        s.Add(P::Energy, Shape::Circle({306, -1}, 7));
    }
}

// An ellipse from 40 to 240 gives the tapered front, and joining it with a box over its rear half
// squares off the back for the stock. The four cells are 16 long with gaps of 8, ending at 184.
void PlasmaRifle(S& s) {
    TubeStock(s, 40, -2, 56, 40);
    PistolGrip(s, 76, 14, 46, 24, 12);
    TriggerGuard(s, 72, 104, 16, 16);
    s.Add(P::Body, Shape::Ellipse({140, 0}, {100, 22}) | Box(40, -18, 140, 20, 10));
    s.Add(P::Trim, Shape::Ellipse({140, 0}, {80, 10}));
    for (int i = 0; i < 4; ++i) {
        s.Add(P::Energy, Box(96 + static_cast<float>(i) * 24, -5, 112 + static_cast<float>(i) * 24, 5, 5));
    }
    s.Add(P::Metal, Box(230, -8, 262, 8, 4));
    s.Add(P::Trim, Box(258, -13, 268, 13, 3));
    s.Add(P::Energy, Shape::Circle({276, 0}, 9));
    s.Add(P::Grip, Box(110, 20, 170, 32, 6));
    Rail(s, 70, 170, -27);
    Holo(s, 120, -27, 13);
}

// Stock, grip and guard use the same numbers as the later sniper rifles, so the two families line
// up. Each of the six rings is 7 wide with a 4-wide glowing core on top, and the last ends at 318,
// before the muzzle cap at 326.
void LaserSniper(S& s) {
    SkeletonStock(s, 70, -10, 12, -2, 14);
    PistolGrip(s, 96, 10, 50, 24, 14);
    TriggerGuard(s, 92, 124, 12, 16);
    s.Add(P::Grip, Box(130, 12, 158, 40, 4));
    s.Add(P::Energy, Box(135, 17, 153, 35, 3));
    s.Add(P::Body, Poly({{66, -12}, {200, -14}, {210, -6}, {210, 14}, {66, 14}}, 3.0f));
    s.Add(P::Metal, Box(204, -7, 330, 7, 4));
    for (int i = 0; i < 6; ++i) {
        const float x = 216 + static_cast<float>(i) * 19;
        s.Add(P::Trim, Box(x, -11, x + 7, 11, 3));
        s.Add(P::Energy, Box(x + 1.5f, -8, x + 5.5f, 8, 2));
    }
    s.Add(P::Trim, Box(326, -12, 340, 12, 3));
    s.Add(P::Energy, Shape::Ellipse({344, 0}, {5, 9}));
    Rail(s, 80, 196, -17);
    Scope(s, 86, 206, -34, 6.5f, 12, -17);
    Bipod(s, 236, 7, 46, true);
}

// The capacitor bank is added after the body and overlaps its sloping top. Both loops add the trim
// or casing first and the glowing part second, as the glow would be buried otherwise.
void GaussCannon(S& s) {
    TubeStock(s, 46, 0, 60, 44);
    PistolGrip(s, 80, 16, 48, 26, 12);
    TriggerGuard(s, 76, 110, 18, 16);
    s.Add(P::Body, Poly({{40, -22}, {150, -26}, {166, -14}, {166, 20}, {44, 20}, {40, 8}}, 3.0f));
    s.Add(P::Grip, Box(60, -40, 130, -24, 6));  // capacitor bank
    for (int i = 0; i < 3; ++i) {
        s.Add(P::Energy, Box(68 + static_cast<float>(i) * 21, -36, 82 + static_cast<float>(i) * 21, -28, 3));
    }
    s.Add(P::Metal, Box(160, -9, 300, 9, 4));
    for (int i = 0; i < 5; ++i) {
        const float x = 172 + static_cast<float>(i) * 24;
        // Both edges move inwards by one per coil, so the half height falls from 20 to 16 towards
        // the muzzle.
        s.Add(P::Trim, Box(x, -20 + static_cast<float>(i), x + 14, 20 - static_cast<float>(i), 5));
        s.Add(P::Energy, Box(x + 3, -14, x + 11, 14, 3));
    }
    s.Add(P::Trim, Box(296, -14, 310, 14, 3));
    s.Add(P::Energy, Shape::Ellipse({316, 0}, {6, 10}));
    s.Add(P::Grip, Box(100, 20, 150, 34, 6));
}

// The core has radius 11 and its ring an inner radius of 11.5, which leaves a thin line of body
// between them. The beam is added before the segments, so it shows just in the gaps.
void VoidRifle(S& s) {
    TubeStock(s, 44, -2, 56, 42);
    PistolGrip(s, 80, 14, 48, 24, 12);
    TriggerGuard(s, 76, 108, 16, 16);
    s.Add(P::Body, Poly({{40, -20}, {120, -26}, {176, -10}, {176, 12}, {120, 22}, {44, 20}, {40, 6}}, 3.0f));
    s.Add(P::Energy, Shape::Circle({126, -1}, 11));
    s.Add(P::Trim, Shape::Circle({126, -1}, 16) - Shape::Circle({126, -1}, 11.5f));
    // A barrel of floating segments with light between them.
    s.Add(P::Energy, Box(176, -3, 310, 3, 3));
    for (int i = 0; i < 4; ++i) {
        const float x = 184 + static_cast<float>(i) * 32;
        // The half height shrinks from 16 to 10 over the four segments. They are 22 long and
        // placed every 32, leaving 10 between them before the rounding takes some of it.
        const float h = 16 - static_cast<float>(i) * 2;
        s.Add(P::Body, Poly({{x, -h}, {x + 22, -h + 4}, {x + 22, h - 4}, {x, h}}, 2.5f));
    }
    s.Add(P::Energy, Shape::Ellipse({318, 0}, {8, 12}));
    s.Add(P::Trim, Poly({{100, -24}, {140, -42}, {152, -38}, {130, -20}}, 2.0f));  // fin
    s.Add(P::Trim, Poly({{100, 20}, {140, 38}, {152, 34}, {130, 18}}, 2.0f));
}

// The wings go in before the body so that their roots vanish under it. The twin barrels start at
// 214, inside the nose at 220, and lie 12 above and below the centre line. The brace near the
// muzzle spans both and ties them together.
void StarForge(S& s) {
    // The last weapon: a winged energy cannon with a blazing core.
    TubeStock(s, 50, 0, 62, 46);
    PistolGrip(s, 90, 20, 48, 26, 12);
    TriggerGuard(s, 86, 120, 22, 16);
    s.Add(P::Trim, Poly({{110, -26}, {170, -62}, {190, -58}, {170, -22}}, 2.5f));
    s.Add(P::Trim, Poly({{110, 24}, {170, 60}, {190, 56}, {170, 20}}, 2.5f));
    s.Add(P::Body, Poly({{44, -24}, {140, -34}, {210, -18}, {220, 0}, {210, 20}, {140, 34}, {48, 24}, {44, 8}}, 3.5f));
    s.Add(P::Energy, Shape::Circle({150, 0}, 15));
    s.Add(P::Trim, Shape::Circle({150, 0}, 21) - Shape::Circle({150, 0}, 15.5f));
    for (const float y : {-12.0f, 12.0f}) {
        s.Add(P::Metal, Box(214, y - 5, 320, y + 5, 4));
        s.Add(P::Energy, Box(224, y - 2, 312, y + 2, 2));
    }
    s.Add(P::Trim, Box(300, -22, 314, 22, 4));
    s.Add(P::Energy, Shape::Ellipse({324, 0}, {9, 16}));
    Rail(s, 70, 140, -31);
    Scope(s, 72, 150, -44, 5.5f, 10, -31);
}

void Heavy(S& s, int level) {
    switch (level) {
        case 31: MachineGun(s); break;
        case 32: Minigun(s); break;
        case 33: GrenadeLauncher(s); break;
        case 34: RocketLauncher(s); break;
        case 35: Railgun(s, false); break;
        case 36: PlasmaRifle(s); break;
        case 37: LaserSniper(s); break;
        case 38: GaussCannon(s); break;
        case 39: VoidRifle(s); break;
        // With the level clamped by Paint, this branch is reached by level 40 alone.
        default: StarForge(s); break;
    }
}

}  // namespace

// Works out the tier and the step from the same number: level 23 gives row 4 and step 2, so an
// orange marksman rifle in its third form. The tests run upwards, so each needs just its upper
// bound, and a new family must be put in at the right place.
void WeaponArt::Paint(Canvas& canvas, int level) {
    // Out-of-range levels take the nearest weapon. Without this, level 0 would give a step of -1,
    // which no painter is written for.
    level = std::clamp(level, 1, 40);
    WeaponSketch sketch(TierOf(level));
    const int step = (level - 1) % 5;
    if (level <= 5) {
        Pistol(sketch, step);
    } else if (level <= 10) {
        Smg(sketch, step);
    } else if (level <= 15) {
        Shotgun(sketch, step);
    } else if (level <= 20) {
        AssaultRifle(sketch, step);
    } else if (level <= 25) {
        Marksman(sketch, step);
    } else if (level <= 30) {
        Sniper(sketch, step);
    } else {
        Heavy(sketch, level);
    }
    sketch.Render(canvas);
}

// Registers a 256 by 256 sprite for each level, named from Weapon1 to Weapon40, with a painter
// that calls Paint.
void WeaponArt::AddTo(SpriteSet& set) {
    for (int level = 1; level <= 40; ++level) {
        set.Add("Sprites/Weapons/Weapon" + std::to_string(level), 256, 256,
                [level](Canvas& c) { WeaponArt::Paint(c, level); });
    }
}

}  // namespace art
