/*
 * Sets one animator bool in Inite and has no clock, tween or call to Complete.
 */
#include "game/shoot/targets/actions/SitPoseAction.h"

#include "game/shoot/targets/actions/TargetActionRegistry.h"

namespace {
const bool sitPoseActionRegistered = TargetActionRegistry::Register<SitPoseAction>("SitPoseAction");
}  // namespace

void SitPoseAction::Inite(engine::Transform* owner) {
    TargetAction::Inite(owner);
    SetOwnerBool(EnemyAnimationName::SitPose, true);
}

void SitPoseAction::StopAction() {}
