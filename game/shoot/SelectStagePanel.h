#pragma once
// The mission selection screen: one badge per stage of the catalogue, in stage order, laid
// out as a grid in a scrolling list. The badges are made on the first SetUi and refreshed on
// every later one. Closing it goes back to the options screen.
#include <string>
#include <vector>

#include <glm/vec2.hpp>

#include "engine/core/Handle.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Button.h"
#include "game/shoot/SelectStageBtn.h"
#include "game/shoot/StageState.h"
#include "game/shoot/StagesData.h"
#include "game/ui/BasePanel.h"

class SelectStagePanel : public BasePanel {
public:
    // The badge template used when selectStagePrefab is not set.
    static constexpr const char* DefaultBtnPath = "UI/SelectStageBtn";

    const char* TypeName() const override { return "SelectStagePanel"; }

    // Binds the close button.
    void OnInite() override;
    // Makes the badges of stages 1 to GetDatasLength() - 1 on the first call; later calls
    // show every existing badge's state again.
    void SetUi(const StagesData& stagesData);
    // Pops this panel and opens the options screen.
    void OnCloseBtnClick();

    // Lock above the highest unlocked stage; otherwise Current for the stage being played,
    // else Unlock (read from the store).
    static StageState GetStageState(int stage);

    // Resource path of the badge template ("" means DefaultBtnPath).
    std::string selectStagePrefab;
    // The list container the badges are placed under.
    engine::Handle<engine::Transform> parent;
    engine::Handle<engine::Button> closeBtn;
    // The badges exist.
    bool inite = false;
    // The badges in stage order: index i shows stage i + 1.
    std::vector<engine::Handle<SelectStageBtn>> btns;

    // Grid of the badges inside the container: columns per row, the cell each badge is
    // centred in, and the margin above the first row and below the last.
    int columns = 4;
    glm::vec2 cellSize{220.0f, 240.0f};
    float margin = 30.0f;

private:
    // Centres badge index in its grid cell (the container's top edge is the grid's top).
    void PlaceInGrid(engine::GameObject* badge, int index) const;
    // Makes the container as tall as the grid so the list scrolls over all of it.
    void FitContainer(int count) const;
};
