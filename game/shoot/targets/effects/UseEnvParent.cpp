/*
 * Compares the stage level, written as decimal text, with the names of direct children once, at
 * Start; a level change after that hides nothing more.
 */
#include "game/shoot/targets/effects/UseEnvParent.h"

#include <string>

#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/GameObject.h"
#include "game/core/DataManager.h"

namespace {
const bool useEnvParentRegistered = engine::ComponentRegistry::Register<UseEnvParent>("UseEnvParent");
}  // namespace

void UseEnvParent::Start() {
    const std::string level = std::to_string(DataManager::CurrentStageLevel());
    for (const auto& child : GetGameObject()->Children()) {
        if (child->Name() == level) {
            // The loop goes on after a match, so several children with the same number are all
            // hidden.
            child->SetActive(false);
        }
    }
}
