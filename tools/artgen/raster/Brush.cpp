/*
 * Each effect derives a new shape from the caller's by growing, shifting, subtracting or
 * intersecting it, then hands it to the canvas as one or two fills. Sticker stacks the effects
 * back to front, each painting over the one before, so its call order is the layering of the
 * picture. The brush keeps only a reference, so the canvas must outlive it.
 */
#include "raster/Brush.h"

#include <algorithm>

namespace art {

void Brush::DropShadow(const Shape& shape, float drop, float blur, float alpha) {
    canvas_.Shadow(shape, {0, drop}, blur, Rgba(0, 0, 0, alpha));
}

void Brush::Outline(const Shape& shape, float width, Rgba color) {
    if (width > 0) {
        // Fills the whole grown silhouette, not a ring, so the body has to be painted afterwards.
        canvas_.Fill(shape.Grown(width), color);
    }
}

void Brush::Body(const Shape& shape, Rgba base, float shade) {
    const Box& box = shape.Bounds();
    // For bounds from y 100 to 200, the plain base colour falls at y 145.
    canvas_.Fill(shape, Paint::Linear({0, box.min.y}, {0, box.max.y},
                                      {{0, base.Lighter(shade * 0.9f)}, {0.45f, base}, {1, base.Darker(shade)}}));
}

void Brush::Bevel(const Shape& shape, float size, float light, float dark) {
    if (size <= 0) {
        return;
    }
    // Subtracting a copy moved down leaves a strip along the upper edges: with size 3, a rectangle
    // starting at y 10 is lit from 10 to 13.
    canvas_.FillSoft(shape - shape.Translated({0, size}), Rgba(1, 1, 1, 1), 0.6f, light);
    canvas_.FillSoft(shape - shape.Translated({0, -size}), Rgba(0, 0, 0, 1), 0.6f, dark);
}

void Brush::Gloss(const Shape& shape, float strength) {
    if (strength <= 0) {
        return;
    }
    const Box& box = shape.Bounds();
    const float h = box.Size().y;
    // A 100×40 shape gets an inset of 40 * 0.08 = 3.2 pixels.
    const float inset = std::clamp(std::min(box.Size().x, h) * 0.08f, 1.5f, 6.0f);
    const Shape upper = shape.Grown(-inset) & Shape::Rect(box.min, {box.max.x, box.min.y + h * 0.48f});
    canvas_.Fill(upper, Paint::Vertical(box.min.y, box.min.y + h * 0.48f, Rgba(1, 1, 1, strength),
                                        Rgba(1, 1, 1, strength * 0.15f)));
}

void Brush::Glow(const Shape& shape, Rgba color, float radius, float strength) {
    canvas_.FillSoft(shape.Grown(radius * 0.35f), color, radius, strength * color.a, Blend::Add);
}

void Brush::Sticker(const Shape& shape, Rgba base, const Style& style) {
    if (style.shadow > 0) {
        // The shadow is cast from the outlined silhouette, otherwise the outline would hide part
        // of it.
        DropShadow(shape.Grown(style.outline), style.shadow, style.shadow * 0.9f + 1.0f);
    }
    Outline(shape, style.outline, style.outlineColor);
    Body(shape, base, style.shade);
    Bevel(shape, style.bevel);
    Gloss(shape, style.gloss);
}

}  // namespace art
