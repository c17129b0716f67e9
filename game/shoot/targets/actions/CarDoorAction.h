#pragma once
// Swings the door of a car (the owner's child named "Door"): after waitTime seconds the start
// event is raised and the door turns, the shortest way, to _targetAngle (world Euler angles)
// over _time seconds; the action completes when the door stops. A car without a "Door" child
// raises its start event once, logs the missing door and completes without turning anything.
#include <memory>

#include <glm/vec3.hpp>

#include "engine/core/Handle.h"
#include "engine/tween/Ease.h"
#include "game/shoot/targets/actions/TargetAction.h"

namespace engine {
class Transform;
}

class CarDoorAction : public TargetAction {
public:
    const char* TypeName() const override { return "CarDoorAction"; }
    std::shared_ptr<TargetAction> Clone() const override { return std::make_shared<CarDoorAction>(*this); }

    // Stops a door swing left from an earlier run, resets the clock and finds the door; raises
    // nothing yet.
    void Inite(engine::Transform* owner) override;
    // Waits, then starts the swing once.
    void Update() override;
    // Kills a running swing and freezes the action (nothing when no swing is alive).
    void StopAction() override;

    // World Euler angles of the open (or closed) door, degrees.
    glm::vec3 _targetAngle{0.0f};
    // Seconds the swing takes.
    float _time = 0.0f;
    engine::Ease ease = engine::Ease::Linear;

private:
    engine::Handle<engine::Transform> door_;
};
