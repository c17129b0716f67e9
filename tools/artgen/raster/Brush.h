#pragma once
// The house style on top of the canvas: the drop shadows, dark outlines, top-lit gradient
// bodies, bevels, gloss and glows that make every picture of the game read as one set of bold,
// chunky mobile-game art.
#include "raster/Canvas.h"

namespace art {

class Brush {
public:
    // How a sticker (an outlined, shaded, glossy shape) is drawn.
    struct Style {
        float outline = 5.0f;                    // dark edge width in pixels, 0 for none
        Rgba outlineColor = Rgba::Hex(0x1A1F2B); // ink of the edge
        float shadow = 4.0f;                     // shadow drop in pixels, 0 for none
        float bevel = 3.0f;                      // rim light / shade width
        float gloss = 0.28f;                     // white reflection strength, 0 for none
        float shade = 0.28f;                     // top-to-bottom darkening of the body
    };

    // A brush drawing on a canvas.
    explicit Brush(Canvas& canvas) : canvas_(canvas) {}

    // The canvas drawn on.
    Canvas& Target() { return canvas_; }
    // A soft shadow dropped below a shape.
    void DropShadow(const Shape& shape, float drop, float blur, float alpha = 0.35f);
    // A band of `width` pixels just outside the shape.
    void Outline(const Shape& shape, float width, Rgba color);
    // The shape filled with a top-lit vertical gradient around `base`.
    void Body(const Shape& shape, Rgba base, float shade = 0.28f);
    // Light along the upper edges and shade along the lower edges, inside the shape.
    void Bevel(const Shape& shape, float size, float light = 0.45f, float dark = 0.28f);
    // A soft white reflection over the upper part of the shape.
    void Gloss(const Shape& shape, float strength = 0.28f);
    // Light glowing around (and over) a shape, added to what is there.
    void Glow(const Shape& shape, Rgba color, float radius, float strength = 1.0f);
    // Shadow, outline, body, bevel and gloss in one go.
    void Sticker(const Shape& shape, Rgba base, const Style& style);
    // A sticker in the default style.
    void Sticker(const Shape& shape, Rgba base) { Sticker(shape, base, Style{}); }

private:
    Canvas& canvas_;
};

}  // namespace art
