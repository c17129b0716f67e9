#include "app/ScriptProbes.h"

#include <charconv>

#include "app/ScriptRunner.h"
#include "engine/platform/ads/OrvaneSdk.h"
#include "game/ui/UIManager.h"

std::string ScriptProbes::FormatFloat(float value) {
    char buffer[64];
    auto [ptr, ec] = std::to_chars(buffer, buffer + sizeof(buffer), value);
    return ec == std::errc() ? std::string(buffer, ptr) : std::string("0");
}

std::string ScriptProbes::Panels() {
    std::string line;
    for (const UIPanelType type : UIManager::Instance()->StackTypes()) {
        line += (line.empty() ? "" : " ") + ToString(type);
    }
    return line.empty() ? "(none)" : line;
}

std::string ScriptProbes::Cells() { throw ScriptRunner::ScriptError{"print cells is not available yet"}; }

std::string ScriptProbes::Sounds() { return "(none)"; }

std::string ScriptProbes::Text(engine::GameObject*) {
    throw ScriptRunner::ScriptError{"print text is not available yet"};
}

bool ScriptProbes::ScreenPoint(engine::GameObject*, glm::vec2&) {
    throw ScriptRunner::ScriptError{"pointer targets are not available yet"};
}

std::vector<std::string> ScriptProbes::Analytics() {
    std::vector<std::string> lines;
    for (const auto& event : engine::OrvaneSdk::getInstance().analyticsThisRun()) {
        lines.push_back(event.Describe());
    }
    return lines;
}

void ScriptProbes::SetAdReady(bool ready) { engine::OrvaneSdk::getInstance().setReady(ready); }

void ScriptProbes::SetAdNext(const std::string& ending) {
    using engine::VideoEnd;
    engine::OrvaneSdk::getInstance().setNextVideoEnd(ending == "full" ? VideoEnd::Full
                                                     : ending == "close" ? VideoEnd::Close
                                                                         : VideoEnd::Error);
}

bool ScriptProbes::Screenshot(const std::string&, std::string& problem) {
    problem = "screenshots are not available yet";
    return false;
}
