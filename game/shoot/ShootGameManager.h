#pragma once
// The controller of the mission scene: lights the scene for day or night, shows the mission
// HUD, hands the stage's camera settings to the sniper controller, places the stage's
// template, then decides win and loss from the kills and escapes that the targets' actions
// report, pays the stage reward once and leads to the next stage, a replay, a hint, a skip or
// back to the merge scene.
#include <memory>

#include "game/core/Singleton.h"
#include "game/shoot/StagesData.h"

class ShootGameManager : public Singleton<ShootGameManager> {
public:
    const char* TypeName() const override { return "ShootGameManager"; }

    // The stage catalogue (configured).
    std::shared_ptr<const StagesData> stagesData;

    // The current stage's needWeaponLevel; enemies ask for it when hit.
    int GetCurrentNeedWeaponLevel() const;
};
