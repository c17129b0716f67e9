/*
 * Sizes a chat bubble to its text. SetString estimates a width from the number of wide and other
 * characters, gives both text layers the same box and string, and then has FitBubble shrink the
 * frame around what the upper layer really needs. The estimate works on UTF-8 bytes directly and
 * needs no font measurements beyond the font size.
 */
#include "game/shoot/PlotTxt.h"

#include <algorithm>
#include <cstdint>

#include "engine/scene/ComponentRegistry.h"
#include "game/core/Helper.h"

namespace {
const bool plotTxtRegistered = engine::ComponentRegistry::Register<PlotTxt>("PlotTxt", [](auto& type) {
    type.Field("txtUp", &PlotTxt::txtUp)
        .Field("txtDown", &PlotTxt::txtDown)
        .Field("bubble", &PlotTxt::bubble)
        .Field("bubblePadding", &PlotTxt::bubblePadding);
});

// The CJK unified ideographs that count as wide characters.
constexpr char32_t kCjkFirst = 0x4E00;
constexpr char32_t kCjkLast = 0x9FBB;

// Counts the UTF-16 code units of a UTF-8 text: wide (CJK ideographs) and the others. A
// character beyond the basic plane is two code units; a malformed byte counts as one unit.
void CountUnits(const std::string& str, int& wide, int& other) {
    wide = 0;
    other = 0;
    const auto* bytes = reinterpret_cast<const unsigned char*>(str.data());
    const size_t size = str.size();
    size_t i = 0;
    while (i < size) {
        const unsigned char lead = bytes[i];
        int length = 1;
        char32_t code = lead;
        if (lead >= 0xF0 && lead <= 0xF4) {
            length = 4;
            code = lead & 0x07;
        } else if (lead >= 0xE0) {
            length = 3;
            code = lead & 0x0F;
        } else if (lead >= 0xC2 && lead <= 0xDF) {
            length = 2;
            code = lead & 0x1F;
        } else if (lead >= 0x80) {
            length = 0;  // a stray continuation byte or an invalid lead
        }
        bool valid = length > 0 && i + static_cast<size_t>(length) <= size;
        for (int k = 1; valid && k < length; ++k) {
            const unsigned char next = bytes[i + static_cast<size_t>(k)];
            valid = (next & 0xC0) == 0x80;
            // Each continuation byte adds six bits: E4 B8 80 goes from 0x4 to 0x138 to 0x4E00, the
            // first wide character.
            code = (code << 6) | (next & 0x3F);
        }
        if (!valid) {
            ++other;
            // Stepping a single byte lets counting pick up again right after the damage. A
            // three-byte character cut to two bytes at the end of the text counts as two units.
            ++i;
            continue;
        }
        if (code >= kCjkFirst && code <= kCjkLast) {
            ++wide;
        } else {
            other += code > 0xFFFF ? 2 : 1;
        }
        i += static_cast<size_t>(length);
    }
}
}  // namespace

float PlotTxt::TextWidth(const std::string& str, int fontSize) {
    int wide = 0;
    int other = 0;
    CountUnits(str, wide, other);
    const float f = static_cast<float>(fontSize);
    // At font size 20, 5 wide and 10 other units give 110 + 120 = 230 before clamping.
    const float width = f * static_cast<float>(wide) * 1.1f + f * static_cast<float>(other) * 0.6f;
    return std::clamp(width, MinWidth, MaxWidth);
}

void PlotTxt::SetString(const std::string& str) {
    engine::Text* up = txtUp.Get();
    engine::Text* down = txtDown.Get();
    // Without an upper text the font size is 0, so the estimate is 0 and the clamp alone decides
    // the width.
    const float width = TextWidth(str, up != nullptr ? up->FontSize() : 0);
    for (engine::Text* text : {up, down}) {
        if (text == nullptr) {
            continue;
        }
        // Box and string must be set before FitBubble, which measures the upper text.
        Helper::SetRectTransformSize(text->GetRectTransform(), {width, BoxHeight});
        text->SetText(str);
    }
    FitBubble(width);
}

void PlotTxt::FitBubble(float width) {
    engine::RectTransform* frame = bubble.Get();
    engine::Text* up = txtUp.Get();
    if (frame == nullptr || up == nullptr) {
        return;
    }
    // The frame follows the smaller of box and measured text, so short lines get a snug bubble and
    // long ones stay within the box. A box width of 230, a preferred width of 180 and a padding of
    // 20 give 180 + 40 = 220.
    const float textWidth = std::min(width, up->PreferredWidth());
    const float textHeight = std::min(up->PreferredHeight(), BoxHeight);
    Helper::SetRectTransformSize(frame, {textWidth + bubblePadding.x * 2.0f, textHeight + bubblePadding.y * 2.0f});
}
