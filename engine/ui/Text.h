#pragma once
// A UI text: UTF-8 content drawn in the object's rectangle with a font size, colour, style,
// alignment and wrapping. Its preferred size (from the font's real metrics, also headless)
// lets layouts fit boxes to their text.
#include <string>

#include "engine/core/Color.h"
#include "engine/scene/Component.h"

namespace engine {

enum class TextAnchor { UpperLeft, UpperCenter, UpperRight, MiddleLeft, MiddleCenter, MiddleRight, LowerLeft, LowerCenter, LowerRight };
enum class FontStyle { Normal, Bold };
enum class HorizontalWrapMode { Wrap, Overflow };
enum class VerticalWrapMode { Truncate, Overflow };

bool EnumFromName(const std::string& name, TextAnchor& out);
bool EnumFromName(const std::string& name, FontStyle& out);
bool EnumFromName(const std::string& name, HorizontalWrapMode& out);
bool EnumFromName(const std::string& name, VerticalWrapMode& out);

class Text : public Component {
public:
    const char* TypeName() const override { return "Text"; }

    const std::string& GetText() const { return text_; }
    void SetText(const std::string& text) { text_ = text; }
    int FontSize() const { return fontSize_; }
    void SetFontSize(int size) { fontSize_ = size; }
    Color GetColor() const { return color_; }
    void SetColor(const Color& color) { color_ = color; }
    TextAnchor Alignment() const { return alignment_; }
    void SetAlignment(TextAnchor alignment) { alignment_ = alignment; }
    FontStyle Style() const { return style_; }
    void SetStyle(FontStyle style) { style_ = style; }
    float LineSpacing() const { return lineSpacing_; }
    void SetLineSpacing(float spacing) { lineSpacing_ = spacing; }
    HorizontalWrapMode HorizontalOverflow() const { return horizontal_; }
    void SetHorizontalOverflow(HorizontalWrapMode mode) { horizontal_ = mode; }
    VerticalWrapMode VerticalOverflow() const { return vertical_; }
    void SetVerticalOverflow(VerticalWrapMode mode) { vertical_ = mode; }
    bool RaycastTarget() const { return raycastTarget_; }
    void SetRaycastTarget(bool on) { raycastTarget_ = on; }

private:
    std::string text_;
    int fontSize_ = 36;
    Color color_{0.1f, 0.1f, 0.1f, 1.0f};
    TextAnchor alignment_ = TextAnchor::MiddleCenter;
    FontStyle style_ = FontStyle::Normal;
    float lineSpacing_ = 1.0f;
    HorizontalWrapMode horizontal_ = HorizontalWrapMode::Wrap;
    VerticalWrapMode vertical_ = VerticalWrapMode::Overflow;
    bool raycastTarget_ = false;
};

}  // namespace engine
