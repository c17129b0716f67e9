/*
 * Hands the motion to a tween: Inite starts it and its completion callback calls Complete, while
 * Update stays the empty one of the base. waitTime is not used here.
 */
#include "game/shoot/targets/actions/InjuredAction.h"

#include "engine/animation/Animator.h"
#include "engine/scene/Transform.h"
#include "engine/tween/Tweens.h"
#include "game/core/Helper.h"
#include "game/shoot/targets/actions/TargetActionRegistry.h"

namespace {
const bool injuredActionRegistered = TargetActionRegistry::Register<InjuredAction>("InjuredAction", [](auto& type) {
    type.Field("_targetPos", &InjuredAction::_targetPos).Field("_time", &InjuredAction::_time);
});
}  // namespace

void InjuredAction::Inite(engine::Transform* owner) {
    TargetAction::Inite(owner);
    engine::Transform* self = transform.Get();
    // startEvent has already been raised by now; without an owner no tween is created.
    if (self == nullptr) {
        return;
    }
    Helper::SetAnimBool(self->GetComponent<engine::Animator>(), EnemyAnimationName::Injured, true);
    _tweener = engine::Tweens::Move(self, _targetPos, _time).SetEase(engine::Ease::Linear).OnComplete(CompleteCallback());
}

void InjuredAction::StopAction() {
    if (_tweener.IsPlaying()) {
        // The false argument drops the tween without completing it, so completeEvent is not
        // raised.
        _tweener.Kill(false);
    }
}
