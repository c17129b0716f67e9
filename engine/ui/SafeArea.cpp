#include "engine/ui/SafeArea.h"

#include <algorithm>

#include "engine/scene/ComponentRegistry.h"
#include "engine/ui/RectTransform.h"

namespace engine {

namespace {
const bool registered = ComponentRegistry::Register<SafeArea>("SafeArea", [](auto& t) {
    t.Setter("top", &SafeArea::SetTop).Setter("bottom", &SafeArea::SetBottom);
});

float ClampFraction(float f) { return std::clamp(f, 0.0f, 0.25f); }
}  // namespace

void SafeArea::SetTop(float fraction) {
    top_ = ClampFraction(fraction);
    applied_ = {-1.0f, -1.0f};
}

void SafeArea::SetBottom(float fraction) {
    bottom_ = ClampFraction(fraction);
    applied_ = {-1.0f, -1.0f};
}

void SafeArea::Apply() {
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
    rect->SetAnchorMin({0.0f, 0.0f});
    rect->SetAnchorMax({1.0f, 1.0f});
    rect->SetOffsetMin({0.0f, bottom_ * size.y});
    rect->SetOffsetMax({0.0f, -top_ * size.y});
}

}  // namespace engine
