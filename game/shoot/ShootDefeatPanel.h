#pragma once
// The mission-lost panel: "MISSION FAILED", the stage's title, and the hint (a video, until the
// stage's hint is bought), skip (a video, offered once the hint is bought), replay and back
// buttons, whose events the mission flow handles. It arrives with the result panels' entry
// motion and the defeat sound, and swaps the hint for the skip when the hint panel closes.
#include <string>

#include "engine/core/Handle.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/shoot/ShootResultEntry.h"
#include "game/ui/BasePanel.h"

class ShootDefeatPanel : public BasePanel {
public:
    const char* TypeName() const override { return "ShootDefeatPanel"; }

    // Binds the four buttons, takes the blocks' laid-out places and shows hint or skip.
    void OnInite() override;
    // Shows the panel, starts the entry motion and plays the defeat sound.
    void OnEnter() override;
    // Back on top (the hint panel closed): hint or skip again.
    void OnResume() override;

    // Shows the stage's title.
    void SetUi(const std::string& defeatStr);
    // Skip once the stage's hint is bought, the hint before.
    void UpdateBtns();

    engine::Handle<engine::Button> getTipBtn;
    engine::Handle<engine::Button> backBtn;
    engine::Handle<engine::Button> replayBtn;
    engine::Handle<engine::Button> skipBtn;
    engine::Handle<engine::Text> keywordTxt;
    // Blocks animated on entry.
    engine::Handle<engine::RectTransform> left;
    engine::Handle<engine::RectTransform> right;
    engine::Handle<engine::RectTransform> win;

private:
    ShootResultEntry entry_;
};
