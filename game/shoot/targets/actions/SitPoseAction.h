#pragma once
// A person sits down: the SitPose bool is set and the action never completes; the target
// replaces it when its script moves on. Stopping it changes nothing.
#include <memory>

#include "game/shoot/targets/actions/TargetAction.h"

class SitPoseAction : public TargetAction {
public:
    const char* TypeName() const override { return "SitPoseAction"; }
    std::shared_ptr<TargetAction> Clone() const override { return std::make_shared<SitPoseAction>(*this); }

    // Raises the start event and sets SitPose.
    void Inite(engine::Transform* owner) override;
    // Nothing to stop.
    void StopAction() override;
};
