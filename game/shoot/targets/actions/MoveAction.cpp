/*
 * Waits frame by frame in Update, then leaves the motion to a tween whose callback completes the
 * action.
 */
#include "game/shoot/targets/actions/MoveAction.h"

#include "engine/scene/Transform.h"
#include "engine/time/Time.h"
#include "engine/tween/Tweens.h"
#include "game/core/Helper.h"
#include "game/shoot/targets/actions/TargetActionRegistry.h"

namespace {
const bool moveActionRegistered = TargetActionRegistry::Register<MoveAction>("MoveAction", [](auto& type) {
    type.Field("_targetPos", &MoveAction::_targetPos).Field("_time", &MoveAction::_time).EaseField("ease", &MoveAction::ease);
});
}  // namespace

void MoveAction::Inite(engine::Transform* owner) { ResetBeforeWait(owner); }

void MoveAction::Update() {
    // This is true once per run, so only one tween is created.
    if (!StartsAfterWait()) {
        return;
    }
    engine::Transform* owner = transform.Get();
    if (owner == nullptr) {
        return;
    }
    SetOwnerBool(EnemyAnimationName::Walk, true);
    // With waitTime 2 and _time 3, Walk is set just after 2 seconds, motion begins at about 4 and
    // arrival is at about 7.
    _tweener = engine::Tweens::LocalMove(owner, _targetPos, _time).SetEase(ease).SetDelay(waitTime).OnComplete(CompleteCallback());
}

void MoveAction::StopAction() {
    if (_tweener.IsActive()) {
        _tweener.Kill(false);
        SetOwnerBool(EnemyAnimationName::Walk, false);
        hasStop = true;
    }
}
