/*
 * Disables the animator in Inite, then only counts time in Update until actionTime is exceeded.
 * Without an animator the count still runs, and neither completing nor stopping turns the animator
 * back on.
 */
#include "game/shoot/targets/actions/NullAction.h"

#include "engine/animation/Animator.h"
#include "engine/time/Time.h"
#include "game/shoot/targets/actions/TargetActionRegistry.h"

namespace {
const bool nullActionRegistered = TargetActionRegistry::Register<NullAction>(
    "NullAction", [](auto& type) { type.Field("actionTime", &NullAction::actionTime); });
}  // namespace

void NullAction::Inite(engine::Transform* owner) {
    TargetAction::Inite(owner);
    timer = 0.0f;
    hasStop = false;
    if (engine::Animator* animator = OwnerAnimator()) {
        animator->SetEnabled(false);
    }
}

void NullAction::Update() {
    if (HasComplete || hasStop) {
        return;
    }
    timer += engine::Time::DeltaTime();
    if (timer > actionTime) {
        Complete();
    }
}

// Update returns early from now on, so completeEvent is not raised by the clock.
void NullAction::StopAction() { hasStop = true; }
