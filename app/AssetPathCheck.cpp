/*
 * Looks up files the tables name without loading them, panels first and then stages. If the panel
 * check throws, the stages are not looked at, while missing stage templates are gathered so that
 * one run reports them all.
 */
#include "app/AssetPathCheck.h"

#include "engine/resources/DataAssets.h"
#include "engine/resources/Resources.h"
#include "game/shoot/StagesData.h"
#include "game/ui/UIManager.h"

std::vector<std::string> AssetPathCheck::Run() {
    // A folder made for one test may hold neither table; what it lacks is checked when used.
    if (engine::Resources::Exists(UIManager::TableResource)) {
        UIManager::Instance()->CheckPanelPaths();
    }
    std::vector<std::string> warnings;
    if (!engine::Resources::Exists(StagesData::ResourcePath)) {
        return warnings;
    }
    const auto stages = engine::DataAssets::Load<StagesData>(StagesData::ResourcePath);
    // Element 0 is skipped, since missions are numbered from 1: a catalogue of length 5 has stages
    // 1 to 4 checked.
    for (int stage = 1; stage < stages->GetDatasLength(); ++stage) {
        const std::string path = StagesData::StageObjectPath(stage);
        if (!engine::Resources::Exists(path)) {
            warnings.push_back(engine::Resources::DisplayName(StagesData::ResourcePath) + ": field 'stages[" +
                               std::to_string(stage) + "]': no stage template " + engine::Resources::DisplayName(path) +
                               "; the stage plays in the demonstration street");
        }
    }
    return warnings;
}
