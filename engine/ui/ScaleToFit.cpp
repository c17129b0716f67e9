#include "engine/ui/ScaleToFit.h"

#include <algorithm>

#include "engine/scene/ComponentRegistry.h"
#include "engine/ui/RectTransform.h"

namespace engine {

namespace {
const bool registered =
    ComponentRegistry::Register<ScaleToFit>("ScaleToFit", [](auto& t) { t.Setter("maxScale", &ScaleToFit::SetMaxScale); });
}  // namespace

void ScaleToFit::SetMaxScale(float scale) {
    maxScale_ = scale > 0.0f ? scale : 1.0f;
    applied_ = {-1.0f, -1.0f};
}

void ScaleToFit::Apply() {
    auto* rect = dynamic_cast<RectTransform*>(GetTransform());
    auto* parent = rect ? dynamic_cast<RectTransform*>(rect->Parent()) : nullptr;
    if (parent == nullptr) {
        return;
    }
    const UIRect box = parent->Rect();
    const glm::vec2 size(box.width, box.height);
    if (size == applied_) {
        return;
    }
    applied_ = size;
    const UIRect own = rect->Rect();
    if (own.width <= 0.0f || own.height <= 0.0f) {
        return;
    }
    const float scale = std::max(0.01f, std::min({maxScale_, size.x / own.width, size.y / own.height}));
    rect->SetLocalScale({scale, scale, 1.0f});
}

}  // namespace engine
