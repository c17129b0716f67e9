/*
 * Does all its work inside Inite, so neither Update nor waitTime plays a part.
 */
#include "game/shoot/targets/actions/RotateAction.h"

#include "engine/scene/Transform.h"
#include "game/shoot/targets/actions/TargetActionRegistry.h"

namespace {
const bool rotateActionRegistered = TargetActionRegistry::Register<RotateAction>(
    "RotateAction", [](auto& type) { type.Field("_targetPos", &RotateAction::_targetPos); });
}  // namespace

void RotateAction::Inite(engine::Transform* owner) {
    TargetAction::Inite(owner);
    if (engine::Transform* self = transform.Get()) {
        self->SetLocalEulerAngles(_targetPos);
    }
    // This stands outside the owner check, so the action completes even when there is nothing to
    // turn.
    Complete();
}

void RotateAction::StopAction() {}
