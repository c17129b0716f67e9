#pragma once
// An action authored in a file of its own ("StageConfig/Actions/Stage1/Enemy1Walk", holding one
// action description, see TargetActionRegistry), so that several targets and fields can name
// it. The file is read once; the action it holds is never driven itself: every target that
// names it drives its own copy.
#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "game/shoot/targets/actions/TargetAction.h"

class TargetActionAsset {
public:
    // The authored action (configuration only).
    std::shared_ptr<TargetAction> action;

    // Reads one action description; throws engine::AssetError naming file and field.
    static TargetActionAsset FromJson(const nlohmann::json& json, const std::string& file);
};
