/*
 * Runs a target's script as a small state machine around currentAction. Start swaps the configured
 * actions for private copies and subscribes to events; IniteTarget later begins the line, and
 * Update drives whichever action is current. Line progress and events both switch actions through
 * SetCurrentAction, while inLineAction decides whether a completed action advances the line.
 */
#include "game/shoot/targets/BaseTarget.h"

#include <algorithm>

#include "engine/animation/Animator.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "game/core/EventCenter.h"

namespace {
using Handler = void (BaseTarget::*)(engine::Transform*);
// The event passes only a transform, so the entry index has to be carried by the function itself.
// Position i here must match eventStructs[i], and OnDestroy uses the same positions to
// unsubscribe.
constexpr Handler kEventStructHandlers[BaseTarget::kListenedEventStructs] = {
    &BaseTarget::AddListener0, &BaseTarget::AddListener1, &BaseTarget::AddListener2,
    &BaseTarget::AddListener3, &BaseTarget::AddListener4,
};
}  // namespace

void BaseTarget::Start() {
    OwnActions();
    // The map is needed only while OwnActions runs. Its keys are raw addresses of authored
    // actions, so keeping them longer could match a different action later created at the same
    // address.
    copies_.clear();
    EventCenter::AddListener(GameEventType::StageCameraTweenComplete, CallBack<>(this, &BaseTarget::IniteTarget));
    startListening_ = true;
    m_animaor = GetComponentInChildren<engine::Animator>(true);
    const int count = std::min(static_cast<int>(eventStructs.size()), kListenedEventStructs);
    for (int i = 0; i < count; ++i) {
        const GameEventType eventType = eventStructs[static_cast<size_t>(i)].eventType;
        EventCenter::AddListener(eventType, CallBack<engine::Transform*>(this, kEventStructHandlers[i]));
        // Records the event actually subscribed to, so removal still matches if eventStructs is
        // changed afterwards.
        listenedEvents_.push_back(eventType);
    }
}

void BaseTarget::AddListener0(engine::Transform* /*transform*/) { OnEventStruct(0); }
void BaseTarget::AddListener1(engine::Transform* /*transform*/) { OnEventStruct(1); }
void BaseTarget::AddListener2(engine::Transform* /*transform*/) { OnEventStruct(2); }
void BaseTarget::AddListener3(engine::Transform* /*transform*/) { OnEventStruct(3); }
void BaseTarget::AddListener4(engine::Transform* /*transform*/) { OnEventStruct(4); }

void BaseTarget::OnEventStruct(int index) {
    if (index < static_cast<int>(eventStructs.size())) {
        SetCurrentAction(eventStructs[static_cast<size_t>(index)].action);
    }
}

void BaseTarget::Update() {
    if (!hasInite || !currentAction) {
        return;
    }
    // Held for the call: the action may replace itself through the events it raises.
    const std::shared_ptr<TargetAction> driven = currentAction;
    driven->Update();
    // Tests currentAction again rather than driven, because the update may have replaced or
    // cleared it. An action outside the line stays current after it completes and does not advance
    // the line.
    if (currentAction && currentAction->HasComplete && inLineAction) {
        NextAction();
    }
}

void BaseTarget::OnDestroy() {
    // The class's handlers are added only in IniteTarget, so a target destroyed before its script
    // starts has none to remove.
    if (hasInite) {
        RemoveListener();
    }
    if (startListening_) {
        EventCenter::RemoveListener(GameEventType::StageCameraTweenComplete, CallBack<>(this, &BaseTarget::IniteTarget));
        startListening_ = false;
    }
    for (size_t i = 0; i < listenedEvents_.size(); ++i) {
        EventCenter::RemoveListener(listenedEvents_[i], CallBack<engine::Transform*>(this, kEventStructHandlers[i]));
    }
    listenedEvents_.clear();
}

void BaseTarget::SetCurrentAction(std::shared_ptr<TargetAction> action) {
    if (!action || action == currentAction) {
        return;
    }
    if (currentAction) {
        currentAction->StopAction();
    }
    SetInLineAction(action);
    // Assigned before Inite, so that if Inite raises an event that switches the action again, the
    // newer choice is not overwritten on return.
    currentAction = action;
    action->Inite(GetTransform());
}

void BaseTarget::OnCollisionOther(PropType /*prop*/) {}

void BaseTarget::IniteTarget() {
    if (hasInite) {
        return;  // the script starts once; a second start would add every handler twice
    }
    hasInite = true;
    // Handlers go in before the first action starts, so events raised by that action's Inite
    // already reach them.
    AddListener();
    if (!lineActions.empty() && lineActionIndex >= 0 && lineActionIndex < static_cast<int>(lineActions.size())) {
        SetCurrentAction(lineActions[static_cast<size_t>(lineActionIndex)]);
        inLineAction = true;
    }
}

void BaseTarget::NextAction() {
    // With two line actions the index goes from 0 to 1 and plays the second, then to 2, which
    // leaves no current action.
    ++lineActionIndex;
    if (lineActionIndex < static_cast<int>(lineActions.size())) {
        SetCurrentAction(lineActions[static_cast<size_t>(lineActionIndex)]);
    } else {
        currentAction = nullptr;
    }
}

void BaseTarget::SetInLineAction(const std::shared_ptr<TargetAction>& action) {
    // Compares pointers, which works because an action named in both the line and an event entry
    // shares one copy. lineActionIndex is left alone: if an event plays element 2 while the index
    // is 0, its completion leads to element 1.
    inLineAction = std::find(lineActions.begin(), lineActions.end(), action) != lineActions.end();
}

std::string BaseTarget::CurrentActionName() const { return currentAction ? currentAction->TypeName() : "none"; }

void BaseTarget::OwnActions() {
    for (EventStruct& entry : eventStructs) {
        entry.action = OwnCopy(entry.action);
    }
    for (std::shared_ptr<TargetAction>& action : lineActions) {
        action = OwnCopy(action);
    }
}

std::shared_ptr<TargetAction> BaseTarget::OwnCopy(const std::shared_ptr<TargetAction>& authored) {
    if (!authored) {
        return nullptr;
    }
    // The lookup inserts an empty pointer for an action not met before, and the reference lets the
    // clone be stored in that same slot.
    auto& copy = copies_[authored.get()];
    if (!copy) {
        copy = authored->Clone();
    }
    return copy;
}

bool BaseTarget::IsOwn(const engine::Transform* transform) const { return transform != nullptr && transform == GetTransform(); }
