#pragma once
// A person in a mission (enemy or bystander). Besides the base script a person reacts to the
// player's shots (shockActions, when FireEffect is set), bleeds when hit, walks into
// obstacles (onObstacleCollision), can be hidden, killed for good (death: it then keeps its
// action and refuses every other) and have its animator re-enabled by events, and stops its
// action when the mission is over.
#include <memory>

#include "game/shoot/targets/BaseTarget.h"

class HumanTarget : public BaseTarget {
public:
    // OnFire (when FireEffect), OnGameOver, HideThisObj, SetHumanDeath and EnableAnimator.
    void AddListener() override;
    // Removes the handlers AddListener added.
    void RemoveListener() override;
    // Makes an action current, also the current one again (it restarts); refused once dead.
    void SetCurrentAction(std::shared_ptr<TargetAction> action) override;
    // Raises ShowBloodEffect with the own transform.
    void OnShoot(engine::Collider* collider) override;
    // An obstacle switches the person to onObstacleCollision.
    void OnCollisionOther(PropType prop) override;
    // The player fired: a person going about the line makes shockActions current.
    virtual void OnFire();
    // The mission is over: the current action stops.
    virtual void OnGameOver();

    // Own transform only: deactivates the person's object.
    void HideThisObj(engine::Transform* transform);
    // Own transform only: the person is dead for good.
    void SetHumanDeath(engine::Transform* transform);
    // Enables the person's animator, whichever transform the event names.
    void EnableAnimator(engine::Transform* transform);

    std::shared_ptr<TargetAction> deathAction;
    std::shared_ptr<TargetAction> shockActions;
    std::shared_ptr<TargetAction> onObstacleCollision;
    // React to the player's shots (configured).
    bool FireEffect = true;
    // The person is dead and takes no new action.
    bool death = false;

protected:
    void OwnActions() override;

private:
    // Whether AddListener registered OnFire, so RemoveListener removes the same set.
    bool fireListening_ = false;
};
