/*
 * Sets the animation in Inite and gives the run to a tween, whose callback calls Complete.
 */
#include "game/shoot/targets/actions/RunAction.h"

#include "engine/scene/Transform.h"
#include "engine/tween/Tweens.h"
#include "game/shoot/targets/actions/TargetActionRegistry.h"

namespace {
const bool runActionRegistered = TargetActionRegistry::Register<RunAction>("RunAction", [](auto& type) {
    type.Field("_targetPos", &RunAction::_targetPos)
        .Field("_time", &RunAction::_time)
        .EnumField("animationName", &RunAction::animationName, EnemyAnimationNameCount);
});
}  // namespace

void RunAction::Inite(engine::Transform* owner) {
    TargetAction::Inite(owner);
    SetOwnerBool(animationName, true);
    engine::Transform* self = transform.Get();
    if (self == nullptr) {
        return;
    }
    // The delay holds back the motion only, as the bool is already set: with waitTime 1 and _time
    // 3 the owner arrives about 4 seconds after Inite.
    _tweener = engine::Tweens::Move(self, _targetPos, _time)
                   .SetEase(engine::Ease::Linear)
                   .SetDelay(waitTime)
                   .OnComplete(CompleteCallback());
}

void RunAction::StopAction() {
    // Only the motion is ended here; the animation bool stays as it is.
    if (_tweener.IsPlaying()) {
        _tweener.Kill(false);
    }
}
