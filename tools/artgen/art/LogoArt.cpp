/*
 * Paints the 512×512 logo in layers and registers the painter under one sprite name. Logo fixes
 * the centre and calls the parts from back to front: reticle, spark, anvil, lettering. They share
 * one canvas on which y grows downwards, so a later part covers an earlier one and the order of
 * calls matters. Outlines come from filling a grown copy of a shape in ink before the shape
 * itself.
 */
#include "art/LogoArt.h"

#include <cmath>

#include "art/Palette.h"
#include "raster/Brush.h"
#include "raster/Dice.h"
#include "raster/Font.h"

namespace art {
namespace {

using namespace palette;
using glm::vec2;

constexpr float kPi = 3.14159265f;

// The anvil: a flat face with a horn to the left, a waist and a wide foot.
Shape Anvil(vec2 at, float w) {
    // The points are laid out for a width of 220; w = 250 gives u of about 1.14, which scales the
    // Grown margins too.
    const float u = w / 220.0f;
    const auto p = [&](float x, float y) { return at + vec2(x, y) * u; };
    const Shape face = Shape::Polygon({p(-70, -40), p(100, -40), p(100, -10), p(50, -8), p(40, 6), p(-40, 6),
                                       p(-52, -10), p(-80, -16), p(-112, -30), p(-80, -40)})
                           .Grown(2 * u);
    const Shape waist = Shape::Polygon({p(-30, 4), p(34, 4), p(24, 34), p(-22, 34)});
    const Shape foot = Shape::Polygon({p(-56, 34), p(60, 34), p(74, 58), p(-70, 58)}).Grown(3 * u);
    return face | waist | foot;
}

void Emblem(Canvas& c, vec2 o, float r) {
    Brush brush(c);
    const Shape ring = Shape::Circle(o, r);
    // Four posts through the ring, like a reticle's notches.
    Shape posts;
    // Each pass turns the top post by a quarter turn about o. For r = 170 it spans radius 144 to
    // 188, and the 7 px outline then ends at y = 1, so a larger r would be cut off.
    for (int i = 0; i < 4; ++i) {
        const float a = static_cast<float>(i) * kPi / 2;
        posts = posts | Shape::Rect(o + vec2(-11, -r - 18), o + vec2(11, -r + 26), 5).Rotated(a, o);
    }
    const Shape disc = ring.Grown(-20);
    brush.DropShadow((ring | posts).Grown(7), 8, 8, 0.45f);
    c.Fill((ring | posts).Grown(7), kInk);
    c.Fill(ring, Paint::Linear(o - r, o + r, {{0, Rgba::Hex(0xFFC15A)}, {0.5f, kOrange}, {1, Rgba::Hex(0xC8500E)}}));
    // Subtracting a copy moved 4 px down leaves just a thin crescent on the upper edge.
    c.Fill(ring - ring.Translated({0, 4}), Rgba(1, 1, 1, 0.5f));
    c.Fill(disc.Grown(4), kInk);
    c.Fill(disc, Paint::Radial(o + vec2(0, -30), {r, r}, {{0, Rgba::Hex(0x3A4A6A)}, {0.7f, Rgba::Hex(0x1E2740)}, {1, Rgba::Hex(0x141A2E)}}));
    // Reticle lines with range ticks.
    const Rgba line = Rgba::Hex(0xBFD4F0, 0.75f);
    const float inner = r - 24;
    // There is no lower arm, because the anvil is painted there later.
    c.Fill(Shape::Rect(o + vec2(-inner, -1.8f), o + vec2(-34, 1.8f)) | Shape::Rect(o + vec2(34, -1.8f), o + vec2(inner, 1.8f)) |
               Shape::Rect(o + vec2(-1.8f, -inner), o + vec2(1.8f, -34)),
           line);
    // Ticks fall at 56, 78, 100 and 122 from the centre, the even ones longer.
    for (int i = 1; i <= 4; ++i) {
        const float d = 34 + static_cast<float>(i) * 22;
        const float h = i % 2 == 0 ? 9.0f : 5.0f;
        c.Fill(Shape::Rect(o + vec2(-d - 1.5f, -h), o + vec2(-d + 1.5f, h)) | Shape::Rect(o + vec2(d - 1.5f, -h), o + vec2(d + 1.5f, h)) |
                   Shape::Rect(o + vec2(-h, -d - 1.5f), o + vec2(h, -d + 1.5f)),
               line);
    }
    c.Fill(Shape::Circle(o, 60).Outline(3) - Shape::Rect(o + vec2(-80, 20), o + vec2(80, 90)), line.Faded(0.8f));
    for (int i = 0; i < 4; ++i) {
        const float a = static_cast<float>(i) * kPi / 2;
        // Must match the rectangle in the first loop. The disc, 150 in radius, has covered the
        // inner 6 px of each post, so the posts are painted again on top.
        const Shape post = Shape::Rect(o + vec2(-11, -r - 18), o + vec2(11, -r + 26), 5).Rotated(a, o);
        brush.Body(post, Rgba::Hex(0xE8EDF4), 0.3f);
    }
}

void Spark(Canvas& c, vec2 o) {
    Brush brush(c);
    c.FillSoft(Shape::Circle(o, 60), Rgba::Hex(0xFFB02A, 0.55f), 50, 1.0f, Blend::Add);
    Dice dice(7);
    for (int i = 0; i < 14; ++i) {
        // Runs from -pi to 0, the upper half. Steps are about 0.24 rad and the jitter at most 0.08
        // either way, so streaks keep their order.
        const float a = -kPi + static_cast<float>(i) / 13.0f * kPi + dice.Range(-0.08f, 0.08f);
        const vec2 d(std::cos(a), std::sin(a));
        const float from = dice.Range(40, 60), to = from + dice.Range(30, 70);
        const Shape streak = Shape::TaperedCapsule(o + d * from, o + d * to, 4.5f, 1.5f);
        c.Fill(streak.Grown(2.5f), kInk.WithAlpha(0.8f));
        c.Fill(streak, Paint::Linear(o + d * from, o + d * to, {{0, Rgba::Hex(0xFFF6C8)}, {1, Rgba::Hex(0xFFB02A)}}));
    }
    const Shape star = Shape::Star(o, 54, 16, 8, -kPi / 2).Grown(2);
    c.Fill(star.Grown(4), kInk);
    c.Fill(star, Paint::Radial(o, {54, 54}, {{0, Rgba::Hex(0xFFFFFF)}, {0.35f, Rgba::Hex(0xFFF0A0)}, {1, Rgba::Hex(0xFF9A1F)}}));
    c.FillSoft(Shape::Circle(o, 14), Rgba(1, 1, 1, 1), 8, 0.9f, Blend::Add);
}

void Title(Canvas& c) {
    const Font& font = Font::Bold();
    const Box box{{22, 386}, {490, 478}};
    const Shape word = font.Fitted("SCOPEFORGE", box, 120, -2, 0.82f).Baked(24);
    if (word.Empty()) {
        return;
    }
    // SCOPE and FORGE in two colours: the word splits halfway (both halves have five letters).
    const float split = word.Bounds().Centre().x;
    Brush brush(c);
    brush.DropShadow(word.Grown(10), 7, 6, 0.5f);
    c.Fill(word.Grown(10), kInk);
    c.Fill(word.Grown(5), Rgba::Hex(0x2B3547));
    // Both halves are cut by the same rectangle, so no part of the word is lost or painted twice.
    const Shape left = word & Shape::Rect({0, 0}, {split, 512});
    const Shape right = word - Shape::Rect({0, 0}, {split, 512});
    const Box& b = word.Bounds();
    c.Fill(left, Paint::Vertical(b.min.y, b.max.y, Rgba::Hex(0xFFFFFF), Rgba::Hex(0xB8C8E0)));
    c.Fill(right, Paint::Vertical(b.min.y, b.max.y, Rgba::Hex(0xFFD84A), Rgba::Hex(0xFF7A1A)));
    c.Fill(word - word.Translated({0, 4}), Rgba(1, 1, 1, 0.6f));
    c.Fill(word - word.Translated({0, -4}), Rgba(0, 0, 0, 0.18f));
}

void Logo(Canvas& c) {
    const vec2 o(256, 196);
    Emblem(c, o, 170);
    Spark(c, o + vec2(0, -24));
    Brush brush(c);
    const Shape anvil = Anvil(o + vec2(6, 78), 250);
    brush.DropShadow(anvil.Grown(6), 6, 6, 0.5f);
    c.Fill(anvil.Grown(6), kInk);
    brush.Body(anvil, Rgba::Hex(0x9AA6B8), 0.4f);
    brush.Bevel(anvil, 4, 0.6f, 0.3f);
    // Clipping to the anvil keeps this shine on the face and off the background.
    c.Fill(Shape::Rect(o + vec2(-66, 38), o + vec2(110, 44)) & anvil, Rgba(1, 1, 1, 0.5f));
    c.Fill(Shape::Rect(o + vec2(-60, 124), o + vec2(70, 132)) & anvil, Rgba(0, 0, 0, 0.25f));
    Title(c);
}

}  // namespace

void LogoArt::AddTo(SpriteSet& set) { set.Add("Sprites/Logo", 512, 512, Logo); }

}  // namespace art
