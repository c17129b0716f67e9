#pragma once
// The mission catalogue: one record per stage, element N for stage N (element 0 is not a
// stage). It also finds the stage about to be played from the saved stage numbers, mending
// numbers that fall outside the catalogue, and names that stage's scene template.
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "game/shoot/BaseStage.h"

class StagesData {
public:
    // The resource the game's catalogue is read from.
    static constexpr const char* ResourcePath = "Config/StagesData";
    // The resource path of stage templates, followed by the stage number.
    static constexpr const char* StageObjectPrefix = "StageConfig/Objects/Stage";
    // The most stages a catalogue may hold (the selection panel builds a button for each).
    static constexpr int kMaxStages = 1000;

    std::vector<BaseStage> stages;

    // Reads {"stages": [...]}; throws engine::AssetError naming file and field when the list
    // is missing, has fewer than two elements or more than kMaxStages stages, or a record is
    // malformed.
    static StagesData FromJson(const nlohmann::json& json, const std::string& file);

    // The stage being played, after clamping the saved StageLevel and CurrentStageLevel into
    // the catalogue's stages and storing them back.
    const BaseStage& GetCurrentStage() const;
    // The resource path of the current stage's scene template (same repairs as above).
    std::string GetCurrentStageObject() const;
    // Whether the current stage's scene template exists (same repairs as above).
    bool HasCurrentStageObject() const;
    // The record of a stage, or null when stage is not in 1 to GetDatasLength() - 1.
    const BaseStage* GetStageData(int stage) const;
    // The number of elements, element 0 included.
    int GetDatasLength() const;

    // The resource path of a stage's scene template, e.g. "StageConfig/Objects/Stage7".
    static std::string StageObjectPath(int stage);

private:
    // Clamps both saved stage numbers into 1 to GetDatasLength() - 1, stores them and returns
    // the current one.
    int RepairStageLevels() const;
};
