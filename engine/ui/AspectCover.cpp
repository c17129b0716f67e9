#include "engine/ui/AspectCover.h"

#include "engine/scene/ComponentRegistry.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace engine {

namespace {
const bool registered =
    ComponentRegistry::Register<AspectCover>("AspectCover", [](auto& t) { t.Setter("aspect", &AspectCover::SetAspect); });
}  // namespace

void AspectCover::SetAspect(float aspect) {
    aspect_ = aspect > 0.0f ? aspect : 0.0f;
    applied_ = {-1.0f, -1.0f};
}

float AspectCover::CurrentAspect() const {
    if (aspect_ > 0.0f) {
        return aspect_;
    }
    const Image* image = GetComponent<Image>();
    if (image != nullptr && image->GetSprite() != nullptr) {
        const int w = image->GetSprite()->Width();
        const int h = image->GetSprite()->Height();
        if (w > 0 && h > 0) {
            return static_cast<float>(w) / static_cast<float>(h);
        }
    }
    return 0.0f;
}

void AspectCover::Apply() {
    auto* rect = dynamic_cast<RectTransform*>(GetTransform());
    auto* parent = rect ? dynamic_cast<RectTransform*>(rect->Parent()) : nullptr;
    const float aspect = CurrentAspect();
    if (parent == nullptr || aspect <= 0.0f) {
        return;
    }
    const UIRect box = parent->Rect();
    const glm::vec2 size(box.width, box.height);
    if (size == applied_ && aspect == appliedAspect_) {
        return;
    }
    applied_ = size;
    appliedAspect_ = aspect;
    glm::vec2 cover = size;
    if (size.x / std::max(size.y, 1e-3f) > aspect) {
        cover.y = size.x / aspect;  // wider than the picture: match the width, crop top and bottom
    } else {
        cover.x = size.y * aspect;  // taller: match the height, crop the sides
    }
    rect->SetAnchorMin({0.5f, 0.5f});
    rect->SetAnchorMax({0.5f, 0.5f});
    rect->SetPivot({0.5f, 0.5f});
    rect->SetAnchoredPosition({0.0f, 0.0f});
    rect->SetSizeDelta(cover);
}

}  // namespace engine
