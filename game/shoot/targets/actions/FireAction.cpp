/*
 * Times a shot in two phases with one timer: Update counts it first against waitTime, then against
 * activeTime. hasStart tells the phases apart, and hasStop or HasComplete ends the counting.
 */
#include "game/shoot/targets/actions/FireAction.h"

#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/time/Time.h"
#include "game/shoot/targets/actions/TargetActionRegistry.h"

namespace {
const bool fireActionRegistered = TargetActionRegistry::Register<FireAction>(
    "FireAction", [](auto& type) { type.Field("activeTime", &FireAction::activeTime); });
}  // namespace

void FireAction::Inite(engine::Transform* owner) {
    TargetAction::Inite(owner);
    timer = 0.0f;
    hasStop = false;
    hasStart = false;
    engine::Log::Write("=========Fire==========");
}

void FireAction::Update() {
    if (HasComplete || hasStop) {
        return;
    }
    timer += engine::Time::DeltaTime();
    if (!hasStart) {
        if (timer > waitTime) {
            hasStart = true;
            // Zeroing the timer makes activeTime count from the shot: with waitTime 0.5 and
            // activeTime 1, the action completes just past 1.5 seconds after Inite.
            timer = 0.0f;
            SetOwnerBool(EnemyAnimationName::Fire, true);
            if (engine::Transform* owner = transform.Get()) {
                owner->GetGameObject()->BroadcastMessage("ShowFireEffect");
            }
        }
    } else if (timer > activeTime) {
        Complete();
    }
}

void FireAction::StopAction() { hasStop = true; }

void FireAction::Complete() {
    // The base call comes first, so completeEvent is raised while Walk and Fire still have their
    // old values.
    TargetAction::Complete();
    SetOwnerBool(EnemyAnimationName::Walk, false);
    SetOwnerBool(EnemyAnimationName::Fire, false);
}
