#pragma once
// Turns the owner at once to the local Euler angles _targetPos and completes in the same call,
// so its start and complete events are raised back to back. Stopping it changes nothing.
#include <memory>

#include <glm/vec3.hpp>

#include "game/shoot/targets/actions/TargetAction.h"

class RotateAction : public TargetAction {
public:
    const char* TypeName() const override { return "RotateAction"; }
    std::shared_ptr<TargetAction> Clone() const override { return std::make_shared<RotateAction>(*this); }

    // Raises the start event, turns the owner and completes.
    void Inite(engine::Transform* owner) override;
    // Nothing to stop.
    void StopAction() override;

    // Local Euler angles, degrees.
    glm::vec3 _targetPos{0.0f};
};
