#pragma once
// A temporary mission scene: shows the current stage's number and title with a "Win" and a
// "Back" button, so the road merge → story → briefing → mission → merge can be walked before
// the real mission exists. The mission scene's controller (ShootGameManager) replaces this
// component and the scene's stand-in widgets; nothing else depends on it.
#include <memory>

#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/shoot/StagesData.h"

class MissionStandIn : public engine::Component {
public:
    const char* TypeName() const override { return "MissionStandIn"; }

    // Forgets the previous scene's panels, shows the stage and binds the buttons.
    void Start() override;
    // Wins the stage as the mission will: unlocks the next stage when this was the newest,
    // then goes back to the merge scene.
    void OnWinBtnClick();
    // Goes back to the merge scene.
    void OnBackBtnClick();

    std::shared_ptr<const StagesData> stagesData;
    // "MISSION n" and the stage's title.
    engine::Handle<engine::Text> missionTxt;
    engine::Handle<engine::Text> titleTxt;
    engine::Handle<engine::Button> winBtn;
    engine::Handle<engine::Button> backBtn;
};
