/*
 * Sizes a rectangle to cover its parent: CurrentAspect picks the ratio, from the field or else
 * from the sprite, and Fit turns it into a centred size. Without a usable ratio the rectangle is
 * left alone.
 */
#include "engine/ui/AspectCover.h"

#include <algorithm>

#include "engine/scene/ComponentRegistry.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace engine {

namespace {
// Template values go through SetAspect, so they get the same clamping and invalidation as a call
// from code.
const bool aspectCoverRegistered =
    ComponentRegistry::Register<AspectCover>("AspectCover", [](auto& t) { t.Setter("aspect", &AspectCover::SetAspect); });
}  // namespace

void AspectCover::SetAspect(float aspect) {
    // Negative and NaN values also become 0, which means the sprite decides.
    aspect_ = aspect > 0.0f ? aspect : 0.0f;
    Invalidate();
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

void AspectCover::Fit(RectTransform& rect, glm::vec2 parentSize) {
    const float aspect = CurrentAspect();
    if (aspect <= 0.0f) {
        return;
    }
    glm::vec2 cover = parentSize;
    // A 1920 x 1080 parent (1.78) with aspect 1.5 gives 1920 x 1280, cropping 100 at top and
    // bottom.
    if (parentSize.x / std::max(parentSize.y, 1e-3f) > aspect) {
        cover.y = parentSize.x / aspect;  // wider than the picture: match the width, crop top and bottom
    } else {
        cover.x = parentSize.y * aspect;  // taller: match the height, crop the sides
    }
    rect.SetAnchorMin({0.5f, 0.5f});
    rect.SetAnchorMax({0.5f, 0.5f});
    rect.SetPivot({0.5f, 0.5f});
    rect.SetAnchoredPosition({0.0f, 0.0f});
    rect.SetSizeDelta(cover);
}

}  // namespace engine
