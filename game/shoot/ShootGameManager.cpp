#include "game/shoot/ShootGameManager.h"

#include "engine/scene/ComponentRegistry.h"

namespace {
const bool registered = engine::ComponentRegistry::Register<ShootGameManager>("ShootGameManager", [](auto& type) {
    ShootGameManager::SingletonFields(type);
    type.Field("stagesData", &ShootGameManager::stagesData);
});
}  // namespace

int ShootGameManager::GetCurrentNeedWeaponLevel() const {
    return stagesData ? stagesData->GetCurrentStage().needWeaponLevel : 0;
}
