#pragma once
// A person stands idle for _time seconds: Idle on, Fire, Run and Walk off (with an animator,
// whose owner's name is also logged), then the action completes.
#include <memory>

#include "game/shoot/targets/actions/TargetAction.h"

class IdleAction : public TargetAction {
public:
    const char* TypeName() const override { return "IdleAction"; }
    std::shared_ptr<TargetAction> Clone() const override { return std::make_shared<IdleAction>(*this); }

    // Raises the start event, restarts the clock and sets the idle pose.
    void Inite(engine::Transform* owner) override;
    // Completes on the first frame past _time seconds.
    void Update() override;
    // Freezes the action.
    void StopAction() override;

    // Seconds of standing.
    float _time = 0.0f;
};
