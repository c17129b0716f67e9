#pragma once
// Runs the owner in a straight line to the world position _targetPos over _time seconds after
// a start delay of waitTime, with its animationName bool set (Run unless configured); the
// action completes on arrival and the bool stays set.
#include <memory>

#include <glm/vec3.hpp>

#include "game/shoot/targets/actions/TargetAction.h"

class RunAction : public TargetAction {
public:
    const char* TypeName() const override { return "RunAction"; }
    std::shared_ptr<TargetAction> Clone() const override { return std::make_shared<RunAction>(*this); }

    // Raises the start event, sets the bool and starts the run.
    void Inite(engine::Transform* owner) override;
    // Kills the run while it plays.
    void StopAction() override;

    // Where the owner ends up (world position).
    glm::vec3 _targetPos{0.0f};
    // Seconds the run takes.
    float _time = 0.0f;
    // The animator bool set while running.
    EnemyAnimationName animationName = EnemyAnimationName::Run;
};
