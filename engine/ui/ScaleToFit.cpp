/*
 * Scales a rectangle evenly so that its unscaled size fits inside the parent, up to a maximum
 * scale.
 */
#include "engine/ui/ScaleToFit.h"

#include <algorithm>

#include "engine/scene/ComponentRegistry.h"
#include "engine/ui/RectTransform.h"

namespace engine {

namespace {
const bool scaleToFitRegistered =
    ComponentRegistry::Register<ScaleToFit>("ScaleToFit", [](auto& t) { t.Setter("maxScale", &ScaleToFit::SetMaxScale); });
}  // namespace

void ScaleToFit::SetMaxScale(float scale) {
    // Zero, negative and NaN scales fail the comparison and become 1.
    maxScale_ = scale > 0.0f ? scale : 1.0f;
    Invalidate();
}

void ScaleToFit::Fit(RectTransform& rect, glm::vec2 parentSize) {
    const UIRect own = rect.Rect();
    if (own.width <= 0.0f || own.height <= 0.0f) {
        return;
    }
    // The tighter axis wins: 800×600 in a 400×600 parent with maximum 1 gives 0.5.
    const float scale = std::max(0.01f, std::min({maxScale_, parentSize.x / own.width, parentSize.y / own.height}));
    rect.SetLocalScale({scale, scale, 1.0f});
}

}  // namespace engine
