#pragma once
// A UI text: UTF-8 content drawn in the object's rectangle with a font size, colour, style,
// alignment, line spacing and wrapping. Font sizes are in canvas reference units; drawn at a
// canvas scale s, the font's pixel size is round(fontSize × s). Layout(s) gives the lines the
// renderer draws; the preferred sizes (from the font's real metrics, also headless) let
// layouts fit boxes to their text.
#include <string>

#include "engine/ui/Graphic.h"
#include "engine/ui/TextLayout.h"

namespace engine {

enum class TextAnchor { UpperLeft, UpperCenter, UpperRight, MiddleLeft, MiddleCenter, MiddleRight, LowerLeft, LowerCenter, LowerRight };
// Wrap breaks lines at the rectangle's width; Overflow lets them run on.
enum class HorizontalWrapMode { Wrap, Overflow };
// Truncate drops the lines below the rectangle (the first line always shows); Overflow draws them.
enum class VerticalWrapMode { Truncate, Overflow };

bool EnumFromName(const std::string& name, TextAnchor& out);
bool EnumFromName(const std::string& name, FontStyle& out);
bool EnumFromName(const std::string& name, HorizontalWrapMode& out);
bool EnumFromName(const std::string& name, VerticalWrapMode& out);

class Text : public Graphic {
public:
    // Dark grey, not a ray-cast target.
    Text() : Graphic(Color{0.1f, 0.1f, 0.1f, 1.0f}, false) {}
    // "Text".
    const char* TypeName() const override { return "Text"; }

    // The content, UTF-8 ("\n" breaks a line).
    const std::string& GetText() const { return text_; }
    void SetText(const std::string& text) { text_ = text; }
    // The font size in reference units.
    int FontSize() const { return fontSize_; }
    // Sizes below 1 count as 1.
    void SetFontSize(int size) { fontSize_ = size < 1 ? 1 : size; }
    // Where the block of lines sits in the rectangle, and how each line aligns.
    TextAnchor Alignment() const { return alignment_; }
    void SetAlignment(TextAnchor alignment) { alignment_ = alignment; }
    // DejaVu Sans or DejaVu Sans Bold.
    FontStyle Style() const { return style_; }
    void SetStyle(FontStyle style) { style_ = style; }
    // Distance between lines as a multiple of the font's line height.
    float LineSpacing() const { return lineSpacing_; }
    void SetLineSpacing(float spacing) { lineSpacing_ = spacing; }
    // Wrapping at the rectangle's width.
    HorizontalWrapMode HorizontalOverflow() const { return horizontal_; }
    void SetHorizontalOverflow(HorizontalWrapMode mode) { horizontal_ = mode; }
    // Truncation at the rectangle's height.
    VerticalWrapMode VerticalOverflow() const { return vertical_; }
    void SetVerticalOverflow(VerticalWrapMode mode) { vertical_ = mode; }

    // Best fit: the font shrinks (down to minSize) until the text fits its rectangle, so a
    // counter that grows never spills out of its box.
    bool BestFit() const { return bestFit_; }
    void SetBestFit(bool on) { bestFit_ = on; }
    int MinSize() const { return minSize_; }
    void SetMinSize(int size) { minSize_ = size < 1 ? 1 : size; }

    // The font's pixel size at a canvas scale.
    int PixelSize(float scale) const;
    // The scale of the canvas above (1 when there is none).
    float CanvasScale() const;
    // The lines as drawn at a canvas scale, in pixels: wrapped at the rectangle's width and
    // truncated to its height as the wrap modes say. Valid until the next call.
    const TextLayout::Result& Layout(float scale) const;
    // The width of the longest line without wrapping, in reference units.
    float PreferredWidth() const;
    // The height of all lines wrapped at the rectangle's width, in reference units.
    float PreferredHeight() const;

private:
    // One remembered layout and what it was made from.
    struct Cached {
        std::string text;
        int pixelSize = -1;
        FontStyle style = FontStyle::Normal;
        float lineSpacing = 0.0f;
        float maxWidth = 0.0f;
        float maxHeight = 0.0f;
        TextLayout::Result result;
    };
    // The layout for these inputs, from the cache when they did not change.
    // pixelSize 0 takes the font size at the scale.
    const TextLayout::Result& LayoutInto(Cached& cache, float scale, bool wrap, bool truncate, int pixelSize = 0) const;
    // The largest pixel size from the font size down to minSize whose layout fits the box.
    int FittedPixelSize(float scale) const;

    std::string text_;
    int fontSize_ = 36;
    TextAnchor alignment_ = TextAnchor::MiddleCenter;
    FontStyle style_ = FontStyle::Normal;
    float lineSpacing_ = 1.0f;
    HorizontalWrapMode horizontal_ = HorizontalWrapMode::Wrap;
    VerticalWrapMode vertical_ = VerticalWrapMode::Overflow;
    bool bestFit_ = false;
    int minSize_ = 10;
    mutable Cached drawn_;
    mutable Cached fitting_;
    // The last best-fit answer and what it was made from.
    struct FitMemo {
        std::string text;
        float scale = 0.0f;
        float width = -1.0f;
        float height = -1.0f;
        int fontSize = 0;
        int minSize = 0;
        FontStyle style = FontStyle::Normal;
        float lineSpacing = 0.0f;
        bool wrap = false;
        int result = 0;
    };
    mutable FitMemo fit_;
    mutable Cached wrapped_;
    mutable Cached unwrapped_;
};

}  // namespace engine
