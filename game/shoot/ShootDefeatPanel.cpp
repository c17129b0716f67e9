/*
 * Shows the lost mission and turns its four buttons into broadcasts, leaving what happens next to
 * the listeners. Whether the hint or the skip is offered is not kept in the panel: UpdateBtns
 * reads it from DataManager at set-up and on each resume.
 */
#include "game/shoot/ShootDefeatPanel.h"

#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/GameObject.h"
#include "game/audio/SoundManager.h"
#include "game/core/DataManager.h"
#include "game/core/EventCenter.h"

namespace {
const bool shootDefeatPanelRegistered = engine::ComponentRegistry::Register<ShootDefeatPanel>("ShootDefeatPanel", [](auto& type) {
    type.Field("getTipBtn", &ShootDefeatPanel::getTipBtn)
        .Field("backBtn", &ShootDefeatPanel::backBtn)
        .Field("replayBtn", &ShootDefeatPanel::replayBtn)
        .Field("skipBtn", &ShootDefeatPanel::skipBtn)
        .Field("keywordTxt", &ShootDefeatPanel::keywordTxt)
        .Field("left", &ShootDefeatPanel::left)
        .Field("right", &ShootDefeatPanel::right)
        .Field("win", &ShootDefeatPanel::win);
});

void Raise(const engine::Handle<engine::Button>& button, GameEventType event) {
    if (engine::Button* b = button.Get()) {
        // The event is captured by value because the listener runs long after this call has
        // returned.
        b->AddListener([event] { EventCenter::Broadcast(event); });
    }
}

void SetShown(const engine::Handle<engine::Button>& button, bool shown) {
    if (engine::Button* b = button.Get()) {
        b->GetGameObject()->SetActive(shown);
    }
}
}  // namespace

void ShootDefeatPanel::OnInite() {
    Raise(getTipBtn, GameEventType::ShowTipsBtnClick);
    Raise(backBtn, GameEventType::ShootDefeatBackBtnClick);
    Raise(replayBtn, GameEventType::ShootDefeatReplayBtnClick);
    Raise(skipBtn, GameEventType::OnShootGameSkipBtnClick);
    // Must come before the first Play, while the blocks still stand at their laid-out places.
    entry_.Capture(left, right, win);
    UpdateBtns();
}

void ShootDefeatPanel::OnEnter() {
    BasePanel::OnEnter();
    entry_.Play(left, right, win);
    if (SoundManager* sound = SoundManager::Instance()) {
        sound->PlaySound(SoundType::Lose);
    }
}

// The hint may have been bought while another panel lay on top, so the choice is made afresh.
void ShootDefeatPanel::OnResume() { UpdateBtns(); }

void ShootDefeatPanel::SetUi(const std::string& defeatStr) {
    if (engine::Text* text = keywordTxt.Get()) {
        text->SetText(defeatStr);
    }
}

void ShootDefeatPanel::UpdateBtns() {
    // Both buttons follow one flag in opposite senses, so they are never offered together.
    const bool gotTips = DataManager::GetStageGotTips(DataManager::CurrentStageLevel());
    SetShown(skipBtn, gotTips);
    SetShown(getTipBtn, !gotTips);
}
