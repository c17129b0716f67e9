#pragma once
// A person dies: the Death bool is set and the action completes in the same call, so its start
// and complete events are raised back to back (start first). Stopping it changes nothing.
#include <memory>

#include "game/shoot/targets/actions/TargetAction.h"

class DeathAction : public TargetAction {
public:
    const char* TypeName() const override { return "DeathAction"; }
    std::shared_ptr<TargetAction> Clone() const override { return std::make_shared<DeathAction>(*this); }

    // Raises the start event, sets Death and completes.
    void Inite(engine::Transform* owner) override;
    // Nothing to stop.
    void StopAction() override;
};
