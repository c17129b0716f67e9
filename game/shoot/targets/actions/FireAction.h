#pragma once
// A person shoots: waitTime seconds after being made current the Fire bool is set and the
// message "ShowFireEffect" goes down the owner's hierarchy (muzzle flashes answer it); the
// action completes activeTime seconds later and then clears Walk and Fire.
#include <memory>

#include "game/shoot/targets/actions/TargetAction.h"

class FireAction : public TargetAction {
public:
    const char* TypeName() const override { return "FireAction"; }
    std::shared_ptr<TargetAction> Clone() const override { return std::make_shared<FireAction>(*this); }

    // Raises the start event, restarts the clock and logs the shot.
    void Inite(engine::Transform* owner) override;
    // Starts firing after waitTime, completes activeTime after that.
    void Update() override;
    // Freezes the action.
    void StopAction() override;
    // The base completion, then Walk and Fire are cleared.
    void Complete() override;

    // Seconds of firing.
    float activeTime = 1.0f;
};
