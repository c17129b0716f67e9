/*
 * Shows the current stage's number and keyword and sends both buttons to the merge scene, the win
 * button first raising the stored stage level in DataManager when the newest stage was played.
 */
#include "game/shoot/MissionStandIn.h"

#include <string>

#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/SceneManager.h"
#include "game/core/DataManager.h"
#include "game/ui/UIManager.h"

namespace {
const bool registered = engine::ComponentRegistry::Register<MissionStandIn>("MissionStandIn", [](auto& type) {
    type.Field("stagesData", &MissionStandIn::stagesData)
        .Field("missionTxt", &MissionStandIn::missionTxt)
        .Field("titleTxt", &MissionStandIn::titleTxt)
        .Field("winBtn", &MissionStandIn::winBtn)
        .Field("backBtn", &MissionStandIn::backBtn);
});

constexpr int kMergeScene = 1;
}  // namespace

void MissionStandIn::Start() {
    UIManager::Instance()->ClearPanelData();
    // Without stage data the labels keep their scene text, but the buttons are still bound below,
    // so the player can leave.
    if (stagesData) {
        const BaseStage& stage = stagesData->GetCurrentStage();
        if (engine::Text* text = missionTxt.Get()) {
            text->SetText("MISSION " + std::to_string(DataManager::CurrentStageLevel()));
        }
        if (engine::Text* text = titleTxt.Get()) {
            text->SetText(stage.Keyword);
        }
    }
    if (engine::Button* button = winBtn.Get()) {
        button->AddListener([this] { OnWinBtnClick(); });
    }
    if (engine::Button* button = backBtn.Get()) {
        button->AddListener([this] { OnBackBtnClick(); });
    }
}

void MissionStandIn::OnWinBtnClick() {
    // Winning an older stage again must not move progress: with level 5 stored, winning 5 stores
    // 6, while winning 3 leaves 5.
    if (DataManager::CurrentStageLevel() == DataManager::StageLevel()) {
        DataManager::SetStageLevel(DataManager::CurrentStageLevel() + 1);
    }
    engine::SceneManager::LoadScene(kMergeScene);
}

void MissionStandIn::OnBackBtnClick() { engine::SceneManager::LoadScene(kMergeScene); }
