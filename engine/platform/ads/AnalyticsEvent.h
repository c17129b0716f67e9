#pragma once
// One analytics event as the SDK sent it: its name and its values in key order.
#include <string>
#include <utility>
#include <vector>

namespace engine {

struct AnalyticsEvent {
    std::string name;
    std::vector<std::pair<std::string, std::string>> values;

    // "NAME KEY=VALUE KEY=VALUE" (the form automation scripts print).
    std::string Describe() const {
        std::string text = name;
        for (const auto& [key, value] : values) {
            text += ' ';
            text += key;
            text += '=';
            text += value;
        }
        return text;
    }
};

}  // namespace engine
