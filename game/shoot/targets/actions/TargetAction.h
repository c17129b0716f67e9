#pragma once
// One step of a target's script: a small state machine that a target makes current (Inite),
// drives once per frame (Update), stops when another action replaces it (StopAction) and
// leaves once HasComplete turns true. Actions move, turn and animate their owner and announce
// their start and completion on the event center, always with the owner's transform, so other
// targets, props and effects can react.
//
// Actions are authored as data (see TargetActionRegistry) and every target drives its own
// copy (Clone), so the configuration is shared and the run-time state never is. A copy takes
// the configuration only: its run-time state starts fresh.
#include <functional>
#include <memory>

#include "engine/core/Handle.h"
#include "engine/tween/TweenHandle.h"
#include "game/core/GameEventType.h"
#include "game/shoot/targets/EnemyAnimationName.h"

namespace engine {
class Animator;
class Transform;
}  // namespace engine

class TargetAction : public std::enable_shared_from_this<TargetAction> {
public:
    TargetAction() = default;
    // Copies the configuration; the copy has not run.
    TargetAction(const TargetAction& other);
    TargetAction& operator=(const TargetAction&) = delete;
    // Kills the action's tween without completing it.
    virtual ~TargetAction();

    // The registered type name ("MoveAction"); what scripts print as the current action.
    virtual const char* TypeName() const = 0;
    // A fresh copy of this action's configuration for one target.
    virtual std::shared_ptr<TargetAction> Clone() const = 0;

    // Made current on its owner: stores the owner, clears HasComplete and raises startEvent.
    virtual void Inite(engine::Transform* owner);
    // The per-frame step; nothing in the base.
    virtual void Update();
    // Replaced by another action or the mission is over: each action says what that means.
    virtual void StopAction() = 0;
    // Raises completeEvent (the action still reads as unfinished to its listeners), then sets
    // HasComplete.
    virtual void Complete();

    // True once the action has completed; cleared whenever it is made current.
    bool HasComplete = false;
    // The owner: the node that the action moves, turns and animates (run time).
    engine::Handle<engine::Transform> transform;
    // Raised with the owner's transform when the action starts; Null is none.
    GameEventType startEvent = GameEventType::Null;
    // Raised with the owner's transform when the action completes; Null is none.
    GameEventType completeEvent = GameEventType::Null;
    // Seconds before the action's motion begins (each action says how it uses them).
    float waitTime = 0.0f;

protected:
    // Raises an event with the owner's transform; Null raises nothing.
    void RaiseWithOwner(GameEventType eventType) const;
    // The first animator on the owner or its descendants, or null.
    engine::Animator* OwnerAnimator() const;
    // Sets an animator bool on the owner's first animator (nothing without one).
    void SetOwnerBool(EnemyAnimationName name, bool state) const;
    // The reset of actions whose start waits out waitTime: stops the action, stores the owner,
    // clears the timer and the flags; raises nothing yet.
    void ResetBeforeWait(engine::Transform* owner);
    // Counts the frame's time towards waitTime; the first frame the wait is exceeded it marks
    // the start, raises startEvent and returns true. False while waiting, and once started,
    // complete or frozen.
    bool StartsAfterWait();
    // A tween completion that calls Complete, keeping a shared action alive for the call.
    std::function<void()> CompleteCallback();

    // Run-time state most actions share.
    float timer = 0.0f;
    bool hasStart = false;
    bool hasStop = false;
    // The action's running tween, if any.
    engine::TweenHandle _tweener;
};
