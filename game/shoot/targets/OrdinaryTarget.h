#pragma once
// A bystander: shooting one plays its deathAction (whether that fails the mission is up to the
// events that action carries), and the player's shots frighten it (AfraidRun).
#include "game/shoot/targets/HumanTarget.h"

class OrdinaryTarget : public HumanTarget {
public:
    const char* TypeName() const override { return "OrdinaryTarget"; }
    const char* KindName() const override { return "ordinary"; }

    // The person's handlers.
    void AddListener() override;
    // The person's handlers.
    void RemoveListener() override;
    // Bleeds, then makes deathAction current.
    void OnShoot(engine::Collider* collider) override;
    // The person's reaction, then AfraidRun.
    void OnFire() override;
};
