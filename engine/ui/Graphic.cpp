/*
 * Combines the graphic's own colour, its button tint and the canvas groups' fade into the colour
 * to draw, and finds its rectangle by kind flag instead of dynamic_cast.
 */
#include "engine/ui/Graphic.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/ComponentKind.h"
#include "engine/ui/RectTransform.h"

namespace engine {

Color Graphic::DrawColor() const {
    Color c = color_ * tint_;
    c.a *= CanvasGroup::EffectiveAlpha(GetGameObject());
    return c;
}

RectTransform* Graphic::GetRectTransform() const {
    Transform* t = GetTransform();
    return t != nullptr && (ComponentKind::Of(*t) & ComponentKind::kRect) != 0 ? static_cast<RectTransform*>(t) : nullptr;
}

}  // namespace engine
