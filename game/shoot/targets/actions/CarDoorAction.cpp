#include "game/shoot/targets/actions/CarDoorAction.h"

#include "engine/core/Log.h"
#include "engine/scene/Transform.h"
#include "engine/time/Time.h"
#include "engine/tween/Tweens.h"
#include "game/shoot/targets/actions/TargetActionRegistry.h"

namespace {
const bool carDoorActionRegistered = TargetActionRegistry::Register<CarDoorAction>("CarDoorAction", [](auto& type) {
    type.Field("_targetAngle", &CarDoorAction::_targetAngle)
        .Field("_time", &CarDoorAction::_time)
        .EaseField("ease", &CarDoorAction::ease);
});
}  // namespace

void CarDoorAction::Inite(engine::Transform* owner) {
    ResetBeforeWait(owner);
    door_ = owner ? owner->Find("Door") : nullptr;
}

void CarDoorAction::Update() {
    if (!StartsAfterWait()) {
        return;
    }
    engine::Log::Write("Door");
    if (!door_) {
        engine::Log::Write("CarDoorAction: " + (transform ? transform->Name() : std::string("(none)")) +
                           " has no child named Door");
        Complete();
        return;
    }
    _tweener = engine::Tweens::Rotate(door_.Get(), _targetAngle, _time).SetEase(ease).OnComplete(CompleteCallback());
}

void CarDoorAction::StopAction() {
    if (_tweener.IsActive()) {
        _tweener.Kill(false);
        hasStop = true;
    }
}
