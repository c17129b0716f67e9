#include "game/shoot/targets/actions/CallAction.h"

#include "engine/time/Time.h"
#include "game/core/Helper.h"
#include "game/shoot/targets/actions/TargetActionRegistry.h"

namespace {
const bool callActionRegistered = TargetActionRegistry::Register<CallAction>(
    "CallAction", [](auto& type) { type.Field("time", &CallAction::time); });
}  // namespace

void CallAction::Inite(engine::Transform* owner) {
    TargetAction::Inite(owner);
    timer = 0.0f;
    hasStop = false;
    Helper::SetAnimTrigger(OwnerAnimator(), EnemyAnimationName::Call);
}

void CallAction::Update() {
    if (HasComplete || hasStop) {
        return;
    }
    timer += engine::Time::DeltaTime();
    if (timer > time) {
        Complete();
    }
}

void CallAction::StopAction() { hasStop = true; }
