#pragma once
// A prop of the mission: shooting it plays onShootAction (not restarted while it is current),
// and a person walking into its trigger volume is told what kind of prop it met (an Obstacle
// switches the person to its obstacle-collision action). A person is recognised by the
// HumanTarget on the other collider's own object (a person's root carries a trigger collider
// for this), so the head and body colliders of a person never count as contacts.
#include <memory>

#include "game/shoot/targets/BaseTarget.h"

class PropTarget : public BaseTarget {
public:
    const char* TypeName() const override { return "PropTarget"; }
    const char* KindName() const override { return "prop"; }

    // Props have no handlers of their own.
    void AddListener() override;
    void RemoveListener() override;
    // Makes onShootAction current (refused while it is current already).
    void OnShoot(engine::Collider* collider) override;
    // A person's collider entered the prop's trigger.
    void OnTriggerEnter(engine::Collider* other) override;

    std::shared_ptr<TargetAction> onShootAction;
    PropType propType = PropType::Obstacle;

protected:
    void OwnActions() override;
};
