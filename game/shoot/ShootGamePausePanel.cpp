/*
 * Fills the pause panel from a stage record and turns its buttons into actions. Continue only
 * broadcasts an event and leaves the time scale alone, whereas restart and both back buttons set
 * the scale themselves and load a scene directly.
 */
#include "game/shoot/ShootGamePausePanel.h"

#include <string>

#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/time/Time.h"
#include "game/core/DataManager.h"
#include "game/core/EventCenter.h"
#include "game/shoot/ShootGameManager.h"

namespace {
const bool shootGamePausePanelRegistered = engine::ComponentRegistry::Register<ShootGamePausePanel>("ShootGamePausePanel", [](auto& type) {
    type.Field("backToMergeBtn", &ShootGamePausePanel::backToMergeBtn)
        .Field("backBtn", &ShootGamePausePanel::backBtn)
        .Field("continueBtn", &ShootGamePausePanel::continueBtn)
        .Field("restartBtn", &ShootGamePausePanel::restartBtn)
        .Field("stageTxt", &ShootGamePausePanel::stageTxt)
        .Field("keywordTxt", &ShootGamePausePanel::keywordTxt)
        .Field("inforTxt", &ShootGamePausePanel::inforTxt)
        .Field("weaponTxt", &ShootGamePausePanel::weaponTxt);
});

void SetPauseText(const engine::Handle<engine::Text>& text, const std::string& value) {
    if (engine::Text* t = text.Get()) {
        t->SetText(value);
    }
}
}  // namespace

void ShootGamePausePanel::OnInite() {
    if (engine::Button* button = continueBtn.Get()) {
        button->AddListener([] { EventCenter::Broadcast(GameEventType::PauseContinueBtnClick); });
    }
    if (engine::Button* button = restartBtn.Get()) {
        button->AddListener([this] { OnRestartBtnClick(); });
    }
    if (engine::Button* button = backToMergeBtn.Get()) {
        button->AddListener([this] { OnBackBtnClick(); });
    }
    if (engine::Button* button = backBtn.Get()) {
        button->AddListener([this] { OnBackBtnClick(); });
    }
}

void ShootGamePausePanel::OnEnter() {
    BasePanel::OnEnter();
    if (engine::Button* button = backToMergeBtn.Get()) {
        // Decided at each entry from the highest unlocked stage, not the one being played: the
        // button is hidden at 4 and shown from 5.
        button->GetGameObject()->SetActive(DataManager::StageLevel() > HiddenBackStageLevel);
    }
}

void ShootGamePausePanel::SetStageInfor(const BaseStage& stage) {
    SetPauseText(stageTxt, std::to_string(DataManager::CurrentStageLevel()));
    SetPauseText(keywordTxt, stage.Keyword);
    SetPauseText(inforTxt, stage.Imformation);
    // A requirement of zero or less is shown as level 1, so the player never reads a level below
    // the first; 3 is shown as 3.
    SetPauseText(weaponTxt, stage.needWeaponLevel <= 0 ? "1" : std::to_string(stage.needWeaponLevel));
}

void ShootGamePausePanel::OnRestartBtnClick() {
    // The panel is open with game time stopped, so time is started before loading; otherwise the
    // reloaded mission could begin with a stopped clock.
    engine::Time::SetTimeScale(1.0f);
    engine::SceneManager::LoadScene(ShootGameManager::MissionScene);
}

// Shared by both back buttons, which differ only in when they are offered.
void ShootGamePausePanel::OnBackBtnClick() {
    engine::Time::SetTimeScale(1.0f);
    engine::SceneManager::LoadScene(ShootGameManager::MergeScene);
}
