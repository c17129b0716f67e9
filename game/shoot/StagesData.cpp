/*
 * Turns the catalogue's JSON into stage records and answers which stage is being played. Parsing
 * rejects a bad list before it reads any record. Lookups of the current stage all pass through
 * RepairStageLevels, so even these const getters write to the saved numbers in DataManager.
 */
#include "game/shoot/StagesData.h"

#include <algorithm>

#include "engine/resources/AssetError.h"
#include "engine/resources/Resources.h"
#include "game/core/DataManager.h"

StagesData StagesData::FromJson(const nlohmann::json& json, const std::string& file) {
    if (!json.is_object()) {
        throw engine::AssetError(file, "", "expected an object with a \"stages\" list");
    }
    const auto found = json.find("stages");
    if (found == json.end()) {
        throw engine::AssetError(file, "stages", "missing");
    }
    if (!found->is_array()) {
        throw engine::AssetError(file, "stages", "expected a list of stages");
    }
    if (found->size() < 2) {
        throw engine::AssetError(file, "stages", "needs element 0 and at least one stage");
    }
    // The check for fewer than two elements has to come first: size() is unsigned, so subtracting
    // 1 from an empty list would wrap round. Element 0 is not counted, so 1001 elements pass and
    // 1002 fail.
    if (found->size() - 1 > static_cast<std::size_t>(kMaxStages)) {
        throw engine::AssetError(file, "stages", "holds " + std::to_string(found->size() - 1) +
                                                     " stages; a catalogue may hold at most " +
                                                     std::to_string(kMaxStages));
    }
    StagesData data;
    data.stages.reserve(found->size());
    for (std::size_t i = 0; i < found->size(); ++i) {
        // Element 0 is parsed like the rest, which keeps a record's index equal to its stage
        // number.
        data.stages.push_back(BaseStage::FromJson((*found)[i], file, "stages[" + std::to_string(i) + "]"));
    }
    return data;
}

int StagesData::RepairStageLevels() const {
    // With 21 elements last is 20, so a saved current stage of 25 becomes 20 and 0 becomes 1. The
    // floor of 1 keeps std::clamp's bounds in order when the list is empty.
    const int last = std::max(1, GetDatasLength() - 1);
    // The setter refuses to lower StageLevel, so a value past the last stage stays stored.
    DataManager::SetStageLevel(std::clamp(DataManager::StageLevel(), 1, last));
    const int current = std::clamp(DataManager::CurrentStageLevel(), 1, last);
    DataManager::SetCurrentStageLevel(current);
    return current;
}

const BaseStage& StagesData::GetCurrentStage() const {
    const int current = RepairStageLevels();
    if (current >= GetDatasLength()) {
        // Only a catalogue built without stages gets here; it plays an empty record.
        static const BaseStage empty;
        return empty;
    }
    return stages[static_cast<std::size_t>(current)];
}

std::string StagesData::GetCurrentStageObject() const { return StageObjectPath(RepairStageLevels()); }

bool StagesData::HasCurrentStageObject() const { return engine::Resources::Exists(GetCurrentStageObject()); }

// The pointer refers into the stages vector, so changing that vector can invalidate it.
const BaseStage* StagesData::GetStageData(int stage) const {
    if (stage < 1 || stage >= GetDatasLength()) {
        return nullptr;
    }
    return &stages[static_cast<std::size_t>(stage)];
}

int StagesData::GetDatasLength() const { return static_cast<int>(stages.size()); }

std::string StagesData::StageObjectPath(int stage) { return StageObjectPrefix + std::to_string(stage); }
