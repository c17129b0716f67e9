#pragma once
// The text of a story bubble or story button: two texts that show the same line (the line
// and its shadow) and are sized together to a width that follows the line's length. A chat
// bubble also names its bubble image, which is then fitted around the text.
#include <string>

#include <glm/vec2.hpp>

#include "engine/scene/Component.h"
#include "engine/core/Handle.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

class PlotTxt : public engine::Component {
public:
    // Narrowest and widest text box, in layout units.
    static constexpr float MinWidth = 120.0f;
    static constexpr float MaxWidth = 840.0f;
    // Height of both text boxes.
    static constexpr float BoxHeight = 200.0f;

    const char* TypeName() const override { return "PlotTxt"; }

    // Sizes both texts to (width, 200) about their pivots and shows str in both; the width
    // grows with the line's length at txtUp's font size (CJK ideographs count wider).
    void SetString(const std::string& str);

    // The box width for a line at a font size: size × (1.1 per CJK ideograph + 0.6 per other
    // UTF-16 code unit), clamped to [MinWidth, MaxWidth].
    static float TextWidth(const std::string& str, int fontSize);

    engine::Handle<engine::Text> txtUp;
    engine::Handle<engine::Text> txtDown;
    // Optional: the bubble drawn behind the text, sized to the text plus bubblePadding on each
    // side (nothing when unset).
    engine::Handle<engine::RectTransform> bubble;
    glm::vec2 bubblePadding{36.0f, 26.0f};

private:
    // Fits the bubble around txtUp's laid-out lines.
    void FitBubble(float width);
};
