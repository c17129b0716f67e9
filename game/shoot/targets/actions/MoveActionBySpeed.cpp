/*
 * Runs a list of steps as a state machine advanced by Update. After waitTime it alternates between
 * a pause (stepComplete true, timer counting) and a motion phase, in which isArrive is polled and
 * the owner is moved until the test holds. LoadStep opens each motion phase by copying the step at
 * movePointIndex and building isArrive. The inherited timer serves both kinds of wait and is
 * zeroed when each one ends.
 */
#include "game/shoot/targets/actions/MoveActionBySpeed.h"

#include "engine/animation/Animator.h"
#include "engine/scene/Transform.h"
#include "engine/time/Time.h"
#include "game/core/Helper.h"
#include "game/shoot/targets/actions/TargetActionRegistry.h"

namespace {
const bool moveActionBySpeedRegistered = TargetActionRegistry::Register<MoveActionBySpeed>("MoveActionBySpeed", [](auto& type) {
    type.Field("moveActionProperties", &MoveActionBySpeed::moveActionProperties)
        .Field("isLoop", &MoveActionBySpeed::isLoop)
        .Check([](const MoveActionBySpeed& action, engine::LoadContext& ctx, const std::string& field) {
            if (action.moveActionProperties.empty()) {
                ctx.Fail(field.empty() ? "moveActionProperties" : field + ".moveActionProperties",
                         "a MoveActionBySpeed needs at least one step");
            }
        });
});
}  // namespace

// The step state is left out on purpose: isArrive holds a handle to the source's owner, so a
// copied test would watch the wrong transform.
MoveActionBySpeed::MoveActionBySpeed(const MoveActionBySpeed& other)
    : TargetAction(other), moveActionProperties(other.moveActionProperties), isLoop(other.isLoop) {}

std::shared_ptr<TargetAction> MoveActionBySpeed::Clone() const { return std::make_shared<MoveActionBySpeed>(*this); }

void MoveActionBySpeed::Inite(engine::Transform* owner) {
    ResetBeforeWait(owner);
    movePointIndex = 0;
    // Starting as "complete" sends the first step through its own stepWaitTime like the later
    // ones.
    stepComplete = true;
    isArrive = nullptr;
}

void MoveActionBySpeed::Update() {
    if (hasStop || HasComplete) {
        return;
    }
    const float delta = engine::Time::DeltaTime();
    if (!hasStart) {
        timer += delta;
        if (timer < waitTime) {
            return;
        }
        RaiseWithOwner(startEvent);
        hasStart = true;
        timer = 0.0f;
        if (hasStop || HasComplete) {
            return;  // the start event replaced or finished this action
        }
        if (moveActionProperties.empty()) {
            Complete();
            return;
        }
    }
    // On the starting frame, delta counts again here towards the first pause; with stepWaitTime 0
    // the first step loads and can move in that same frame.
    if (stepComplete) {
        timer += delta;
        if (timer < moveActionProperties[static_cast<size_t>(movePointIndex)].stepWaitTime) {
            return;
        }
        LoadStep();
        stepComplete = false;
        timer = 0.0f;
    }
    if (!isArrive) {
        return;
    }
    // Motion goes in whole frames, so the owner can end past the point. Under an unrotated,
    // unscaled parent at the origin, x 0.95 with speed 2 and delta 0.1 goes to 1.15; the next
    // frame's Greater test against 1 then ends the step.
    if (!isArrive()) {
        if (engine::Transform* owner = transform.Get()) {
            owner->Translate(moveSpeed * delta, engine::Space::World);
        }
        return;
    }
    // The timer has stayed at 0 since the step was loaded, so the next pause, which begins next
    // frame, is counted in full.
    stepComplete = true;
    ++movePointIndex;
    if (movePointIndex < static_cast<int>(moveActionProperties.size())) {
        return;
    }
    // A loop goes back to the first step without calling Complete, so completeEvent is not raised
    // per lap.
    if (isLoop) {
        movePointIndex = 0;
    } else {
        Complete();
    }
}

void MoveActionBySpeed::StopAction() { hasStop = true; }

void MoveActionBySpeed::LoadStep() {
    const MoveActionProperty& step = moveActionProperties[static_cast<size_t>(movePointIndex)];
    judge = step.judge;
    arriveAxis = step.arriveAxis;
    arrivePoint = step.arrivePoint;
    animationName = step.animationName;
    moveSpeed = step.moveSpeed;
    engine::Transform* owner = transform.Get();
    if (owner == nullptr) {
        isArrive = nullptr;
        return;
    }
    owner->SetLocalEulerAngles(step.angle);
    if (engine::Animator* animator = OwnerAnimator(); animator != nullptr && animationName != EnemyAnimationName::Null) {
        Helper::SetAnimBool(animator, animationName, true);
    }
    const auto axis = static_cast<int>(arriveAxis);
    // The axis indexes the position vector in the test below, so it must be in range before the
    // test is built.
    const bool validAxis = axis >= 0 && axis < ArriveAxisCount;
    if (!validAxis || (judge != ArriveJudge::Greater && judge != ArriveJudge::Samller)) {
        isArrive = nullptr;
        return;
    }
    // The test captures its own values and a handle, which it checks on each call; once the handle
    // is empty the test reads as not arrived.
    const engine::Handle<engine::Transform> tested(owner);
    const float point = arrivePoint;
    if (judge == ArriveJudge::Greater) {
        isArrive = [tested, axis, point] { return tested && tested->LocalPosition()[axis] >= point; };
    } else {
        isArrive = [tested, axis, point] { return tested && tested->LocalPosition()[axis] <= point; };
    }
}
