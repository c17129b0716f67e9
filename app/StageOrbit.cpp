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
#include "engine/render/RenderEnvironment.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "game/shoot/ShootGameManager.h"
#include "game/shoot/SnipeController.h"

namespace {
int g_hook = 0;
// The camera looks down on the stage from this elevation (degrees), far enough out that the
// sphere around the stage's bounds fits the narrower side of the view, with a margin.
constexpr float kElevation = 25.0f;
constexpr float kMargin = 1.05f;
constexpr float kMinRadius = 5.0f;
// Renderers lower than this (metres) are ground.
constexpr float kFlat = 0.5f;
}  // namespace

bool StageOrbit::Apply(float degrees) {
    ShootGameManager* manager = ShootGameManager::Instance();
    engine::Camera* camera = engine::Camera::Main();
    engine::GameObject* stage = manager != nullptr ? manager->StageObject() : nullptr;
    if (camera == nullptr || stage == nullptr) {
        return false;
    }
    // The bounds of what stands on the stage; flat ground, which may reach far beyond the
    // scene, counts only when nothing else is there.
    glm::vec3 low(std::numeric_limits<float>::max());
    glm::vec3 high(std::numeric_limits<float>::lowest());
    glm::vec3 flatLow = low;
    glm::vec3 flatHigh = high;
    for (engine::MeshRenderer* renderer : stage->GetComponentsInChildren<engine::MeshRenderer>()) {
        const auto mesh = renderer->DrawnMesh();
        if (!mesh || mesh->Vertices().empty()) {
            continue;
        }
        const glm::vec3 a = mesh->BoundsMin();
        const glm::vec3 b = mesh->BoundsMax();
        const engine::Transform* t = renderer->GetTransform();
        glm::vec3 boxLow(std::numeric_limits<float>::max());
        glm::vec3 boxHigh(std::numeric_limits<float>::lowest());
        for (int i = 0; i < 8; ++i) {
            const glm::vec3 corner((i & 1) ? b.x : a.x, (i & 2) ? b.y : a.y, (i & 4) ? b.z : a.z);
            const glm::vec3 world = t->TransformPoint(corner);
            boxLow = glm::min(boxLow, world);
            boxHigh = glm::max(boxHigh, world);
        }
        const bool flat = boxHigh.y - boxLow.y < kFlat;
        (flat ? flatLow : low) = glm::min(flat ? flatLow : low, boxLow);
        (flat ? flatHigh : high) = glm::max(flat ? flatHigh : high, boxHigh);
    }
    if (low.x > high.x) {
        low = flatLow;
        high = flatHigh;
    }
    if (low.x > high.x) {
        low = high = stage->GetTransform()->Position();
    }
    const glm::vec3 centre = (low + high) * 0.5f;
    const float radius = std::max(glm::length(high - low) * 0.5f, kMinRadius);
    const float halfVertical = glm::radians(camera->FieldOfView()) * 0.5f;
    const float halfHorizontal = std::atan(std::tan(halfVertical) * camera->Aspect());
    const float distance = radius / std::sin(std::min(halfVertical, halfHorizontal)) * kMargin;
    const float a = glm::radians(degrees);
    const float e = glm::radians(kElevation);
    const glm::vec3 offset(std::sin(a) * std::cos(e), std::sin(e), -std::cos(a) * std::cos(e));
    engine::Transform* t = camera->GetTransform();
    t->SetPosition(centre + offset * distance);
    t->LookAt(centre);
    camera->SetClipPlanes(0.3f, std::max(1000.0f, distance + radius * 2.0f));
    // The fog that gives the sniper's view its depth would hide the stage from out here.
    if (engine::RenderEnvironment* environment = engine::GameObject::FindObjectOfType<engine::RenderEnvironment>()) {
        environment->SetFog(false);
    }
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
