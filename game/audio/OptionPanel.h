#pragma once
// The settings screen of the merge scene: sound, music and vibration switches, three graphics
// quality levels, the current mission and the way to the mission selection. Every change is
// stored at once; the panel reads the store whenever it is shown or changed.
#include "engine/scene/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/ui/BasePanel.h"

class OptionPanel : public BasePanel {
public:
    const char* TypeName() const override { return "OptionPanel"; }

    // Connects the buttons; hides the quality choice on an iPhone.
    void OnInite() override;
    // Shows the panel with the stored settings and the current mission.
    void OnEnter() override;

    // Switches sound effects.
    void OnSoundBtnClick();
    // Switches music, starting or stopping the merge track.
    void OnMusicBtnClick();
    // Switches vibration.
    void OnVibrationBtnClick();
    // Chooses the fast graphics quality.
    void OnFastBtnClick();
    // Chooses the good graphics quality.
    void OnGoodBtnClick();
    // Chooses the best graphics quality.
    void OnBestBtnClick();
    // Closes the panel.
    void OnCloseBtnClick();
    // Asks for the mission selection.
    void OnShowSelectStageBtnClick();

    // Shows the sound switch's off mark while sound effects are off.
    void UpdateSoundUi();
    // Shows the music switch's off mark while music is off.
    void UpdateMusicUi();
    // Shows the vibration switch's off mark while vibration is off.
    void UpdateVibrationUi();
    // Shows the mark of the stored quality only.
    void UpdateQuilityUi();

    // Switches; the first child of each is its off mark.
    engine::Handle<engine::Button> soundBtn;
    engine::Handle<engine::Button> musicBtn;
    engine::Handle<engine::Button> vibrationBtn;
    engine::Handle<engine::Button> closeBtn;
    engine::Handle<engine::Button> fastBtn;
    engine::Handle<engine::Button> goodBtn;
    engine::Handle<engine::Button> bestBtn;
    // Selection marks of the quality buttons.
    engine::Handle<engine::GameObject> fastImg;
    engine::Handle<engine::GameObject> goodImg;
    engine::Handle<engine::GameObject> bestImg;
    // The quality buttons' container.
    engine::Handle<engine::GameObject> qualityBox;
    engine::Handle<engine::Button> showSelectStageBtn;
    // The current mission level.
    engine::Handle<engine::Text> levelTxt;

private:
    // Shows a switch's off mark exactly when the setting is off.
    static void ShowOffMark(const engine::Handle<engine::Button>& button, bool on);
};
