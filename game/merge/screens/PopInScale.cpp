/*
 * Replays a scale tween whenever the object is enabled, using the scale recorded in Awake as its
 * target.
 */
#include "game/merge/screens/PopInScale.h"

#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Transform.h"
#include "engine/tween/Tweens.h"

namespace {
const bool popInScaleRegistered = engine::ComponentRegistry::Register<PopInScale>("PopInScale", [](auto& type) {
    type.Field("startScale", &PopInScale::startScale).Field("duration", &PopInScale::duration);
});
}  // namespace

void PopInScale::Awake() { designed_ = GetTransform()->LocalScale(); }

void PopInScale::OnEnable() {
    // Two running tweens would both write the scale.
    tween_.Kill();
    GetTransform()->SetLocalScale(designed_ * startScale);
    tween_ = engine::Tweens::Scale(GetTransform(), designed_, duration).SetEase(engine::Ease::InOutBack);
}

void PopInScale::OnDisable() {
    tween_.Kill();
    // An interrupted tween would otherwise leave the card at an in-between size.
    GetTransform()->SetLocalScale(designed_);
}
