/*
 * Replays a scale tween each time the object is enabled, always working from the scale captured
 * once in Awake, so an interrupted pop-in never becomes the new target.
 */
#include "game/shoot/UnscaledPopIn.h"

#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Transform.h"
#include "engine/tween/Tweens.h"

namespace {
const bool unscaledPopInRegistered = engine::ComponentRegistry::Register<UnscaledPopIn>("UnscaledPopIn", [](auto& type) {
    type.Field("startScale", &UnscaledPopIn::startScale).Field("duration", &UnscaledPopIn::duration);
});
}  // namespace

void UnscaledPopIn::Awake() { designed_ = GetTransform()->LocalScale(); }

void UnscaledPopIn::OnEnable() {
    tween_.Kill();
    GetTransform()->SetLocalScale(designed_ * startScale);
    tween_ = engine::Tweens::Scale(GetTransform(), designed_, duration).SetEase(engine::Ease::InOutBack).SetUpdate(true);
}

// Without the reset, hiding the card midway would leave it at a partial scale.
void UnscaledPopIn::OnDisable() {
    tween_.Kill();
    GetTransform()->SetLocalScale(designed_);
}
