#include "game/shoot/targets/effects/EnvBuildSelect.h"

#include <vector>

#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/GameObject.h"
#include "game/shoot/targets/effects/EnvBuild.h"

namespace {
const bool envBuildSelectRegistered = engine::ComponentRegistry::Register<EnvBuildSelect>("EnvBuildSelect");
}  // namespace

void EnvBuildSelect::Start() {
    // Handles first: an EnvBuild may move its child away while the list is walked.
    std::vector<engine::Handle<engine::GameObject>> children;
    for (const auto& child : GetGameObject()->Children()) {
        children.emplace_back(child.get());
    }
    for (const auto& child : children) {
        if (engine::GameObject* piece = child.Get(); piece != nullptr && piece->GetComponent<EnvBuild>() == nullptr) {
            piece->AddComponent<EnvBuild>();
        }
    }
}
