#include "engine/ui/CanvasGroup.h"

#include <algorithm>

namespace engine {

void CanvasGroup::SetAlpha(float alpha) { alpha_ = std::clamp(alpha, 0.0f, 1.0f); }

}  // namespace engine

#include "engine/scene/ComponentRegistry.h"

namespace engine {
namespace {
const bool registered = ComponentRegistry::Register<CanvasGroup>("CanvasGroup", [](auto& t) {
    t.Setter("alpha", &CanvasGroup::SetAlpha)
        .Setter("blocksRaycasts", &CanvasGroup::SetBlocksRaycasts)
        .Setter("interactable", &CanvasGroup::SetInteractable);
});
}  // namespace
}  // namespace engine
