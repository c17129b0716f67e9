/*
 * Refits a rectangle when its parent's size or its setting key differs from the last fit; without
 * a parent rectangle nothing is recorded, so a later call tries again.
 */
#include "engine/ui/ParentFit.h"

#include "engine/ui/RectTransform.h"

namespace engine {

void ParentFit::Apply() {
    auto* rect = dynamic_cast<RectTransform*>(GetTransform());
    auto* parent = rect ? dynamic_cast<RectTransform*>(rect->Parent()) : nullptr;
    if (parent == nullptr) {
        return;
    }
    const UIRect box = parent->Rect();
    const glm::vec2 size(box.width, box.height);
    const float key = SettingKey();
    if (size == applied_ && key == appliedKey_) {
        return;
    }
    applied_ = size;
    appliedKey_ = key;
    Fit(*rect, size);
}

}  // namespace engine
