#pragma once
// An enemy: a person the player must kill. How many hits it takes depends on the player's best
// weapon against the stage's expected level (each level short costs one more head shot or two
// body shots); a body hit weighs 0.5, any other hit is a head shot weighing 1 and counted for
// the head-shot achievement. A wounded enemy plays injuredAction; one hit before the script
// has reached needStep of its steps plays stepNoCompleteAction and survives; otherwise it
// plays deathAction, whose events report the kill. DriveCar hides it (it got away in a car).
#include <memory>
#include <string>

#include "engine/core/Handle.h"
#include "game/shoot/targets/HumanTarget.h"

namespace engine {
class Collider;
}

class EnemyTarget : public HumanTarget {
public:
    const char* TypeName() const override { return "EnemyTarget"; }
    const char* KindName() const override { return "enemy"; }
    // shootCount with one decimal, e.g. "1.5".
    std::string ShotsText() const override;

    // The person's handlers, plus HideThisObj for DriveCar and AddStep for AddShootGameStep.
    void AddListener() override;
    // Removes the handlers AddListener added.
    void RemoveListener() override;
    // Bleeds, weighs and counts the hit, then wounds, holds or kills the enemy.
    void OnShoot(engine::Collider* collider) override;
    // With an animator: off the line nothing happens, on it Run is set and shockActions made
    // current. Without one: on the line shockActions is made current.
    void OnFire() override;

    // Own transform only: one more script step reached.
    void AddStep(engine::Transform* transform);
    // The weighted hits taken.
    float ShootCount() const { return shootCount; }

    std::shared_ptr<TargetAction> injuredAction;
    std::shared_ptr<TargetAction> stepNoCompleteAction;
    // Script steps that must be reached before the enemy can die (configured).
    int needStep = 0;
    // Script steps reached (AddShootGameStep for this enemy).
    int completeStep = 0;
    // Hits taken, weighted.
    float shootCount = 0.0f;
    // The colliders of the enemy's body and head (configured).
    engine::Handle<engine::Collider> bodyCollider;
    engine::Handle<engine::Collider> headCollider;

protected:
    void OwnActions() override;
};
