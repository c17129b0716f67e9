#pragma once
// Anything in a mission that the player can shoot or that reacts to the mission's script:
// enemies, bystanders and props. A target plays a line of actions one after another and
// switches to other actions when configured events are raised, when it is shot, when the
// player fires or when it walks into an obstacle. Kills and escapes reach the mission flow
// only as events raised by its actions.
//
// A target waits from its start until StageCameraTweenComplete, then plays its line. When it
// starts it takes its own copy of every action its fields name (one copy per authored action:
// a file named in the line and in an event entry is one copy), so the run-time state of an
// action never leaks between targets. Only the first five eventStructs are listened to.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/core/Handle.h"
#include "game/shoot/targets/EventStruct.h"
#include "game/shoot/targets/PropType.h"
#include "game/shoot/targets/actions/TargetAction.h"

namespace engine {
class Animator;
class Collider;
class Transform;
}  // namespace engine

class BaseTarget : public engine::Component {
public:
    // Registers the class's own event handlers (when the target starts its script).
    virtual void AddListener() = 0;
    // Removes exactly the handlers AddListener added.
    virtual void RemoveListener() = 0;
    // The player's shot hit this collider (the target's own or a descendant's).
    virtual void OnShoot(engine::Collider* collider) = 0;
    // Takes the target's own action copies, finds its animator and listens for the start of
    // the script and for its first five eventStructs.
    void Start() override;
    // Handlers of eventStructs[0] to [4]: whichever target the event names, make that entry's
    // action current.
    virtual void AddListener0(engine::Transform* transform);
    virtual void AddListener1(engine::Transform* transform);
    virtual void AddListener2(engine::Transform* transform);
    virtual void AddListener3(engine::Transform* transform);
    virtual void AddListener4(engine::Transform* transform);
    // Drives the current action and moves along the line when a line action completes.
    void Update() override;
    // Removes every handler the target added.
    void OnDestroy() override;
    // Makes an action current (stopping the previous one); refused for none or for the
    // action already current.
    virtual void SetCurrentAction(std::shared_ptr<TargetAction> action);
    // The target walked into a prop of this kind; nothing in the base.
    virtual void OnCollisionOther(PropType prop);

    // Starts the script: the class's handlers, then the line's current element.
    void IniteTarget();
    // Moves to the next line element, or to no action after the last.
    void NextAction();
    // inLineAction = whether action is an element of lineActions.
    void SetInLineAction(const std::shared_ptr<TargetAction>& action);

    // How scripts name the kind: "enemy", "ordinary" or "prop".
    virtual const char* KindName() const = 0;
    // The weighted hits taken, one decimal ("0.5"), for enemies; "-" for other kinds.
    virtual std::string ShotsText() const { return "-"; }
    // The type name of the current action (kept after it completes), or "none".
    virtual std::string CurrentActionName() const;

    // Event-triggered actions (configured); only the first five entries are used.
    std::vector<EventStruct> eventStructs;
    // The first animator on the target or its descendants, taken when the target starts.
    engine::Handle<engine::Animator> m_animaor;
    // The main script, played in order (configured).
    std::vector<std::shared_ptr<TargetAction>> lineActions;
    // The action being driven, or none.
    std::shared_ptr<TargetAction> currentAction;
    // Position in lineActions.
    int lineActionIndex = 0;
    // The current action is one of lineActions.
    bool inLineAction = false;
    // The target has started its script.
    bool hasInite = false;

    // The most eventStructs a target listens to.
    static constexpr int kListenedEventStructs = 5;

protected:
    // Replaces each action field with this target's own copy; subclasses add their fields.
    virtual void OwnActions();
    // This target's copy of an authored action (the same copy for the same authored action);
    // none stays none.
    std::shared_ptr<TargetAction> OwnCopy(const std::shared_ptr<TargetAction>& authored);
    // True when the event's transform is this target's own.
    bool IsOwn(const engine::Transform* transform) const;

private:
    // Makes eventStructs[index].action current.
    void OnEventStruct(int index);

    std::map<const TargetAction*, std::shared_ptr<TargetAction>> copies_;
    bool startListening_ = false;
    // The events of the eventStruct handlers added, by entry.
    std::vector<GameEventType> listenedEvents_;
};
