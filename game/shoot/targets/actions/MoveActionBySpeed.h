#pragma once
// Walks the owner through a list of steps (MoveActionProperty) at constant velocities. After
// waitTime the start event is raised; then each step waits its stepWaitTime, turns the owner,
// sets its animation bool and moves the owner along the world axes until its arrival test on
// the local position holds. The test is made before any motion, so a step whose condition
// already holds ends at once without moving. After the last step the action completes, or
// starts again from the first step when isLoop is set.
//
// A step whose judge or arriveAxis lies outside its enumeration has no arrival test and the
// action stalls there. An action without steps raises its start event after waitTime and
// completes at once (data must give at least one step).
#include <functional>
#include <memory>
#include <vector>

#include <glm/vec3.hpp>

#include "game/shoot/targets/actions/MoveActionProperty.h"
#include "game/shoot/targets/actions/TargetAction.h"

class MoveActionBySpeed : public TargetAction {
public:
    // The arrival test of the current step.
    using IsArrive = std::function<bool()>;

    const char* TypeName() const override { return "MoveActionBySpeed"; }
    std::shared_ptr<TargetAction> Clone() const override;

    MoveActionBySpeed() = default;
    // Copies the configuration; the copy starts with no step loaded.
    MoveActionBySpeed(const MoveActionBySpeed& other);

    // Stops itself and resets to before the first step; raises nothing yet.
    void Inite(engine::Transform* owner) override;
    // Waits, then runs the steps.
    void Update() override;
    // Freezes the action.
    void StopAction() override;

    // The steps, in order.
    std::vector<MoveActionProperty> moveActionProperties;
    // Start again from the first step after the last instead of completing.
    bool isLoop = false;

private:
    // Copies step movePointIndex into the action, turns the owner and builds the arrival test.
    void LoadStep();

    bool stepComplete = true;
    int movePointIndex = 0;
    EnemyAnimationName animationName = EnemyAnimationName::Null;
    ArriveAxis arriveAxis = ArriveAxis::X;
    ArriveJudge judge = ArriveJudge::Samller;
    float arrivePoint = 0.0f;
    glm::vec3 moveSpeed{0.0f};
    IsArrive isArrive;
};
