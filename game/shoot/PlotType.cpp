/*
 * Converts a story line's kind to its name and back through one table, so both directions share
 * the same spelling.
 */
#include "game/shoot/PlotType.h"

#include <array>

namespace {
// Indexed by the enum's numeric value, so the order must follow PlotType's declaration and change
// along with it.
constexpr std::array<const char*, PlotTypeCount> kPlotTypeNames = {"SelfPlot", "SelfImage", "OtherPlot", "OtherImage",
                                                           "EventButton"};
}  // namespace

std::string ToString(PlotType type) {
    const auto index = static_cast<std::int32_t>(type);
    if (index < 0 || index >= PlotTypeCount) {
        return std::to_string(index);
    }
    return kPlotTypeNames[static_cast<std::size_t>(index)];
}

bool EnumFromName(const std::string& name, PlotType& out) {
    for (std::size_t i = 0; i < kPlotTypeNames.size(); ++i) {
        if (name == kPlotTypeNames[i]) {
            out = static_cast<PlotType>(i);
            return true;
        }
    }
    return false;
}
