#pragma once
// The mission's hint panel: the stage's number and title and its hint. Game time stands still
// while it is open (targets, tweens and delayed calls wait); its close button starts time
// again and tells the mission flow, which closes the panel.
#include <string>

#include "engine/core/Handle.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/ui/BasePanel.h"

class ShootTipsPanel : public BasePanel {
public:
    const char* TypeName() const override { return "ShootTipsPanel"; }

    // Binds the close button.
    void OnInite() override;
    // Shows the panel and stops game time.
    void OnEnter() override;

    // Fills the stage number, title and hint.
    void SetTips(int level, const std::string& keyword, const std::string& tips);
    // Time scale 1, then OnCloseTipsBtnClick.
    void OnColseBtnClick();

    engine::Handle<engine::Text> tipsTxt;
    engine::Handle<engine::Text> levelTxt;
    engine::Handle<engine::Text> keywordTxt;
    engine::Handle<engine::Button> colseBtn;
};
