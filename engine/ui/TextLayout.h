#pragma once
// Breaks UTF-8 text into lines and measures them with the real font metrics of DejaVu Sans
// (SDL2_ttf), also headless: no window or video device is needed. Both the Text widget's
// preferred sizes and the renderer use this one layout, so what is measured is what is drawn.
// Everything here is in pixels of the font size asked for; fonts are opened once per style and
// size and kept. When the fonts or SDL2_ttf are missing, measuring falls back to fixed
// per-character estimates, so layouts still work (and the renderer just draws no glyphs).
//
// Wrapping breaks between words (a run of spaces ends a word) and around CJK characters; a word
// wider than the line is broken between characters. Hard line breaks are "\n". Invalid UTF-8
// bytes read as U+FFFD.
#include <string>
#include <string_view>
#include <vector>

struct _TTF_Font;

namespace engine {

enum class FontStyle { Normal, Bold };

class TextLayout {
public:
    // One laid-out line: its text (trailing spaces at a wrap removed) and its width in pixels.
    struct Line {
        std::string text;
        float width = 0.0f;
    };
    // A whole laid-out text.
    struct Result {
        std::vector<Line> lines;
        float width = 0.0f;        // the widest line
        float height = 0.0f;       // first line's height plus one advance per further line
        float lineHeight = 0.0f;   // the font's line height
        float lineAdvance = 0.0f;  // distance between baselines (line height × spacing)
        float ascent = 0.0f;       // baseline below a line's top
        int pixelSize = 0;
        FontStyle style = FontStyle::Normal;
    };

    // The font file of a style (DejaVu Sans or DejaVu Sans Bold).
    static const char* FontPath(FontStyle style);
    // Whether the real fonts are in use (false: estimates).
    static bool Available();
    // The font of a style at a pixel size, opened on first use; null when unavailable.
    static _TTF_Font* Font(FontStyle style, int pixelSize);
    // The font's line height (baseline to baseline at spacing 1) in pixels.
    static float LineHeight(FontStyle style, int pixelSize);
    // The font's height above the baseline in pixels.
    static float Ascent(FontStyle style, int pixelSize);
    // The width in pixels of one line of text as drawn.
    static float MeasureWidth(std::string_view utf8, FontStyle style, int pixelSize);
    // Lays text out in lines no wider than maxWidth pixels; maxWidth <= 0 breaks only at "\n".
    static Result Layout(const std::string& utf8, FontStyle style, int pixelSize, float lineSpacing, float maxWidth);
    // The text with every invalid UTF-8 sequence replaced by U+FFFD.
    static std::string Sanitize(std::string_view utf8);
    // Closes every cached font (program end, tests).
    static void ClearCache();
};

}  // namespace engine
