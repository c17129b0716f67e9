#pragma once
// Shakes the owner about its Z axis without end (a 1-s shake of up to 10 degrees that fades
// out, repeated back and forth), after a start delay of waitTime. It never completes; only
// StopAction ends it.
#include <memory>

#include "game/shoot/targets/actions/TargetAction.h"

class ShakeAction : public TargetAction {
public:
    const char* TypeName() const override { return "ShakeAction"; }
    std::shared_ptr<TargetAction> Clone() const override { return std::make_shared<ShakeAction>(*this); }

    // Raises the start event and starts the endless shake.
    void Inite(engine::Transform* owner) override;
    // Kills the shake while it plays.
    void StopAction() override;
};
