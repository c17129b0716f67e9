#include "art/ScopeArt.h"

#include <cmath>

#include "art/Palette.h"
#include "raster/Brush.h"

namespace art {
namespace {

using namespace palette;
using glm::vec2;

constexpr float kLensRadius = 500;

// Black everywhere but a clear round lens in the middle, darkening towards its rim.
void Overlay(Canvas& c) {
    const vec2 o(static_cast<float>(c.Width()) * 0.5f, static_cast<float>(c.Height()) * 0.5f);
    c.Clear(Rgba(0, 0, 0, 1));
    const Shape lens = Shape::Circle(o, kLensRadius);
    c.Fill(lens, Rgba(0, 0, 0, 1), 1.0f, Blend::Erase);
    c.Fill(lens, Paint::Radial(o, {kLensRadius, kLensRadius},
                               {{0, Rgba(0, 0, 0, 0)}, {0.84f, Rgba(0, 0, 0, 0)}, {0.95f, Rgba(0.02f, 0.03f, 0.06f, 0.35f)},
                                {1, Rgba(0, 0, 0, 0.85f)}}));
    // The metal rim and a faint glint on the glass.
    c.Fill(lens.Outline(10), Rgba::Hex(0x0C0F16));
    c.Fill(lens.Grown(-5).Outline(2.5f), Rgba::Hex(0x3A4458, 0.9f));
    c.Fill(Shape::Arc(o, kLensRadius - 40, 14, 3.55f, 4.25f), Rgba(1, 1, 1, 0.07f));
}

// The fine cross-hair: posts from the rim, thin lines through the centre, range marks below.
void Crosshair(Canvas& c) {
    const vec2 o(512, 512);
    const float r = kLensRadius;
    std::vector<Shape> ink;
    // Thick posts from the edge, stopping short of the centre.
    ink.push_back(Shape::Rect(o + vec2(-r, -5), o + vec2(-220, 5), 2));
    ink.push_back(Shape::Rect(o + vec2(220, -5), o + vec2(r, 5), 2));
    ink.push_back(Shape::Rect(o + vec2(-5, 220), o + vec2(5, r), 2));
    ink.push_back(Shape::Rect(o + vec2(-5, -r), o + vec2(5, -220), 2));
    // Fine lines through the centre.
    ink.push_back(Shape::Rect(o + vec2(-220, -1.2f), o + vec2(220, 1.2f)));
    ink.push_back(Shape::Rect(o + vec2(-1.2f, -220), o + vec2(1.2f, 220)));
    // Range marks: a tick every 30 pixels, longer every other one.
    for (int i = 1; i <= 6; ++i) {
        const float d = static_cast<float>(i) * 30;
        const float h = i % 2 == 0 ? 12.0f : 7.0f;
        ink.push_back(Shape::Rect(o + vec2(d - 1.2f, -h), o + vec2(d + 1.2f, h)));
        ink.push_back(Shape::Rect(o + vec2(-d - 1.2f, -h), o + vec2(-d + 1.2f, h)));
        ink.push_back(Shape::Rect(o + vec2(-h, -d - 1.2f), o + vec2(h, -d + 1.2f)));
        ink.push_back(Shape::Rect(o + vec2(-h * 0.6f, d - 1.2f), o + vec2(h * 0.6f, d + 1.2f)));
    }
    // Hold-over chevrons for distance below the centre.
    for (int i = 1; i <= 3; ++i) {
        const float y = 60.0f + static_cast<float>(i) * 40;
        const float w = 34.0f - static_cast<float>(i) * 6;
        ink.push_back(Shape::Capsule(o + vec2(-w, y - 6), o + vec2(0, y), 1.6f) | Shape::Capsule(o + vec2(w, y - 6), o + vec2(0, y), 1.6f));
    }
    const Shape reticle = Shape::Union(std::move(ink)).Baked(6);
    c.Fill(reticle.Grown(2), Rgba(1, 1, 1, 0.22f));
    c.Fill(reticle, Rgba::Hex(0x06080C, 0.92f));
    c.Fill(Shape::Circle(o, 90).Outline(2), Rgba::Hex(0x06080C, 0.5f));
    c.FillSoft(Shape::Circle(o, 5), Rgba::Hex(0xFF3030), 6, 0.6f, Blend::Add);
    c.Fill(Shape::Circle(o, 3.5f).Grown(1.5f), Rgba::Hex(0x06080C));
    c.Fill(Shape::Circle(o, 3.5f), Rgba::Hex(0xFF3B3B));
}

// The closed scope's aim mark: four short bars round a dot.
void SmallCrosshair(Canvas& c) {
    const vec2 o(64, 64);
    const Shape bars = Shape::Capsule(o + vec2(-40, 0), o + vec2(-14, 0), 4) | Shape::Capsule(o + vec2(14, 0), o + vec2(40, 0), 4) |
                       Shape::Capsule(o + vec2(0, -40), o + vec2(0, -14), 4) | Shape::Capsule(o + vec2(0, 14), o + vec2(0, 40), 4);
    const Shape ring = Shape::Circle(o, 24).Outline(3);
    const Shape dot = Shape::Circle(o, 4);
    const Shape all = bars | ring | dot;
    c.Shadow(all.Grown(3), {0, 2}, 2, Rgba(0, 0, 0, 0.35f));
    c.Fill(all.Grown(2.5f), kInk.WithAlpha(0.9f));
    c.Fill(bars | ring, kWhite);
    c.Fill(dot, Rgba::Hex(0xFF3B3B));
}

// Where lifting the finger cancels the shot: a red × in a ring.
void CancelZone(Canvas& c) {
    const vec2 o(128, 128);
    const Rgba red = Rgba::Hex(0xFF3B3B);
    const Shape disc = Shape::Circle(o, 100);
    c.Fill(disc, Rgba(0, 0, 0, 0.35f));
    const Shape ring = disc.Outline(14);
    const Shape cross = Shape::Capsule(o + vec2(-42, -42), o + vec2(42, 42), 11) | Shape::Capsule(o + vec2(42, -42), o + vec2(-42, 42), 11);
    Brush brush(c);
    c.Fill((ring | cross).Grown(4), Rgba::Hex(0x1A0508, 0.85f));
    brush.Body(ring, red, 0.25f);
    brush.Body(cross, red, 0.25f);
    brush.Bevel(ring | cross, 3);
}

}  // namespace

void ScopeArt::AddTo(SpriteSet& set) {
    set.Add("Sprites/Scope/Overlay", 1080, 1920, Overlay);
    set.Add("Sprites/Scope/Crosshair", 1024, 1024, Crosshair);
    set.Add("Sprites/Scope/SmallCrosshair", 128, 128, SmallCrosshair);
    set.Add("Sprites/Scope/CancelZone", 256, 256, CancelZone);
}

}  // namespace art
