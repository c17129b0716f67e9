/*
 * Poses the owner once in Inite, then lets Update count frame time until _time is exceeded.
 * Without an animator the pose is skipped but the clock still runs, so the action completes all
 * the same.
 */
#include "game/shoot/targets/actions/IdleAction.h"

#include "engine/animation/Animator.h"
#include "engine/core/Log.h"
#include "engine/scene/Transform.h"
#include "engine/time/Time.h"
#include "game/core/Helper.h"
#include "game/shoot/targets/actions/TargetActionRegistry.h"

namespace {
const bool idleActionRegistered = TargetActionRegistry::Register<IdleAction>(
    "IdleAction", [](auto& type) { type.Field("_time", &IdleAction::_time); });
}  // namespace

void IdleAction::Inite(engine::Transform* owner) {
    TargetAction::Inite(owner);
    timer = 0.0f;
    hasStop = false;
    if (engine::Animator* animator = OwnerAnimator()) {
        engine::Log::Write(transform ? transform->Name() : std::string());
        Helper::SetAnimBool(animator, EnemyAnimationName::Idle, true);
        // Other actions can leave their bools set (MoveAction ends with Walk on), so they are
        // cleared here.
        Helper::SetAnimBool(animator, EnemyAnimationName::Fire, false);
        Helper::SetAnimBool(animator, EnemyAnimationName::Run, false);
        Helper::SetAnimBool(animator, EnemyAnimationName::Walk, false);
    }
}

void IdleAction::Update() {
    if (HasComplete || hasStop) {
        return;
    }
    timer += engine::Time::DeltaTime();
    // The comparison is strict: with _time 0 the action completes on the first Update whose delta
    // is positive.
    if (timer > _time) {
        Complete();
    }
}

void IdleAction::StopAction() { hasStop = true; }
