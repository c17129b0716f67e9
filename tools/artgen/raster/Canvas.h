#pragma once
// An RGBA picture being drawn: a grid of premultiplied float pixels that shapes are filled
// into with anti-aliased edges (coverage from the signed distance at each pixel centre), with
// soft edges for shadows and glows, several blend modes, scaled copies of other canvases, and
// PNG output through stb_image_write. Drawing is deterministic: the same calls give the same
// bytes.
#include <filesystem>
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include "raster/Paint.h"
#include "raster/Rgba.h"
#include "raster/Shape.h"

namespace art {

enum class Blend {
    Normal,  // paint over
    Add,     // add light (glows, sparks)
    Erase,   // cut out what is already drawn
    Atop,    // paint over, only where something is already drawn (keeps alpha)
};

class Canvas {
public:
    // A transparent canvas.
    Canvas(int width, int height);

    // Size in pixels.
    int Width() const { return width_; }
    int Height() const { return height_; }
    // The canvas as a shape-sized box.
    Box Frame() const { return {{0, 0}, {static_cast<float>(width_), static_cast<float>(height_)}}; }

    // Fills a shape; edges get partial coverage.
    void Fill(const Shape& shape, const Paint& paint, float opacity = 1.0f, Blend blend = Blend::Normal);
    // Fills a shape with an edge that fades over `feather` pixels on each side of it.
    void FillSoft(const Shape& shape, const Paint& paint, float feather, float opacity = 1.0f,
                  Blend blend = Blend::Normal);
    // A soft shadow of a shape, moved by `offset`.
    void Shadow(const Shape& shape, glm::vec2 offset, float blur, Rgba color);
    // Sets every pixel.
    void Clear(Rgba color);
    // Paints another canvas with its top-left corner at `at`, scaled (bilinear), over this one.
    void Draw(const Canvas& source, glm::vec2 at, float scale = 1.0f, float opacity = 1.0f);
    // Paints the `from` rectangle of another canvas stretched onto the `to` rectangle.
    void DrawRegion(const Canvas& source, const Box& from, const Box& to, float opacity = 1.0f);

    // The straight-alpha colour of a pixel (transparent outside the canvas).
    Rgba Pixel(int x, int y) const;
    // Writes the canvas as an 8-bit RGBA PNG (through a temporary file, then renamed, so a
    // reader never sees half a file). Returns false when it cannot be written.
    bool SavePng(const std::filesystem::path& file) const;
    // The canvas as 8-bit straight RGBA rows, top row first; fully transparent pixels take the
    // colour of their neighbours so filtering at sprite edges does not darken them.
    std::vector<unsigned char> ToBytes() const;

private:
    void Cover(const Shape& shape, const Paint& paint, float feather, float opacity, Blend blend);

    int width_;
    int height_;
    std::vector<glm::vec4> pixels_;  // premultiplied
};

}  // namespace art
