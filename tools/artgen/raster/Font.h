#pragma once
// A TrueType font turned into shapes: each glyph's outline (lines and curves, flattened) becomes
// a filled path, so drawn text takes outlines, shadows and gradients like any other shape. Only
// printable ASCII is laid out; other characters are skipped. A font that fails to load draws
// nothing.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <glm/vec2.hpp>

#include "raster/Shape.h"

namespace art {

class Font {
public:
    // Loads a font file.
    explicit Font(const std::string& file);
    ~Font();
    Font(const Font&) = delete;
    Font& operator=(const Font&) = delete;

    // True when the file was read and parsed.
    bool Loaded() const;
    // A line of text `size` pixels tall (ascent to descent), its baseline at y = 0 from x = 0;
    // `tracking` adds pixels between letters, `squeeze` narrows the letters (1 = as designed).
    Shape Line(std::string_view text, float size, float tracking = 0.0f, float squeeze = 1.0f) const;
    // A line of text whose ink box is centred on `centre`.
    Shape Centred(std::string_view text, glm::vec2 centre, float size, float tracking = 0.0f,
                  float squeeze = 1.0f) const;
    // A line of text scaled so its ink box fits `box` (centred, never larger than `size`).
    Shape Fitted(std::string_view text, const Box& box, float size, float tracking = 0.0f,
                 float squeeze = 1.0f) const;

    // DejaVu Sans Bold from the system fonts, loaded once (thread-safe).
    static const Font& Bold();

private:
    struct Glyphs;
    std::unique_ptr<Glyphs> glyphs_;
};

}  // namespace art
