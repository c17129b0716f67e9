#pragma once
// A person makes a phone call: the Call trigger fires when the action is made current, and the
// action completes once `time` seconds have passed. waitTime is not used.
#include <memory>

#include "game/shoot/targets/actions/TargetAction.h"

class CallAction : public TargetAction {
public:
    const char* TypeName() const override { return "CallAction"; }
    std::shared_ptr<TargetAction> Clone() const override { return std::make_shared<CallAction>(*this); }

    // Raises the start event, restarts the clock and fires the Call trigger.
    void Inite(engine::Transform* owner) override;
    // Completes on the first frame past `time` seconds.
    void Update() override;
    // Freezes the action.
    void StopAction() override;

    // Seconds the call lasts.
    float time = 0.0f;
};
