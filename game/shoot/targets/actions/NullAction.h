#pragma once
// Freezes the owner's pose: the owner's animator is disabled when the action is made current
// (it stays disabled until something enables it again), and the action completes once
// actionTime seconds have passed.
#include <memory>

#include "game/shoot/targets/actions/TargetAction.h"

class NullAction : public TargetAction {
public:
    const char* TypeName() const override { return "NullAction"; }
    std::shared_ptr<TargetAction> Clone() const override { return std::make_shared<NullAction>(*this); }

    // Raises the start event, restarts the clock and disables the animator.
    void Inite(engine::Transform* owner) override;
    // Completes on the first frame past actionTime seconds.
    void Update() override;
    // Freezes the action.
    void StopAction() override;

    // Seconds before the action completes.
    float actionTime = 0.0f;
};
