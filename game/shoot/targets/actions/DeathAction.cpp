/*
 * Sets the owner's Death bool between the start and complete events, all inside Inite; the
 * inherited Update does nothing.
 */
#include "game/shoot/targets/actions/DeathAction.h"

#include "game/shoot/targets/actions/TargetActionRegistry.h"

namespace {
const bool deathActionRegistered = TargetActionRegistry::Register<DeathAction>("DeathAction");
}  // namespace

void DeathAction::Inite(engine::Transform* owner) {
    TargetAction::Inite(owner);
    SetOwnerBool(EnemyAnimationName::Death, true);
    Complete();
}

void DeathAction::StopAction() {}
