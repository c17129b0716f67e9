#include "app/StageOrbit.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

#include <glm/geometric.hpp>
#include <glm/trigonometric.hpp>

#include "engine/platform/FrameLoop.h"
#include "engine/render/Camera.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "game/shoot/ShootGameManager.h"
#include "game/shoot/SnipeController.h"

namespace {
int g_hook = 0;
// How far out the camera stands, in radii of the stage's bounds, and how high.
constexpr float kDistance = 1.7f;
constexpr float kHeight = 0.7f;
constexpr float kMinRadius = 5.0f;
}  // namespace

bool StageOrbit::Apply(float degrees) {
    ShootGameManager* manager = ShootGameManager::Instance();
    engine::Camera* camera = engine::Camera::Main();
    engine::GameObject* stage = manager != nullptr ? manager->StageObject() : nullptr;
    if (camera == nullptr || stage == nullptr) {
        return false;
    }
    glm::vec3 low(std::numeric_limits<float>::max());
    glm::vec3 high(std::numeric_limits<float>::lowest());
    bool any = false;
    for (engine::MeshRenderer* renderer : stage->GetComponentsInChildren<engine::MeshRenderer>()) {
        const auto mesh = renderer->DrawnMesh();
        if (!mesh || mesh->Vertices().empty()) {
            continue;
        }
        const glm::vec3 a = mesh->BoundsMin();
        const glm::vec3 b = mesh->BoundsMax();
        const engine::Transform* t = renderer->GetTransform();
        for (int i = 0; i < 8; ++i) {
            const glm::vec3 corner((i & 1) ? b.x : a.x, (i & 2) ? b.y : a.y, (i & 4) ? b.z : a.z);
            const glm::vec3 world = t->TransformPoint(corner);
            low = glm::min(low, world);
            high = glm::max(high, world);
        }
        any = true;
    }
    if (!any) {
        low = high = stage->GetTransform()->Position();
    }
    const glm::vec3 centre = (low + high) * 0.5f;
    const float radius = std::max(glm::length(high - low) * 0.5f, kMinRadius);
    const float a = glm::radians(degrees);
    const glm::vec3 offset(std::sin(a) * radius * kDistance, radius * kHeight, -std::cos(a) * radius * kDistance);
    engine::Transform* t = camera->GetTransform();
    t->SetPosition(centre + offset);
    t->LookAt(centre);
    camera->SetClipPlanes(0.3f, std::max(1000.0f, radius * 6.0f));
    if (SnipeController* snipe = SnipeController::Instance()) {
        snipe->SetEnabled(false);
    }
    if (engine::GameObject* canvas = engine::GameObject::Find("Canvas")) {
        canvas->SetActive(false);
    }
    return true;
}

void StageOrbit::Install(float degrees) {
    Remove();
    g_hook = engine::FrameLoop::AddHook(engine::FramePhase::Tweens, [degrees] { Apply(degrees); });
}

void StageOrbit::Remove() {
    if (g_hook != 0) {
        engine::FrameLoop::RemoveHook(g_hook);
        g_hook = 0;
    }
}
