#pragma once
// The mission's pause panel, opened by the mission flow with game time stopped: the stage's
// number, title, briefing and expected weapon level, and the continue, restart and back
// buttons. Restart reloads the mission scene (the same stage, without story or briefing) and
// back returns to the merge scene, both with game time running again; the extra back button
// to the merge scene is offered only past the first four stages.
#include "engine/core/Handle.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/shoot/BaseStage.h"
#include "game/ui/BasePanel.h"

class ShootGamePausePanel : public BasePanel {
public:
    // Up to this highest unlocked stage the panel has no backToMergeBtn.
    static constexpr int HiddenBackStageLevel = 4;

    const char* TypeName() const override { return "ShootGamePausePanel"; }

    // Binds the four buttons.
    void OnInite() override;
    // Shows the panel; backToMergeBtn only past stage 4.
    void OnEnter() override;

    // Fills the texts from a stage.
    void SetStageInfor(const BaseStage& stage);
    // Time scale 1, then the mission scene again.
    void OnRestartBtnClick();
    // Time scale 1, then the merge scene.
    void OnBackBtnClick();

    engine::Handle<engine::Button> backToMergeBtn;
    engine::Handle<engine::Button> backBtn;
    engine::Handle<engine::Button> continueBtn;
    engine::Handle<engine::Button> restartBtn;
    engine::Handle<engine::Text> stageTxt;
    engine::Handle<engine::Text> keywordTxt;
    engine::Handle<engine::Text> inforTxt;
    engine::Handle<engine::Text> weaponTxt;
};
