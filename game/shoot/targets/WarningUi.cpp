/*
 * Runs a warning strip through a chain of tweens: SetWarning grows it, completion starts FadeOut,
 * and completion of that destroys the object.
 */
#include "game/shoot/targets/WarningUi.h"

#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/UiTweens.h"

namespace {
const bool warningUiRegistered = engine::ComponentRegistry::Register<WarningUi>("WarningUi", [](auto& type) {
    type.Field("warningTxt", &WarningUi::warningTxt).Field("group", &WarningUi::group).Field("rect", &WarningUi::rect);
});

constexpr float kGrowTime = 0.4f;
constexpr float kFadeTime = 1.0f;
}  // namespace

void WarningUi::SetWarning(const std::string& text) {
    if (warningTxt) {
        warningTxt->SetText(text);
    }
    if (!rect) {
        // Without a rect there is nothing to grow, so the chain goes straight to its second stage
        // and the strip still removes itself.
        FadeOut();
        return;
    }
    // Read before flattening, because it is the end value of the tween.
    const glm::vec3 designed = rect->LocalScale();
    rect->SetLocalScale({designed.x, 0.0f, designed.z});
    engine::Tweens::Scale(rect.Get(), designed, kGrowTime).OnComplete([this] { FadeOut(); });
}

void WarningUi::FadeOut() {
    engine::GameObject* self = GetGameObject();
    if (!group) {
        engine::GameObject::Destroy(self);
        return;
    }
    engine::UiTweens::Fade(group.Get(), 0.0f, kFadeTime)
        .SetEase(engine::Ease::InCubic)
        .OnComplete([self] { engine::GameObject::Destroy(self); });
}

void WarningUi::LateUpdate() {
    engine::Transform* t = GetTransform();
    if (t->Parent() != nullptr && t->GetSiblingIndex() != t->Parent()->ChildCount() - 1) {
        t->SetAsLastSibling();
    }
}
