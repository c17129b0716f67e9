#pragma once
// A wounded person staggers away: Injured is set on the animator of the owner itself (not a
// descendant's) and the owner moves in a straight line to the world position _targetPos over
// _time seconds; the action completes when it arrives.
#include <memory>

#include <glm/vec3.hpp>

#include "game/shoot/targets/actions/TargetAction.h"

class InjuredAction : public TargetAction {
public:
    const char* TypeName() const override { return "InjuredAction"; }
    std::shared_ptr<TargetAction> Clone() const override { return std::make_shared<InjuredAction>(*this); }

    // Raises the start event, sets Injured and starts the move.
    void Inite(engine::Transform* owner) override;
    // Kills the move while it plays.
    void StopAction() override;

    // Where the person ends up (world position).
    glm::vec3 _targetPos{0.0f};
    // Seconds the move takes.
    float _time = 0.0f;
};
