#include "game/shoot/PlotType.h"

#include <array>

namespace {
constexpr std::array<const char*, PlotTypeCount> kNames = {"SelfPlot", "SelfImage", "OtherPlot", "OtherImage",
                                                           "EventButton"};
}  // namespace

std::string ToString(PlotType type) {
    const auto index = static_cast<std::int32_t>(type);
    if (index < 0 || index >= PlotTypeCount) {
        return std::to_string(index);
    }
    return kNames[static_cast<std::size_t>(index)];
}

bool EnumFromName(const std::string& name, PlotType& out) {
    for (std::size_t i = 0; i < kNames.size(); ++i) {
        if (name == kNames[i]) {
            out = static_cast<PlotType>(i);
            return true;
        }
    }
    return false;
}
