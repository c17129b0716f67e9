/*
 * Turns one JSON object into a story line, rejecting unknown keys and wrong types with the full
 * path of the field, and splits a button line's text on demand.
 */
#include "game/shoot/PlotStruct.h"

#include "engine/resources/AssetError.h"

namespace {
// "stages[4].plots[2]" and "plotType" give "stages[4].plots[2].plotType"; without a prefix the
// name stands alone.
std::string JoinPath(const std::string& prefix, const std::string& name) {
    return prefix.empty() ? name : prefix + "." + name;
}
}  // namespace

PlotStruct PlotStruct::FromJson(const nlohmann::json& json, const std::string& file, const std::string& field) {
    if (!json.is_object()) {
        throw engine::AssetError(file, field, "expected an object with \"plotType\" and \"PlotStr\"");
    }
    PlotStruct line;
    for (const auto& [key, value] : json.items()) {
        const std::string path = JoinPath(field, key);
        if (key == "plotType") {
            if (value.is_string()) {
                if (!EnumFromName(value.get<std::string>(), line.plotType)) {
                    throw engine::AssetError(file, path, "unknown story line type " + engine::AssetError::Quote(value));
                }
            } else if (value.is_number_integer()) {
                const auto number = value.get<long long>();
                // Checked before the cast, because a number outside the range would become a
                // PlotType that no case in PlotPanel::ShowPlot handles.
                if (number < 0 || number >= PlotTypeCount) {
                    throw engine::AssetError(file, path, "story line type must be 0 to 4");
                }
                line.plotType = static_cast<PlotType>(number);
            } else {
                throw engine::AssetError(file, path, "expected a story line type name or number");
            }
        } else if (key == "PlotStr") {
            if (!value.is_string()) {
                throw engine::AssetError(file, path, "expected text");
            }
            line.PlotStr = value.get<std::string>();
        } else {
            throw engine::AssetError(file, path, "unknown field");
        }
    }
    return line;
}

// Without a bar, find returns npos, which substr takes as "to the end".
std::string PlotStruct::ButtonCaption() const { return PlotStr.substr(0, PlotStr.find('|')); }

std::string PlotStruct::ButtonEventName() const {
    const auto bar = PlotStr.find('|');
    if (bar == std::string::npos) {
        return "";
    }
    const auto next = PlotStr.find('|', bar + 1);
    // For "Go|StartGame|x" the bars are at 2 and 12, so 12 - 2 - 1 = 9 characters from position 3
    // give "StartGame".
    return PlotStr.substr(bar + 1, next == std::string::npos ? std::string::npos : next - bar - 1);
}
