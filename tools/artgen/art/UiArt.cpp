/*
 * Draws the interface pieces from layered vector shapes and registers them with their sizes and
 * slicing borders. AddTo binds colours and variants to shared painters through small lambdas, and
 * the set calls these later with a blank canvas of the registered size. Layers go from back to
 * front: dark edge, lower lip, lit face, then highlights. Button and Bar measure the canvas, while
 * the other shape painters use fixed coordinates, so a size changed in AddTo must be changed in
 * them as well.
 */
#include "art/UiArt.h"

#include <cmath>

#include "art/IconArt.h"
#include "art/Palette.h"
#include "raster/Brush.h"

namespace art {
namespace {

using namespace palette;
using glm::vec2;

constexpr float kPi = 3.14159265f;

// A chunky button: dark edge, a 12 px darker lip along the bottom, a top-lit face and gloss.
void Button(Canvas& c, Rgba base) {
    const float w = static_cast<float>(c.Width()), h = static_cast<float>(c.Height());
    const float lip = 12;
    // Y grows downwards. At 128 px high the edge takes the outer 3 px, the face runs from 3 to 113
    // and the lip shows from 113 to 125.
    c.Fill(Shape::Rect({0, 0}, {w, h}, 32), base.Darker(0.62f));
    c.Fill(Shape::Rect({3, 3}, {w - 3, h - 3}, 29), Paint::Vertical(h - lip - 20, h, base.Darker(0.28f), base.Darker(0.4f)));
    const Shape face = Shape::Rect({3, 3}, {w - 3, h - 3 - lip}, 29);
    c.Fill(face, Paint::Vertical(3, h - lip, base.Lighter(0.22f), base.Darker(0.04f)));
    // Subtracting a copy moved 3 px down leaves a thin crescent along the top edge. The same trick
    // makes the edge highlights further down; a negative shift puts the crescent at the bottom.
    c.Fill(face - face.Translated({0, 3}), Rgba(1, 1, 1, 0.45f));
    c.Fill(Shape::Rect({11, 9}, {w - 11, 52}, 21), Paint::Vertical(9, 52, Rgba(1, 1, 1, 0.32f), Rgba(1, 1, 1, 0.06f)));
    c.Fill(Shape::Capsule({18, 17}, {30, 14}, 4), Rgba(1, 1, 1, 0.7f));
}

void RoundButton(Canvas& c) {
    const Rgba base = kBlue;
    c.Fill(Shape::Circle({64, 64}, 63), base.Darker(0.62f));
    c.Fill(Shape::Circle({64, 64}, 60), base.Darker(0.35f));
    // The face is 5 px smaller in radius and its centre 5 px higher than the disc below, so both
    // start at y 4 but end at 114 and 124, which leaves a 10 px lip at the bottom.
    const Shape face = Shape::Circle({64, 59}, 55);
    c.Fill(face, Paint::Vertical(4, 114, base.Lighter(0.25f), base.Darker(0.05f)));
    c.Fill(face - face.Translated({0, 3}), Rgba(1, 1, 1, 0.45f));
    // Clipping to the face pulled in by 5 px keeps the gloss off its edge.
    c.Fill(Shape::Ellipse({64, 34}, {40, 22}) & face.Grown(-5),
           Paint::Vertical(12, 56, Rgba(1, 1, 1, 0.34f), Rgba(1, 1, 1, 0.04f)));
}

void Panel(Canvas& c) {
    c.Fill(Shape::Rect({0, 0}, {128, 128}, 32), Rgba::Hex(0xCDD4E0));
    // The card stops 6 px short of the bottom, so the grey shape behind it shows as a lip.
    const Shape card = Shape::Rect({0, 0}, {128, 122}, 32);
    c.Fill(card, Paint::Vertical(0, 122, Rgba::Hex(0xFFFFFF), kPanel));
    c.Fill(card - card.Translated({0, 2}), Rgba(1, 1, 1, 0.9f));
}

// White so the template tints it with the panel's accent.
void TitleBar(Canvas& c) {
    c.Fill(Shape::Rect({0, 0}, {128, 96}, 28), Rgba::Hex(0xB9C0CC));
    // Ends at 88 of 96, leaving 8 px of the darker grey as the lip. The shades stay neutral so
    // that a tint keeps its hue.
    const Shape face = Shape::Rect({0, 0}, {128, 88}, 28);
    c.Fill(face, Paint::Vertical(0, 88, Rgba::Hex(0xFFFFFF), Rgba::Hex(0xE3E7EE)));
    c.Fill(Shape::Rect({10, 7}, {118, 40}, 18), Paint::Vertical(7, 40, Rgba(1, 1, 1, 0.7f), Rgba(1, 1, 1, 0.1f)));
}

// Draws the empty track or the coloured filling of a bar. The radius is half the height, which
// gives fully round ends. The track ignores both colours, so its callers pass empty ones.
void Bar(Canvas& c, bool fill, Rgba top, Rgba bottom) {
    const float w = static_cast<float>(c.Width()), h = static_cast<float>(c.Height()), r = h / 2;
    const Shape outer = Shape::Rect({0, 0}, {w, h}, r);
    if (!fill) {
        c.Fill(outer, Rgba::Hex(0x141925));
        const Shape inner = Shape::Rect({2, 2}, {w - 2, h - 2}, r - 2);
        c.Fill(inner, Paint::Vertical(2, h - 2, Rgba::Hex(0x1C2230), Rgba::Hex(0x2A3244)));
        // Shade under the top edge and light along the bottom one make the track look sunken.
        c.Fill(inner - inner.Translated({0, 4}), Rgba(0, 0, 0, 0.35f));
        c.Fill(inner - inner.Translated({0, -2}), Rgba(1, 1, 1, 0.12f));
        return;
    }
    c.Fill(outer, Paint::Vertical(0, h, top, bottom));
    c.Fill(outer - outer.Translated({0, -3}), bottom.Darker(0.25f).WithAlpha(0.6f));
    // The gloss scales with the bar. At 64 by 32 it spans x 8 to 56 and y 4.5 to 13.4, and its
    // radius, half its own height, makes it a pill.
    c.Fill(Shape::Rect({r * 0.5f, h * 0.14f}, {w - r * 0.5f, h * 0.42f}, h * 0.14f), Rgba(1, 1, 1, 0.45f));
}

// Lays a 6 px rim round a see-through middle. The rim is cut out as a ring, so the inside colour
// does not show through it when the rim itself is translucent.
void Frame(Canvas& c, Rgba rim, Rgba inside) {
    const Shape outer = Shape::Rect({0, 0}, {96, 96}, 24);
    const Shape inner = Shape::Rect({6, 6}, {90, 90}, 18);
    c.Fill(inner, inside);
    c.Fill(outer - inner, Paint::Vertical(0, 96, rim.Lighter(0.2f), rim.Darker(0.12f)));
    // On a ring the shifted copy leaves two light lines: one on the outer top edge and one on the
    // upper side of the bottom rim.
    c.Fill((outer - inner) - (outer - inner).Translated({0, 2}), Rgba(1, 1, 1, 0.35f));
}

// An 8 px rim round a dark well. The gradient of the rim comes from the caller, and the optional
// gold glow goes on last so that it lies over both rim and well.
void CellSlot(Canvas& c, Rgba rimTop, Rgba rimBottom, bool glow) {
    const Shape outer = Shape::Rect({0, 0}, {128, 128}, 28);
    const Shape inner = Shape::Rect({8, 8}, {120, 120}, 21);
    c.Fill(outer, Paint::Vertical(0, 128, rimTop, rimBottom));
    c.Fill(outer - outer.Translated({0, 2}), Rgba(1, 1, 1, 0.3f));
    c.Fill(inner, Paint::Vertical(8, 120, kSlot.Darker(0.18f), kSlot));
    // Recessed: a shade under the top rim, a faint light above the bottom one.
    c.FillSoft(inner - inner.Translated({0, 7}), Rgba(0, 0, 0, 1), 1.5f, 0.35f);
    c.FillSoft(inner - inner.Translated({0, -2}), Rgba(1, 1, 1, 1), 0.8f, 0.10f);
    if (glow) {
        c.FillSoft(inner.Outline(2).Grown(1), kGold, 5, 0.35f);
    }
}

void Badge(Canvas& c) {
    c.Shadow(Shape::Circle({24, 24}, 22), {0, 1.5f}, 2, Rgba(0, 0, 0, 0.35f));
    // The discs share a centre and shrink from 22 to 19.5 to 15.5, leaving a 2.5 px dark ring and
    // a 4 px white one. The centre sits 1 px above the shadow's.
    c.Fill(Shape::Circle({24, 23}, 22), kInk);
    c.Fill(Shape::Circle({24, 23}, 19.5f), kWhite);
    const Shape dot = Shape::Circle({24, 23}, 15.5f);
    c.Fill(dot, Paint::Vertical(8, 39, Rgba::Hex(0xFF6A5A), Rgba::Hex(0xD92B2B)));
    c.Fill(Shape::Ellipse({21, 16}, {7, 4.5f}), Rgba(1, 1, 1, 0.55f));
}

void CornerBadge(Canvas& c) {
    // Must match the size registered in AddTo. The face ends at 48 and the orange below it at 53,
    // so a 5 px lip shows.
    const float w = 64, h = 56;
    c.Fill(Shape::Rect({0, 0}, {w, h}, 18), kInk);
    c.Fill(Shape::Rect({3, 3}, {w - 3, h - 3}, 15), Rgba::Hex(0xC2551A));
    const Shape face = Shape::Rect({3, 3}, {w - 3, h - 8}, 15);
    c.Fill(face, Paint::Vertical(3, h - 8, Rgba::Hex(0xFFC93A), Rgba::Hex(0xFF8A1F)));
    c.Fill(face - face.Translated({0, 2.5f}), Rgba(1, 1, 1, 0.55f));
    c.Fill(Shape::Rect({9, 7}, {w - 9, 22}, 7), Rgba(1, 1, 1, 0.28f));
}

void Rays(Canvas& c) {
    const vec2 centre(256, 256);
    std::vector<Shape> wedges;
    const int count = 16;
    for (int i = 0; i < count; ++i) {
        const float a = static_cast<float>(i) * 2 * kPi / count;
        // Sixteen wedges stand about 0.39 radians apart and are 0.2 wide, so rays and gaps are
        // nearly equal. Their radius of 300 passes the picture's sides, but the paint reaches zero
        // alpha at 256, so they fade out instead of being cut.
        wedges.push_back(Shape::Sector(centre, 300, a - 0.1f, a + 0.1f));
    }
    const Shape rays = Shape::Union(std::move(wedges));
    c.FillSoft(rays, Paint::Radial(centre, {256, 256}, {{0, Rgba::Hex(0xFFF6C8, 1.0f)}, {0.4f, Rgba::Hex(0xFFD84A, 0.75f)}, {1, Rgba::Hex(0xFFB02A, 0)}}), 1.5f);
    c.FillSoft(Shape::Circle(centre, 90), Paint::Radial(centre, {150, 150}, {{0, Rgba(1, 1, 0.9f, 0.9f)}, {1, Rgba(1, 0.9f, 0.5f, 0)}}), 60);
}

// Joins body and tail into one shape before shading, so shadow, edge and highlight follow the
// common outline without a seam.
void Bubble(Canvas& c, bool right, Rgba top, Rgba bottom, Rgba edge) {
    const Shape body = Shape::Rect({2, 2}, {126, 96}, 28);
    const Shape tail = Shape::Polygon({{14, 70}, {46, 92}, {8, 110}}).Grown(1.5f);
    Shape shape = body | tail;
    if (right) {
        // Mirrors about the middle of the 128 px width, moving the tail to the lower right. The
        // gradient is vertical and needs no change.
        shape = shape.MirroredX(64);
    }
    c.Shadow(shape, {0, 3}, 3, Rgba(0, 0, 0, 0.25f));
    c.Fill(shape.Grown(1.5f), edge);
    c.Fill(shape, Paint::Vertical(2, 110, top, bottom));
    c.Fill(shape - shape.Translated({0, 2}), Rgba(1, 1, 1, 0.5f));
}

void Strip(Canvas& c) {
    const Shape pill = Shape::Rect({0, 0}, {128, 64}, 32);
    c.Fill(pill, Rgba::Hex(0x11151F, 0.9f));
    // The intersection keeps the outline from spilling past the pill.
    c.Fill(pill.Outline(2).Grown(-0.5f) & pill, Rgba(1, 1, 1, 0.14f));
    c.Fill(Shape::Rect({20, 6}, {108, 24}, 9), Rgba(1, 1, 1, 0.06f));
}

void StageBadge(Canvas& c, Rgba base, int kind) {
    // kind: 0 open, 1 done, 2 locked, 3 current
    const Shape outer = Shape::Rect({12, 12}, {148, 148}, 36);
    if (kind == 3) {
        c.FillSoft(outer.Grown(2), Rgba::Hex(0xFFE08A), 9, 0.9f);
        // Drawn before the badge, so only a 6 px pale band round it stays visible.
        c.Fill(outer.Grown(6), Rgba::Hex(0xFFF3C4));
    }
    c.Shadow(outer, {0, 4}, 4, Rgba(0, 0, 0, 0.35f));
    c.Fill(outer, base.Darker(0.62f));
    c.Fill(outer.Grown(-3), base.Darker(0.35f));
    const Shape face = Shape::Rect({15, 15}, {145, 133}, 33);
    c.Fill(face, Paint::Vertical(15, 133, base.Lighter(0.25f), base.Darker(0.05f)));
    c.Fill(face - face.Translated({0, 3}), Rgba(1, 1, 1, 0.45f));
    c.Fill(Shape::Rect({24, 21}, {136, 66}, 22), Paint::Vertical(21, 66, Rgba(1, 1, 1, 0.3f), Rgba(1, 1, 1, 0.04f)));
    // Open and current badges get no icon; they differ in colour and halo.
    if (kind == 1) {
        c.Draw(IconArt::Render("Check"), {96, 92}, 0.5f);
    } else if (kind == 2) {
        c.Draw(IconArt::Render("Padlock"), {94, 90}, 0.5f);
    }
}

}  // namespace

void UiArt::AddTo(SpriteSet& set) {
    // Order is left, bottom, right, top. The 36 px sides hold the 32 px corners, and the bottom
    // takes 12 more for the lip, so neither is distorted when the button stretches.
    const SpriteSet::Border button{36, 48, 36, 36};
    set.AddSliced("Sprites/UI/ButtonOrange", 128, 128, button, [](Canvas& c) { Button(c, kOrange); });
    set.AddSliced("Sprites/UI/ButtonBlue", 128, 128, button, [](Canvas& c) { Button(c, kBlue); });
    set.AddSliced("Sprites/UI/ButtonGreen", 128, 128, button, [](Canvas& c) { Button(c, kGreen); });
    set.AddSliced("Sprites/UI/ButtonGrey", 128, 128, button, [](Canvas& c) { Button(c, kGrey); });
    set.AddSliced("Sprites/UI/ButtonRed", 128, 128, button, [](Canvas& c) { Button(c, kRed); });
    set.Add("Sprites/UI/RoundButton", 128, 128, RoundButton);
    set.AddSliced("Sprites/UI/Panel", 128, 128, {40, 40, 40, 40}, Panel);
    set.AddSliced("Sprites/UI/TitleBar", 128, 96, {32, 40, 32, 32}, TitleBar);
    set.Add("Sprites/UI/Backdrop", 16, 16, [](Canvas& c) { c.Clear(kWhite); });
    // The side borders equal the 16 px end radius, so the round caps keep their form and only the
    // part between them stretches.
    set.AddSliced("Sprites/UI/BarBack", 64, 32, {16, 14, 16, 14}, [](Canvas& c) { Bar(c, false, {}, {}); });
    set.AddSliced("Sprites/UI/BarFill", 64, 32, {16, 14, 16, 14},
                  [](Canvas& c) { Bar(c, true, Rgba::Hex(0x9BF7B0), Rgba::Hex(0x2FBF5B)); });
    set.AddSliced("Sprites/UI/ProgressBack", 128, 48, {24, 20, 24, 20}, [](Canvas& c) { Bar(c, false, {}, {}); });
    set.AddSliced("Sprites/UI/ProgressFill", 128, 48, {24, 20, 24, 20},
                  [](Canvas& c) { Bar(c, true, Rgba::Hex(0xFFD44A), Rgba::Hex(0xFF7A1A)); });
    set.AddSliced("Sprites/UI/Frame", 96, 96, {30, 30, 30, 30}, [](Canvas& c) { Frame(c, Rgba::Hex(0xFFFFFF, 0.9f), Rgba(0, 0, 0, 0.22f)); });
    set.AddSliced("Sprites/UI/FrameBlue", 96, 96, {30, 30, 30, 30}, [](Canvas& c) { Frame(c, kBlue, kBlue.WithAlpha(0.18f)); });
    set.AddSliced("Sprites/UI/FrameRed", 96, 96, {30, 30, 30, 30}, [](Canvas& c) { Frame(c, Rgba::Hex(0xFF4A4A), Rgba::Hex(0xFF4A4A, 0.18f)); });
    set.AddSliced("Sprites/UI/CellSlot", 128, 128, {36, 36, 36, 36},
                  [](Canvas& c) { CellSlot(c, kSlotRim.Lighter(0.12f), kSlotRim.Darker(0.12f), false); });
    set.AddSliced("Sprites/UI/CellSlotGold", 128, 128, {36, 36, 36, 36},
                  [](Canvas& c) { CellSlot(c, Rgba::Hex(0xFFE27A), kGoldEdge, true); });
    set.Add("Sprites/UI/Badge", 48, 48, Badge);
    set.AddSliced("Sprites/UI/CornerBadge", 64, 56, {22, 24, 22, 22}, CornerBadge);
    set.Add("Sprites/UI/Rays", 512, 512, Rays);
    set.AddSliced("Sprites/UI/BubbleLeft", 128, 112, {40, 44, 32, 32},
                  [](Canvas& c) { Bubble(c, false, Rgba::Hex(0xF1F3F7), Rgba::Hex(0xDCE1E9), Rgba::Hex(0xB4BCCA)); });
    // The wider 40 px border changes sides with the tail. The 44 px bottom border starts at y 68,
    // just above the tail's top, so the tail is not stretched in height.
    set.AddSliced("Sprites/UI/BubbleRight", 128, 112, {32, 44, 40, 32},
                  [](Canvas& c) { Bubble(c, true, Rgba::Hex(0x5B93FF), Rgba::Hex(0x2F66E0), Rgba::Hex(0x1D3F8F)); });
    set.AddSliced("Sprites/UI/Strip", 128, 64, {32, 28, 32, 28}, Strip);
    set.Add("Sprites/UI/White", 8, 8, [](Canvas& c) { c.Clear(kWhite); });
    // A radius of 62 in a 64 px half-width leaves 2 px for the soft edge.
    set.Add("Sprites/UI/Circle", 128, 128, [](Canvas& c) { c.FillSoft(Shape::Circle({64, 64}, 62), kWhite, 1.2f); });
    set.Add("Sprites/UI/StageBadge", 160, 160, [](Canvas& c) { StageBadge(c, kBlue, 0); });
    set.Add("Sprites/UI/StageBadgeDone", 160, 160, [](Canvas& c) { StageBadge(c, kGreen, 1); });
    set.Add("Sprites/UI/StageBadgeLocked", 160, 160, [](Canvas& c) { StageBadge(c, Rgba::Hex(0x6B7486), 2); });
    set.Add("Sprites/UI/StageBadgeCurrent", 160, 160, [](Canvas& c) { StageBadge(c, kOrange, 3); });
}

}  // namespace art
