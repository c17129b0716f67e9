/*
 * Collects renderers at start and polls them each late update until one has been seen, then
 * reparents the piece and destroys this component. The visibility callback leads to the same move.
 */
#include "game/shoot/targets/effects/EnvBuild.h"

#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/GameObject.h"

namespace {
const bool envBuildRegistered = engine::ComponentRegistry::Register<EnvBuild>("EnvBuild");

constexpr const char* kStageEnvName = "StageEnv_";
}  // namespace

void EnvBuild::Start() {
    for (engine::MeshRenderer* renderer : GetGameObject()->GetComponentsInChildren<engine::MeshRenderer>(true)) {
        renderers_.emplace_back(renderer);
    }
}

void EnvBuild::LateUpdate() {
    for (const auto& renderer : renderers_) {
        if (renderer && renderer->WasSeen()) {
            MoveToStageEnv();
            return;
        }
    }
}

void EnvBuild::OnBecameVisible() { MoveToStageEnv(); }

void EnvBuild::MoveToStageEnv() {
    // Both routes can ask for the move; only the first successful one counts.
    if (moved_) {
        return;
    }
    engine::GameObject* stageEnv = engine::GameObject::Find(kStageEnvName);
    // moved_ is still false here, so a later call tries again.
    if (stageEnv == nullptr) {
        return;
    }
    moved_ = true;
    GetGameObject()->SetParent(stageEnv, true);
    engine::GameObject::Destroy(this);
}
