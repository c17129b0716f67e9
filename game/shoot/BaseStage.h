#pragma once
// One mission's record in the stage catalogue: the briefing texts, the story told before it,
// where the sniper camera stands and how far it may turn, how many kills win it, the weapon
// level it expects, the first-win reward, the aiming sensitivity and day or night lighting.
#include <string>
#include <vector>

#include <glm/vec3.hpp>
#include <nlohmann/json.hpp>

#include "game/shoot/PlotStruct.h"

class BaseStage {
public:
    std::string Imformation;
    std::string Keyword;
    std::string Tips;
    bool HasPlot = false;
    std::vector<PlotStruct> plots;
    glm::vec3 cameraPos{0.0f};
    glm::vec3 cameraAngle{0.0f};
    float cameraIniteFieldView = 0.0f;
    float cameraTargetFieldView = 0.0f;
    float screenHeightMinRate = 0.6f;
    float screenHeightMaxRate = 0.8f;
    float screenWidthRate = 1.0f;
    int needWeaponLevel = 0;
    int EnemyCount = 1;
    double rewardCoin = 0.0;
    float sensitivity = 0.03f;
    bool isDay = true;

    // Reads a record; a missing field keeps its default. Throws engine::AssetError naming file
    // and field (under the prefix field, e.g. "stages[4].EnemyCount") for a wrong type, an
    // unknown field, fewer than one enemy or a negative reward.
    static BaseStage FromJson(const nlohmann::json& json, const std::string& file, const std::string& field = "");
};
