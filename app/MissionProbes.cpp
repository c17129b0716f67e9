/*
 * Turns the state of the running mission into short texts and yes-or-no answers, reading the
 * mission manager, the scope controller, the main camera and the scene afresh on each call. The
 * text probes answer with one fixed word when there is no mission to describe. Those about aiming
 * cast the controller's own fire ray, so they agree with it on what lies under the sight.
 */
#include "app/MissionProbes.h"

#include <algorithm>
#include <cstdio>
#include <functional>
#include <map>

#include "engine/physics/Collider.h"
#include "engine/core/Screen.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/scene/World.h"
#include "game/shoot/ShootGameManager.h"
#include "game/shoot/SnipeController.h"
#include "game/shoot/targets/BaseTarget.h"
#include "game/ui/UIManager.h"

namespace {

constexpr const char* kNone = "(none)";

bool InMission() { return ShootGameManager::Instance() != nullptr; }

// The rest yaw that yaws are compared with: the controller's once configured, else the stage's.
float RestYaw() {
    // The controller's angle counts only once its camera is set; until then the yaw the stage was
    // built with stands in, and 0 when there is no mission either.
    const SnipeController* snipe = SnipeController::Instance();
    if (snipe != nullptr && snipe->m_GameCamera) {
        return snipe->initeAngle.y;
    }
    const ShootGameManager* manager = ShootGameManager::Instance();
    return manager != nullptr ? manager->BuiltRestYaw() : 0.0f;
}

bool PanelOpen(UIPanelType type) {
    // Searches the whole stack, so a panel covered by another still counts as open.
    const auto stack = UIManager::Instance()->StackTypes();
    return std::find(stack.begin(), stack.end(), type) != stack.end();
}

// Every object in pre-order over the scene's roots and then the kept-alive roots, inactive
// ones included.
void ForEachObject(const std::function<void(engine::GameObject*)>& fn) {
    // A std::function rather than a plain lambda, because the visitor has to call itself by name.
    std::function<void(engine::GameObject*)> visit = [&](engine::GameObject* o) {
        fn(o);
        for (const auto& child : o->Children()) {
            visit(child.get());
        }
    };
    engine::World::Get().ForEachRoot([&](engine::GameObject* root) {
        visit(root);
        return true;
    });
}

bool IsSelfOrDescendant(const engine::GameObject* object, const engine::GameObject* ancestor) {
    // The object itself is compared first, then each parent up to the root. A null object or a
    // null ancestor gives false.
    for (const engine::GameObject* o = object; o != nullptr; o = o->Parent()) {
        if (o == ancestor) {
            return true;
        }
    }
    return false;
}

}  // namespace

std::string MissionProbes::TwoDecimals(float value) {
    char buffer[64];
    std::snprintf(buffer, sizeof(buffer), "%.2f", static_cast<double>(value));
    std::string text = buffer;
    // A small negative such as -0.004 rounds to "-0.00"; dropping the sign keeps equal-looking
    // values equal as text.
    if (text == "-0.00") {
        text = "0.00";
    }
    return text;
}

std::string MissionProbes::Camera() {
    const engine::Camera* camera = engine::Camera::Main();
    if (!InMission() || camera == nullptr) {
        return kNone;
    }
    const glm::vec3 e = camera->GetTransform()->EulerAngles();
    const float pitch = SnipeController::NormalizeX(e.x);
    // The yaw is normalised against the rest yaw, so the reading depends on whether the controller
    // is configured yet.
    const float yaw = SnipeController::NormalizeY(e.y, RestYaw());
    return TwoDecimals(pitch) + " " + TwoDecimals(yaw) + " " + TwoDecimals(camera->FieldOfView());
}

std::string MissionProbes::Scope() {
    const SnipeController* snipe = SnipeController::Instance();
    if (!InMission() || snipe == nullptr) {
        return kNone;
    }
    return SnipeController::StateName(snipe->State());
}

std::string MissionProbes::Mission() {
    const ShootGameManager* manager = ShootGameManager::Instance();
    if (manager == nullptr) {
        return kNone;
    }
    std::string state = "playing";
    const SnipeController* snipe = SnipeController::Instance();
    // The order decides when several cases hold: a finished mission is won or lost whatever panels
    // are open, and a hint hides a pause. With 2 of 5 enemies killed and nothing else going on,
    // the text is "2 5 playing".
    if (manager->complete) {
        state = manager->Won() ? "won" : "lost";
    } else if (PanelOpen(UIPanelType::ShootTipsPanel)) {
        state = "hint";
    } else if (PanelOpen(UIPanelType::ShootGamePausePanel)) {
        state = "paused";
    } else if (snipe == nullptr || !snipe->hasInite) {
        state = "starting";
    }
    return std::to_string(manager->killEnemyCount) + " " + std::to_string(manager->BuiltEnemyCount()) + " " + state;
}

std::vector<std::string> MissionProbes::Targets() {
    if (!InMission()) {
        return {kNone};
    }
    std::vector<std::string> lines;
    std::map<std::string, int> seen;
    ForEachObject([&](engine::GameObject* object) {
        // Counts every object of this name, with or without a target, so the number tells its
        // place among all namesakes. If the second of three objects named Guard has no target, the
        // lines name Guard and Guard#3.
        const int index = ++seen[object->Name()];
        for (const auto& component : object->Components()) {
            const auto* target = dynamic_cast<const BaseTarget*>(component.get());
            if (target == nullptr) {
                continue;
            }
            const std::string name = index > 1 ? object->Name() + "#" + std::to_string(index) : object->Name();
            lines.push_back("target " + name + " " + target->KindName() + " " +
                            (object->ActiveInHierarchy() ? "active" : "inactive") + " " +
                            target->CurrentActionName() + " " + target->ShotsText());
        }
    });
    // The count goes in last, once all targets are known, and does not include its own line. A
    // mission without targets gives the single line "0", unlike the answer outside a mission.
    lines.insert(lines.begin(), std::to_string(lines.size()));
    return lines;
}

std::string MissionProbes::Aim() {
    const engine::Camera* camera = engine::Camera::Main();
    if (!InMission() || camera == nullptr) {
        return kNone;
    }
    engine::Ray ray;
    engine::RaycastHit hit;
    if (!SnipeController::CastFireRay(*camera, ray, hit)) {
        // Differs from the answer without a mission or camera: here the ray was cast and met
        // nothing.
        return "(nothing)";
    }
    const engine::GameObject* collider = hit.GetGameObject();
    if (collider == nullptr) {
        return "(nothing)";
    }
    const BaseTarget* target = collider->GetComponentInParent<BaseTarget>();
    if (target == nullptr) {
        return collider->Name();
    }
    const engine::GameObject* owner = target->GetGameObject();
    // A hit on a part below the target names both, as in Guard/Head; a hit on the target's own
    // object gives just its name.
    return owner == collider ? owner->Name() : owner->Name() + "/" + collider->Name();
}

bool MissionProbes::ProjectObject(const engine::GameObject* object, glm::vec2& point) {
    const engine::Camera* camera = engine::Camera::Main();
    if (object == nullptr || camera == nullptr) {
        return false;
    }
    glm::vec3 world = object->GetTransform()->Position();
    if (const engine::Collider* collider = object->GetComponentInChildren<engine::Collider>()) {
        // Aims at the collider's centre, moved into world space, because the object's own position
        // may lie outside the shape a shot can hit.
        world = collider->GetTransform()->TransformPoint(collider->Center());
    }
    const glm::vec3 screen = camera->WorldToScreenPoint(world);
    // Set before the bounds test, so a point outside the view is still handed back with false;
    // only a null object or a missing camera leaves it untouched.
    point = {screen.x, screen.y};
    const float width = static_cast<float>(engine::Screen::Width());
    const float height = static_cast<float>(engine::Screen::Height());
    // The near-plane test rejects points behind the camera. The far edges are excluded: at width
    // 1080, x may be 0 but not 1080. Whether something else blocks the view is not tested.
    return screen.z >= camera->NearClip() && screen.x >= 0.0f && screen.x < width && screen.y >= 0.0f &&
           screen.y < height;
}

bool MissionProbes::ScopeAiming() {
    const SnipeController* snipe = SnipeController::Instance();
    if (snipe == nullptr) {
        return false;
    }
    const auto state = snipe->State();
    // Zooming in counts already, whereas AimHolds waits until the scope is armed.
    return state == SnipeController::ScopeState::Zooming || state == SnipeController::ScopeState::Armed;
}

bool MissionProbes::AimHolds(const engine::GameObject* target) {
    const SnipeController* snipe = SnipeController::Instance();
    if (snipe == nullptr || snipe->State() != SnipeController::ScopeState::Armed) {
        return false;
    }
    const engine::Camera* camera = snipe->m_GameCamera.Get();
    if (camera == nullptr) {
        return false;
    }
    engine::Ray ray;
    engine::RaycastHit hit;
    if (!SnipeController::CastFireRay(*camera, ray, hit)) {
        return false;
    }
    // A hit on any child of the target counts, so a limb's collider is enough.
    return IsSelfOrDescendant(hit.GetGameObject(), target);
}
