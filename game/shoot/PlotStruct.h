#pragma once
// One line of a mission story: its kind and its text. For bubbles the text is the line
// itself, for images the resource path of an image widget template, and for the closing
// button "caption|EventName".
#include <string>

#include <nlohmann/json.hpp>

#include "game/shoot/PlotType.h"

class PlotStruct {
public:
    PlotType plotType = PlotType::SelfPlot;
    std::string PlotStr;

    // Reads one line ({"plotType": "OtherPlot" or 2, "PlotStr": "..."}); a missing field keeps
    // its default. Throws engine::AssetError naming file and field (field is this line's path,
    // e.g. "stages[4].plots[2]") when a field has the wrong type or the type is unknown.
    static PlotStruct FromJson(const nlohmann::json& json, const std::string& file, const std::string& field = "");

    // A button line's caption: the text before the first vertical bar (all of it without one).
    std::string ButtonCaption() const;
    // A button line's event name: the text between the first and any second vertical bar;
    // empty when there is no bar.
    std::string ButtonEventName() const;
};
