/*
 * Holds the life cycle the actions share. An action starts either at once, through Inite, or late,
 * through ResetBeforeWait followed by StartsAfterWait on each frame; both store the owner before
 * startEvent is raised. Tween-driven actions reach Complete through CompleteCallback.
 */
#include "game/shoot/targets/actions/TargetAction.h"

#include "engine/time/Time.h"

#include "engine/animation/Animator.h"
#include "engine/scene/Transform.h"
#include "game/core/EventCenter.h"
#include "game/core/Helper.h"

// The tween handle is not copied, so destroying a copy cannot kill the source's tween.
TargetAction::TargetAction(const TargetAction& other)
    : std::enable_shared_from_this<TargetAction>(),
      startEvent(other.startEvent),
      completeEvent(other.completeEvent),
      waitTime(other.waitTime) {}

TargetAction::~TargetAction() { _tweener.Kill(false); }

void TargetAction::Inite(engine::Transform* owner) {
    transform = owner;
    HasComplete = false;
    RaiseWithOwner(startEvent);
}

void TargetAction::Update() {}

void TargetAction::Complete() {
    RaiseWithOwner(completeEvent);
    HasComplete = true;
}

void TargetAction::ResetBeforeWait(engine::Transform* owner) {
    // Stopping comes first: it must act on the old owner (MoveAction clears Walk there), and the
    // hasStop it may set is cleared below.
    StopAction();
    transform = owner;
    timer = 0.0f;
    hasStart = false;
    hasStop = false;
    HasComplete = false;
}

bool TargetAction::StartsAfterWait() {
    if (HasComplete || hasStop || hasStart) {
        return false;
    }
    timer += engine::Time::DeltaTime();
    if (timer <= waitTime) {
        return false;
    }
    // Set before the event, so an Update called by a listener cannot start the action twice.
    hasStart = true;
    RaiseWithOwner(startEvent);
    return true;
}

void TargetAction::RaiseWithOwner(GameEventType eventType) const {
    if (eventType != GameEventType::Null) {
        EventCenter::Broadcast(eventType, transform.Get());
    }
}

engine::Animator* TargetAction::OwnerAnimator() const {
    engine::Transform* owner = transform.Get();
    return owner ? owner->GetComponentInChildren<engine::Animator>(true) : nullptr;
}

void TargetAction::SetOwnerBool(EnemyAnimationName name, bool state) const {
    Helper::SetAnimBool(OwnerAnimator(), name, state);
}

std::function<void()> TargetAction::CompleteCallback() {
    std::weak_ptr<TargetAction> weak = weak_from_this();
    // An action not held by a shared_ptr has no weak pointer to lock, so the callback uses this
    // directly and relies on the destructor killing the tween.
    if (weak.expired()) {
        return [this] { Complete(); };
    }
    return [weak] {
        if (const std::shared_ptr<TargetAction> self = weak.lock()) {
            self->Complete();
        }
    };
}
