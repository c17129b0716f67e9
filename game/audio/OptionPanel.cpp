/*
 * Turns button presses into stored settings and redraws the panel from what was stored. OnInite
 * wires the buttons once the scene fields are set, and OnEnter refreshes the marks and the level
 * text. Each setting handler writes to DataManager first and then calls the matching Update
 * method, which reads the value back, so the panel keeps no copy of its own. Sound playback,
 * closing and mission selection are passed on to SoundManager, UIManager and EventCenter.
 */
#include "game/audio/OptionPanel.h"

#include <string>

#include "engine/platform/Application.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Transform.h"
#include "game/audio/SoundManager.h"
#include "game/core/DataManager.h"
#include "game/core/EventCenter.h"
#include "game/ui/UIManager.h"

namespace {
const bool optionPanelRegistered = engine::ComponentRegistry::Register<OptionPanel>("OptionPanel", [](auto& type) {
    type.Field("soundBtn", &OptionPanel::soundBtn)
        .Field("musicBtn", &OptionPanel::musicBtn)
        .Field("vibrationBtn", &OptionPanel::vibrationBtn)
        .Field("closeBtn", &OptionPanel::closeBtn)
        .Field("fastBtn", &OptionPanel::fastBtn)
        .Field("goodBtn", &OptionPanel::goodBtn)
        .Field("bestBtn", &OptionPanel::bestBtn)
        .Field("fastImg", &OptionPanel::fastImg)
        .Field("goodImg", &OptionPanel::goodImg)
        .Field("bestImg", &OptionPanel::bestImg)
        .Field("qualityBox", &OptionPanel::qualityBox)
        .Field("showSelectStageBtn", &OptionPanel::showSelectStageBtn)
        .Field("levelTxt", &OptionPanel::levelTxt);
});

// Connects a button to a handler of the panel.
void Connect(const engine::Handle<engine::Button>& button, OptionPanel* panel, void (OptionPanel::*handler)()) {
    // An unassigned button is skipped, so a layout may leave some of them out. The listener holds
    // the raw panel pointer, so the panel must still exist when the button fires.
    if (button) {
        button->AddListener([panel, handler] { (panel->*handler)(); });
    }
}

// Shows a mark exactly when shown is true.
void ShowMark(const engine::Handle<engine::GameObject>& mark, bool shown) {
    if (mark) {
        mark->SetActive(shown);
    }
}
}  // namespace

void OptionPanel::OnInite() {
    BasePanel::OnInite();
    Connect(soundBtn, this, &OptionPanel::OnSoundBtnClick);
    Connect(musicBtn, this, &OptionPanel::OnMusicBtnClick);
    Connect(vibrationBtn, this, &OptionPanel::OnVibrationBtnClick);
    Connect(closeBtn, this, &OptionPanel::OnCloseBtnClick);
    Connect(fastBtn, this, &OptionPanel::OnFastBtnClick);
    Connect(goodBtn, this, &OptionPanel::OnGoodBtnClick);
    Connect(bestBtn, this, &OptionPanel::OnBestBtnClick);
    Connect(showSelectStageBtn, this, &OptionPanel::OnShowSelectStageBtnClick);
    // Only the container is hidden; the three quality buttons are still connected above.
    if (engine::Application::Platform() == engine::RuntimePlatform::IPhonePlayer && qualityBox) {
        qualityBox->SetActive(false);
    }
}

void OptionPanel::OnEnter() {
    BasePanel::OnEnter();
    // Every mark is reread on entry, because a button handler refreshes only the marks of its own
    // setting.
    UpdateMusicUi();
    UpdateSoundUi();
    UpdateQuilityUi();
    UpdateVibrationUi();
    if (levelTxt) {
        levelTxt->SetText(std::to_string(DataManager::CurrentStageLevel()));
    }
}

void OptionPanel::OnSoundBtnClick() {
    // Only the stored switch changes here. Effects already playing run on, and SoundManager checks
    // the switch at the next PlaySound.
    DataManager::SetSoundOn(!DataManager::SoundOn());
    UpdateSoundUi();
}

void OptionPanel::OnMusicBtnClick() {
    // The switch must be stored before PlaySound is called, since PlaySound reads it and refuses
    // music while it is off. StopSound does not look at the switch, so it works after music has
    // been turned off.
    DataManager::SetMusicOn(!DataManager::MusicOn());
    // Without a sound manager the setting is still saved and its mark still updated.
    if (SoundManager* sound = SoundManager::Instance()) {
        if (DataManager::MusicOn()) {
            sound->PlaySound(SoundType::MergeBg);
        } else {
            sound->StopSound(SoundType::MergeBg);
        }
    }
    UpdateMusicUi();
}

void OptionPanel::OnVibrationBtnClick() {
    DataManager::SetVibrationOn(!DataManager::VibrationOn());
    UpdateVibrationUi();
}

void OptionPanel::OnFastBtnClick() {
    DataManager::Set_QuilityLevel(QuilityLevel::Fast);
    UpdateQuilityUi();
}

void OptionPanel::OnGoodBtnClick() {
    DataManager::Set_QuilityLevel(QuilityLevel::Good);
    UpdateQuilityUi();
}

void OptionPanel::OnBestBtnClick() {
    DataManager::Set_QuilityLevel(QuilityLevel::Best);
    UpdateQuilityUi();
}

void OptionPanel::OnCloseBtnClick() { UIManager::Instance()->PopPanel(); }

// The panel only announces the request and does not close itself here; opening the selection is up
// to the event's listeners.
void OptionPanel::OnShowSelectStageBtnClick() { EventCenter::Broadcast(GameEventType::ShowSelectStagePanelClick); }

void OptionPanel::UpdateSoundUi() { ShowOffMark(soundBtn, DataManager::SoundOn()); }

void OptionPanel::UpdateMusicUi() { ShowOffMark(musicBtn, DataManager::MusicOn()); }

void OptionPanel::UpdateVibrationUi() { ShowOffMark(vibrationBtn, DataManager::VibrationOn()); }

void OptionPanel::UpdateQuilityUi() {
    // The level is read once and compared with each choice, so at most one mark shows, and a
    // stored value matching none of the three hides them all.
    const QuilityLevel level = DataManager::_QuilityLevel();
    ShowMark(fastImg, level == QuilityLevel::Fast);
    ShowMark(goodImg, level == QuilityLevel::Good);
    ShowMark(bestImg, level == QuilityLevel::Best);
}

void OptionPanel::ShowOffMark(const engine::Handle<engine::Button>& button, bool on) {
    engine::Transform* transform = button ? button->GetTransform() : nullptr;
    // A missing button or one without children has no mark to change; the count is tested before
    // child 0 is fetched.
    if (transform == nullptr || transform->ChildCount() == 0) {
        return;
    }
    // The mark means "off", so the setting is inverted: on = true hides the child and on = false
    // shows it.
    transform->GetChild(0)->GetGameObject()->SetActive(!on);
}
