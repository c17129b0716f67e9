#pragma once
// Walks the owner to a local position. Once waitTime seconds have passed since the action was
// made current, the start event is raised, Walk is set (with an animator) and a move to
// _targetPos over _time seconds begins, itself delayed by waitTime: the owner walks in place
// for a second waitTime before it moves. The action completes on arrival and leaves Walk set.
#include <memory>

#include <glm/vec3.hpp>

#include "engine/tween/Ease.h"
#include "game/shoot/targets/actions/TargetAction.h"

class MoveAction : public TargetAction {
public:
    const char* TypeName() const override { return "MoveAction"; }
    std::shared_ptr<TargetAction> Clone() const override { return std::make_shared<MoveAction>(*this); }

    // Stops a move left from an earlier run and resets the clock; raises nothing yet.
    void Inite(engine::Transform* owner) override;
    // Waits, then starts the move once.
    void Update() override;
    // While a move is alive: kills it, clears Walk and freezes the action.
    void StopAction() override;

    // Where the owner ends up (local position).
    glm::vec3 _targetPos{0.0f};
    // Seconds the move takes.
    float _time = 0.0f;
    engine::Ease ease = engine::Ease::Linear;
};
