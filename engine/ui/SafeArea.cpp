/*
 * Stretches a rectangle over its parent, less a clamped band at top and bottom; both setters
 * invalidate the last fit, because the bands are not part of the setting key.
 */
#include "engine/ui/SafeArea.h"

#include <algorithm>

#include "engine/scene/ComponentRegistry.h"
#include "engine/ui/RectTransform.h"

namespace engine {

namespace {
const bool safeAreaRegistered = ComponentRegistry::Register<SafeArea>("SafeArea", [](auto& t) {
    t.Setter("top", &SafeArea::SetTop).Setter("bottom", &SafeArea::SetBottom);
});

float ClampFraction(float f) { return std::clamp(f, 0.0f, 0.25f); }
}  // namespace

void SafeArea::SetTop(float fraction) {
    top_ = ClampFraction(fraction);
    Invalidate();
}

void SafeArea::SetBottom(float fraction) {
    bottom_ = ClampFraction(fraction);
    Invalidate();
}

void SafeArea::Fit(RectTransform& rect, glm::vec2 parentSize) {
    rect.SetAnchorMin({0.0f, 0.0f});
    rect.SetAnchorMax({1.0f, 1.0f});
    // Offsets are measured from the anchors: a parent 1000 high with 4 % bands gives 40 and -40,
    // leaving 920.
    rect.SetOffsetMin({0.0f, bottom_ * parentSize.y});
    rect.SetOffsetMax({0.0f, -top_ * parentSize.y});
}

}  // namespace engine
