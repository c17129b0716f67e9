/*
 * Gives a bystander its two reactions: one hit leads straight to deathAction, without the weighing
 * an enemy does, and a shot fired nearby or not frightens it. Both build on the HumanTarget
 * handlers.
 */
#include "game/shoot/targets/OrdinaryTarget.h"

#include "engine/scene/ComponentRegistry.h"
#include "game/core/Helper.h"
#include "game/shoot/targets/actions/TargetActionCodec.h"

namespace {
const bool ordinaryTargetRegistered = engine::ComponentRegistry::Register<OrdinaryTarget>("OrdinaryTarget", [](auto& type) {
    type.Field("eventStructs", &OrdinaryTarget::eventStructs)
        .Field("lineActions", &OrdinaryTarget::lineActions)
        .Field("deathAction", &OrdinaryTarget::deathAction)
        .Field("shockActions", &OrdinaryTarget::shockActions)
        .Field("onObstacleCollision", &OrdinaryTarget::onObstacleCollision)
        .Field("FireEffect", &OrdinaryTarget::FireEffect);
});
}  // namespace

void OrdinaryTarget::AddListener() { HumanTarget::AddListener(); }

void OrdinaryTarget::RemoveListener() { HumanTarget::RemoveListener(); }

void OrdinaryTarget::OnShoot(engine::Collider* collider) {
    HumanTarget::OnShoot(collider);
    // Not guarded, so another hit restarts deathAction until SetHumanDeath has set the death flag.
    SetCurrentAction(deathAction);
}

void OrdinaryTarget::OnFire() {
    HumanTarget::OnFire();
    // Set whether or not the person is in a line action, unlike shockActions, which the base call
    // starts only there.
    Helper::SetAnimBool(m_animaor.Get(), EnemyAnimationName::AfraidRun, true);
}
