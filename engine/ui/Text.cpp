/*
 * Measures a text component and breaks it into lines for drawing and for size queries. Box and
 * font sizes are scaled from canvas units to pixels, TextLayout does the pixel work, and the
 * preferred sizes are divided back by the scale. Drawing, best-fit trials and the two preferred
 * sizes each have a one-entry cache, so alternating between them evicts nothing. The setters clear
 * no cache: lookups compare the inputs instead, so a new field that affects layout must join those
 * comparisons.
 */
#include "engine/ui/Text.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace engine {

int Text::PixelSize(float scale) const {
    // A scale that is not finite counts as 1. The cap comes before the cast because converting an
    // oversized float to int is undefined. Size 36 at scale 1.5 gives 54.
    const float pixels = std::round(static_cast<float>(fontSize_) * (std::isfinite(scale) ? scale : 1.0f));
    return pixels < 1.0f ? 1 : static_cast<int>(std::min(pixels, 4096.0f));
}

float Text::CanvasScale() const {
    const Canvas* canvas = Canvas::Of(GetGameObject());
    const float scale = canvas ? canvas->ScaleFactor() : 1.0f;
    // Zero, negative and NaN scales become 1, since the preferred sizes divide by this value.
    return scale > 0.0f ? scale : 1.0f;
}

const TextLayout::Result& Text::LayoutInto(Cached& cache, float scale, bool wrap, bool truncate, int pixelSizeIn) const {
    RectTransform* rect = GetRectTransform();
    const UIRect box = rect ? rect->Rect() : UIRect{};
    const float maxWidth = wrap ? box.width * scale : 0.0f;
    const float maxHeight = truncate ? box.height * scale : 0.0f;
    const int pixelSize = pixelSizeIn > 0 ? pixelSizeIn : PixelSize(scale);
    // The scale itself is not compared, because it acts only through the pixel size and the
    // limits. A limit that is off is 0, so resizing the box then forces no new layout.
    if (cache.pixelSize == pixelSize && cache.style == style_ && cache.lineSpacing == lineSpacing_ &&
        cache.maxWidth == maxWidth && cache.maxHeight == maxHeight && cache.text == text_) {
        return cache.result;
    }
    cache.text = text_;
    cache.pixelSize = pixelSize;
    cache.style = style_;
    cache.lineSpacing = lineSpacing_;
    cache.maxWidth = maxWidth;
    cache.maxHeight = maxHeight;
    cache.result = TextLayout::Layout(text_, style_, pixelSize, lineSpacing_, maxWidth);
    TextLayout::Result& r = cache.result;
    if (truncate && r.lines.size() > 1) {
        // Keep the lines whose bottom is inside the box; the first always shows.
        size_t keep = 1;
        // The bottom of line keep + 1 is one line height plus keep advances. With both at 40 and a
        // limit of 100, the second line ends at 80 and stays, the third at 120 and goes.
        while (keep < r.lines.size() && r.lineHeight + r.lineAdvance * static_cast<float>(keep) <= maxHeight + 0.01f) {
            ++keep;
        }
        r.lines.resize(keep);
        // The widest line may be among those dropped.
        r.width = 0.0f;
        for (const auto& line : r.lines) {
            r.width = std::max(r.width, line.width);
        }
        r.height = r.lineHeight + r.lineAdvance * static_cast<float>(keep - 1);
    }
    return r;
}

int Text::FittedPixelSize(float scale) const {
    const int largest = PixelSize(scale);
    RectTransform* rect = GetRectTransform();
    if (rect == nullptr) {
        return largest;
    }
    const UIRect box = rect->Rect();
    const float width = box.width * scale + 0.5f;
    const float height = box.height * scale + 0.5f;
    const bool wrap = horizontal_ == HorizontalWrapMode::Wrap;
    if (fit_.text == text_ && fit_.scale == scale && fit_.width == width && fit_.height == height &&
        fit_.fontSize == fontSize_ && fit_.minSize == minSize_ && fit_.style == style_ &&
        fit_.lineSpacing == lineSpacing_ && fit_.wrap == wrap) {
        return fit_.result;
    }
    // Stored with largest as the answer, which already holds for the early return below; the
    // search overwrites it.
    fit_ = FitMemo{text_, scale, width, height, fontSize_, minSize_, style_, lineSpacing_, wrap, largest};
    // A minimum above the font size is pulled down to it, so best fit never enlarges.
    const int smallest = std::min(largest, std::max(1, static_cast<int>(std::round(static_cast<float>(minSize_) * scale))));
    auto fits = [&](int size) {
        // Truncation is off here, or dropped lines would make a size that is too tall seem to fit.
        const TextLayout::Result& r = LayoutInto(fitting_, scale, wrap, false, size);
        return r.width <= width && r.height <= height;
    };
    if (fits(largest)) {
        return largest;
    }
    // Sizes that fit form a prefix from the smallest up: find its end by bisection.
    int lo = smallest;
    int hi = largest;
    if (fits(lo)) {
        // Throughout, lo fits and hi does not, so lo is the answer once they are adjacent. From 10
        // and 36 the first trial is 23. When even the smallest size is too big, it is returned
        // anyway.
        while (hi - lo > 1) {
            const int mid = lo + (hi - lo) / 2;
            (fits(mid) ? lo : hi) = mid;
        }
    }
    fit_.result = lo;
    return lo;
}

const TextLayout::Result& Text::Layout(float scale) const {
    const int size = bestFit_ ? FittedPixelSize(scale) : 0;
    return LayoutInto(drawn_, scale, horizontal_ == HorizontalWrapMode::Wrap, vertical_ == VerticalWrapMode::Truncate, size);
}

float Text::PreferredWidth() const {
    const float scale = CanvasScale();
    // Uses the full font size even with best fit on, as no size is passed.
    return LayoutInto(unwrapped_, scale, false, false).width / scale;
}

float Text::PreferredHeight() const {
    const float scale = CanvasScale();
    return LayoutInto(wrapped_, scale, horizontal_ == HorizontalWrapMode::Wrap, false).height / scale;
}

}  // namespace engine

#include "engine/scene/ComponentRegistry.h"

namespace engine {

namespace {
template <typename E, size_t N>
bool Lookup(const std::string& name, const std::pair<const char*, E> (&names)[N], E& out) {
    // Names match exactly, case included; on failure out keeps its old value.
    for (const auto& [n, v] : names) {
        if (name == n) {
            out = v;
            return true;
        }
    }
    return false;
}
}  // namespace

bool EnumFromName(const std::string& name, TextAnchor& out) {
    static const std::pair<const char*, TextAnchor> kNames[] = {
        {"UpperLeft", TextAnchor::UpperLeft},       {"UpperCenter", TextAnchor::UpperCenter},
        {"UpperRight", TextAnchor::UpperRight},     {"MiddleLeft", TextAnchor::MiddleLeft},
        {"MiddleCenter", TextAnchor::MiddleCenter}, {"MiddleRight", TextAnchor::MiddleRight},
        {"LowerLeft", TextAnchor::LowerLeft},       {"LowerCenter", TextAnchor::LowerCenter},
        {"LowerRight", TextAnchor::LowerRight}};
    return Lookup(name, kNames, out);
}

bool EnumFromName(const std::string& name, FontStyle& out) {
    static const std::pair<const char*, FontStyle> kNames[] = {{"Normal", FontStyle::Normal}, {"Bold", FontStyle::Bold}};
    return Lookup(name, kNames, out);
}

bool EnumFromName(const std::string& name, HorizontalWrapMode& out) {
    static const std::pair<const char*, HorizontalWrapMode> kNames[] = {{"Wrap", HorizontalWrapMode::Wrap},
                                                                        {"Overflow", HorizontalWrapMode::Overflow}};
    return Lookup(name, kNames, out);
}

bool EnumFromName(const std::string& name, VerticalWrapMode& out) {
    static const std::pair<const char*, VerticalWrapMode> kNames[] = {{"Truncate", VerticalWrapMode::Truncate},
                                                                      {"Overflow", VerticalWrapMode::Overflow}};
    return Lookup(name, kNames, out);
}

namespace {
// Runs during static initialisation. Setters are bound rather than fields, so template values pass
// the lower limits of 1 in SetFontSize and SetMinSize.
const bool textRegistered = ComponentRegistry::Register<Text>("Text", [](auto& t) {
    t.Setter("text", &Text::SetText)
        .Setter("fontSize", &Text::SetFontSize)
        .Setter("color", &Text::SetColor)
        .Setter("alignment", &Text::SetAlignment)
        .Setter("fontStyle", &Text::SetStyle)
        .Setter("lineSpacing", &Text::SetLineSpacing)
        .Setter("horizontalOverflow", &Text::SetHorizontalOverflow)
        .Setter("verticalOverflow", &Text::SetVerticalOverflow)
        .Setter("bestFit", &Text::SetBestFit)
        .Setter("minSize", &Text::SetMinSize)
        .Setter("raycastTarget", &Text::SetRaycastTarget);
});
}  // namespace

}  // namespace engine
