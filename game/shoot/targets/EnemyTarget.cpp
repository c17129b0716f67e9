/*
 * Decides what each hit does to an enemy: wound it, hold it alive, or kill it. OnShoot adds a
 * weight to shootCount, compares the total with the weapon level shortfall, then checks
 * completeStep, which AddStep advances through events. Whatever action results goes through the
 * inherited SetCurrentAction, which ignores empty actions and refuses new ones once death is set.
 * AddListener and RemoveListener must stay mirror images, since the event center calls back into
 * this object.
 */
#include "game/shoot/targets/EnemyTarget.h"

#include <cstdio>

#include "engine/core/Log.h"
#include "engine/physics/Collider.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Transform.h"
#include "game/core/DataManager.h"
#include "game/core/EventCenter.h"
#include "game/core/Helper.h"
#include "game/shoot/ShootGameManager.h"
#include "game/shoot/targets/actions/TargetActionCodec.h"

namespace {
// The constant exists for its initialiser, which registers the type during static initialisation.
// The strings are the keys used in data, so renaming one breaks existing data. The running totals
// shootCount and completeStep are not registered and start at 0.
const bool enemyTargetRegistered = engine::ComponentRegistry::Register<EnemyTarget>("EnemyTarget", [](auto& type) {
    type.Field("eventStructs", &EnemyTarget::eventStructs)
        .Field("lineActions", &EnemyTarget::lineActions)
        .Field("deathAction", &EnemyTarget::deathAction)
        .Field("shockActions", &EnemyTarget::shockActions)
        .Field("onObstacleCollision", &EnemyTarget::onObstacleCollision)
        .Field("FireEffect", &EnemyTarget::FireEffect)
        .Field("injuredAction", &EnemyTarget::injuredAction)
        .Field("stepNoCompleteAction", &EnemyTarget::stepNoCompleteAction)
        .Field("needStep", &EnemyTarget::needStep)
        .Field("bodyCollider", &EnemyTarget::bodyCollider)
        .Field("headCollider", &EnemyTarget::headCollider);
});

// A body hit weighs half a head shot.
constexpr float kBodyWeight = 0.5f;
constexpr float kHeadWeight = 1.0f;

// The stage's expected weapon level; 0 without a mission controller.
int NeedWeaponLevel() {
    const ShootGameManager* manager = ShootGameManager::Instance();
    return manager ? manager->GetCurrentNeedWeaponLevel() : 0;
}
}  // namespace

// Weights are 0.5 and 1, so one decimal shows the total exactly.
std::string EnemyTarget::ShotsText() const {
    char text[32];
    std::snprintf(text, sizeof text, "%.1f", static_cast<double>(shootCount));
    return text;
}

void EnemyTarget::AddListener() {
    HumanTarget::AddListener();
    // HideThisObj already answers HideTarget through the base class; this adds DriveCar as a
    // second event for the same handler.
    EventCenter::AddListener(GameEventType::DriveCar, CallBack<engine::Transform*>(this, &HumanTarget::HideThisObj));
    EventCenter::AddListener(GameEventType::AddShootGameStep, CallBack<engine::Transform*>(this, &EnemyTarget::AddStep));
}

void EnemyTarget::RemoveListener() {
    HumanTarget::RemoveListener();
    EventCenter::RemoveListener(GameEventType::DriveCar, CallBack<engine::Transform*>(this, &HumanTarget::HideThisObj));
    EventCenter::RemoveListener(GameEventType::AddShootGameStep,
                                CallBack<engine::Transform*>(this, &EnemyTarget::AddStep));
}

void EnemyTarget::OnShoot(engine::Collider* collider) {
    HumanTarget::OnShoot(collider);
    float weight = kHeadWeight;
    if (collider != nullptr && collider == bodyCollider.Get()) {
        weight = kBodyWeight;
    } else {
        // Reached by any collider other than bodyCollider, including a null one, so an enemy
        // without a configured body collider takes every hit as a head shot.
        DataManager::SetBulletToHead(DataManager::BulletToHead() + 1);
        EventCenter::Broadcast(GameEventType::ShowBulletToHeadUi);
    }
    shootCount += weight;
    // Stage level 5 against a best item level of 3 gives 2: body hits total 0.5, 1.0 and 1.5 and
    // only wound, and the fourth reaches 2.0 and passes. With a shortfall of 0 or less the first
    // hit passes, as the total is then at least 0.5.
    const auto needed = static_cast<float>(NeedWeaponLevel() - DataManager::CurrentMaxItemLevel());
    if (shootCount < needed) {
        // A wounded enemy keeps its running injuredAction; without this return each further hit
        // would restart it, because SetCurrentAction restarts the current action.
        if (injuredAction && currentAction == injuredAction) {
            return;
        }
        engine::Log::Write("============受伤================");
        Helper::SetAnimBool(m_animaor.Get(), EnemyAnimationName::AfraidRun, true);
        SetCurrentAction(injuredAction);
    } else if (completeStep < needStep) {
        // The hits stay counted, so once enough steps are reached a single further hit can kill.
        SetCurrentAction(stepNoCompleteAction);
    } else {
        if (deathAction && currentAction == deathAction) {
            return;
        }
        SetCurrentAction(deathAction);
    }
}

// Replaces the base reaction instead of extending it, so that Run is set before shockActions
// starts.
void EnemyTarget::OnFire() {
    if (m_animaor) {
        if (!inLineAction) {
            return;
        }
        Helper::SetAnimBool(m_animaor.Get(), EnemyAnimationName::Run, true);
        SetCurrentAction(shockActions);
    } else if (inLineAction) {
        SetCurrentAction(shockActions);
    }
}

void EnemyTarget::AddStep(engine::Transform* transform) {
    if (IsOwn(transform)) {
        ++completeStep;
    }
}

// The base call covers the shared actions; an action field added to this class needs its own line
// here. OnShoot compares currentAction with these pointers, so they must be replaced before one of
// them is made current.
void EnemyTarget::OwnActions() {
    HumanTarget::OwnActions();
    injuredAction = OwnCopy(injuredAction);
    stepNoCompleteAction = OwnCopy(stepNoCompleteAction);
}
