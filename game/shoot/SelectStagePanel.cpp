/*
 * Builds a grid of stage badges once and afterwards only refreshes their states. The first SetUi
 * instantiates the badges, places each in its cell and stretches the container; later calls walk
 * btns and ask GetStageState again, which reads the progress held by DataManager.
 */
#include "game/shoot/SelectStagePanel.h"

#include <algorithm>

#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Prefab.h"
#include "engine/ui/RectTransform.h"
#include "game/core/DataManager.h"
#include "game/core/Helper.h"
#include "game/ui/UIManager.h"

namespace {
const bool selectStagePanelRegistered = engine::ComponentRegistry::Register<SelectStagePanel>("SelectStagePanel", [](auto& type) {
    type.Field("selectStagePrefab", &SelectStagePanel::selectStagePrefab)
        .Field("parent", &SelectStagePanel::parent)
        .Field("closeBtn", &SelectStagePanel::closeBtn)
        .Field("columns", &SelectStagePanel::columns)
        .Field("cellSize", &SelectStagePanel::cellSize)
        .Field("margin", &SelectStagePanel::margin);
});
}  // namespace

void SelectStagePanel::OnInite() {
    if (engine::Button* button = closeBtn.Get()) {
        button->AddListener([this] { OnCloseBtnClick(); });
    }
}

void SelectStagePanel::SetUi(const StagesData& stagesData) {
    // The catalogue's length is one more than the number of badges: a length of 9 gives stages 1
    // to 8.
    const int count = stagesData.GetDatasLength() - 1;
    if (!inite) {
        if (selectStagePrefab.empty()) {
            selectStagePrefab = DefaultBtnPath;
        }
        engine::Transform* container = parent.Get();
        // Without a container the badges go under the panel itself, and PlaceInGrid leaves them
        // where the template puts them.
        engine::GameObject* holder = container != nullptr ? container->GetGameObject() : GetGameObject();
        for (int stage = 1; stage <= count; ++stage) {
            engine::GameObject* badge = engine::Prefab::Instantiate(selectStagePrefab, holder);
            PlaceInGrid(badge, stage - 1);
            SelectStageBtn* btn = badge->GetComponentInChildren<SelectStageBtn>(true);
            if (btn != nullptr) {
                btn->SetBtn(GetStageState(stage), stage);
            }
            // Stored even when the template has no SelectStageBtn, so index i keeps standing for
            // stage i + 1.
            btns.emplace_back(btn);
        }
        FitContainer(count);
        inite = true;
        return;
    }
    for (size_t i = 0; i < btns.size(); ++i) {
        const int stage = static_cast<int>(i) + 1;
        if (SelectStageBtn* btn = btns[i].Get()) {
            btn->SetBtn(GetStageState(stage), stage);
        }
    }
}

void SelectStagePanel::OnCloseBtnClick() {
    UIManager::Instance()->PopPanel();
    UIManager::Instance()->PushPanel(UIPanelType::OptionPanel);
}

StageState SelectStagePanel::GetStageState(int stage) {
    // The lock test comes first. With 5 as the highest unlocked stage and 3 being played, 6 is
    // Lock, 3 is Current and 5 is Unlock.
    if (DataManager::StageLevel() < stage) {
        return StageState::Lock;
    }
    return stage == DataManager::CurrentStageLevel() ? StageState::Current : StageState::Unlock;
}

void SelectStagePanel::PlaceInGrid(engine::GameObject* badge, int index) const {
    auto* rect = dynamic_cast<engine::RectTransform*>(badge->GetTransform());
    auto* container = dynamic_cast<engine::RectTransform*>(parent.Get());
    if (rect == nullptr || container == nullptr) {
        return;
    }
    const int perRow = std::max(columns, 1);
    const float width = container->Rect().width;
    // Centres the row in the container. With the default grid and a width of 1000, left is (1000 -
    // 880) / 2 = 60, and index 5 lands in column 1, row 1 at (390, -390).
    const float left = (width - cellSize.x * static_cast<float>(perRow)) * 0.5f;
    const int column = index % perRow;
    const int row = index / perRow;
    // Pinned to the container's top-left corner, so positions are offsets from it and rows go down
    // as y gets more negative.
    rect->SetAnchorMin({0.0f, 1.0f});
    rect->SetAnchorMax({0.0f, 1.0f});
    rect->SetPivot({0.5f, 0.5f});
    rect->SetAnchoredPosition({left + cellSize.x * (static_cast<float>(column) + 0.5f),
                               -(margin + cellSize.y * (static_cast<float>(row) + 0.5f))});
}

void SelectStagePanel::FitContainer(int count) const {
    auto* container = dynamic_cast<engine::RectTransform*>(parent.Get());
    if (container == nullptr) {
        return;
    }
    const int perRow = std::max(columns, 1);
    // Rounds up to whole rows: 9 badges in 4 columns give (9 + 3) / 4 = 3 rows, 780 high with the
    // default cell and margin.
    const int rows = (std::max(count, 0) + perRow - 1) / perRow;
    const float height = margin * 2.0f + cellSize.y * static_cast<float>(rows);
    // The container grows when the grid needs it but never shrinks below its present height.
    Helper::SetRectTransformSize(container, {container->Rect().width, std::max(height, container->Rect().height)});
}
