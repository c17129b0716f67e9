#pragma once
// The mission-won panel: "MISSION COMPLETE", the coins the win paid ("0" on a replay of a stage
// already won), and the next, replay and back buttons, whose events the mission flow handles.
// It arrives with the result panels' entry motion and the win sound; when the next stage's
// story or briefing opens over it, its particle effects are switched off.
#include <string>

#include "engine/core/Handle.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/shoot/ShootResultEntry.h"
#include "game/ui/BasePanel.h"

class ShootWinPanel : public BasePanel {
public:
    const char* TypeName() const override { return "ShootWinPanel"; }

    // Binds the three buttons and takes the blocks' laid-out places.
    void OnInite() override;
    // Shows the panel, starts the entry motion and plays the win sound.
    void OnEnter() override;
    // Another panel covers this one: its particle effects go off.
    void OnPause() override;

    // Shows the coins earned.
    void SetUi(const std::string& coinStr);

    engine::Handle<engine::Button> nextBtn;
    engine::Handle<engine::Button> backBtn;
    engine::Handle<engine::Button> replayBtn;
    engine::Handle<engine::Text> coinTxt;
    // Blocks animated on entry.
    engine::Handle<engine::RectTransform> left;
    engine::Handle<engine::RectTransform> right;
    engine::Handle<engine::RectTransform> win;

private:
    ShootResultEntry entry_;
};
