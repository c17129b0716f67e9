/*
 * Holds the behaviour enemies and bystanders share: event handlers that either switch the current
 * action or change the person directly. Switching goes through SetCurrentAction, which stops the
 * old action before starting the new one. SetHumanDeath closes that path for good by setting
 * death, so the death action has to be current before that event arrives.
 */
#include "game/shoot/targets/HumanTarget.h"

#include "engine/animation/Animator.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "game/core/EventCenter.h"

void HumanTarget::AddListener() {
    // Remembers the choice made now, so that a later change to FireEffect cannot make
    // RemoveListener skip or invent a registration.
    fireListening_ = FireEffect;
    if (fireListening_) {
        // OnFire is virtual, so this pointer to member reaches the override of the derived class.
        EventCenter::AddListener(GameEventType::OnFire, CallBack<>(this, &HumanTarget::OnFire));
    }
    EventCenter::AddListener(GameEventType::ShootGameOver, CallBack<>(this, &HumanTarget::OnGameOver));
    EventCenter::AddListener(GameEventType::HideTarget, CallBack<engine::Transform*>(this, &HumanTarget::HideThisObj));
    EventCenter::AddListener(GameEventType::SetHumanDeath, CallBack<engine::Transform*>(this, &HumanTarget::SetHumanDeath));
    EventCenter::AddListener(GameEventType::EnableAnimator,
                             CallBack<engine::Transform*>(this, &HumanTarget::EnableAnimator));
}

void HumanTarget::RemoveListener() {
    if (fireListening_) {
        EventCenter::RemoveListener(GameEventType::OnFire, CallBack<>(this, &HumanTarget::OnFire));
        fireListening_ = false;
    }
    EventCenter::RemoveListener(GameEventType::ShootGameOver, CallBack<>(this, &HumanTarget::OnGameOver));
    EventCenter::RemoveListener(GameEventType::HideTarget, CallBack<engine::Transform*>(this, &HumanTarget::HideThisObj));
    EventCenter::RemoveListener(GameEventType::SetHumanDeath,
                                CallBack<engine::Transform*>(this, &HumanTarget::SetHumanDeath));
    EventCenter::RemoveListener(GameEventType::EnableAnimator,
                                CallBack<engine::Transform*>(this, &HumanTarget::EnableAnimator));
}

void HumanTarget::SetCurrentAction(std::shared_ptr<TargetAction> action) {
    // An empty action is an unconfigured reaction: the person carries on with what it was doing.
    if (death || !action) {
        return;
    }
    if (currentAction) {
        currentAction->StopAction();
    }
    SetInLineAction(action);
    currentAction = action;
    // Starts last, so code reached from Inite already sees the new currentAction. The by-value
    // parameter keeps the action alive for the whole call even if it is replaced meanwhile.
    action->Inite(GetTransform());
}

void HumanTarget::OnShoot(engine::Collider* /*collider*/) {
    EventCenter::Broadcast(GameEventType::ShowBloodEffect, GetTransform());
}

void HumanTarget::OnCollisionOther(PropType prop) {
    if (prop == PropType::Obstacle) {
        // Meeting another obstacle while this action is current restarts it.
        SetCurrentAction(onObstacleCollision);
    }
}

void HumanTarget::OnFire() {
    if (inLineAction) {
        SetCurrentAction(shockActions);
    }
}

void HumanTarget::OnGameOver() {
    if (currentAction) {
        // The pointer is kept, so currentAction still names the stopped action, and this handler
        // alone does not prevent a later switch.
        currentAction->StopAction();
    }
}

void HumanTarget::HideThisObj(engine::Transform* transform) {
    if (IsOwn(transform)) {
        GetGameObject()->SetActive(false);
    }
}

void HumanTarget::SetHumanDeath(engine::Transform* transform) {
    if (IsOwn(transform)) {
        // Only the flag changes; the action now current keeps running.
        death = true;
    }
}

void HumanTarget::EnableAnimator(engine::Transform* /*transform*/) {
    if (m_animaor) {
        m_animaor->SetEnabled(true);
    }
}

// Runs the base step first, then covers the three actions declared at this level; derived classes
// extend the chain in the same way.
void HumanTarget::OwnActions() {
    BaseTarget::OwnActions();
    deathAction = OwnCopy(deathAction);
    shockActions = OwnCopy(shockActions);
    onObstacleCollision = OwnCopy(onObstacleCollision);
}
