#include "app/ScriptProbes.h"

#include <charconv>

#include "app/ScriptRunner.h"

std::string ScriptProbes::FormatFloat(float value) {
    char buffer[64];
    auto [ptr, ec] = std::to_chars(buffer, buffer + sizeof(buffer), value);
    return ec == std::errc() ? std::string(buffer, ptr) : std::string("0");
}

std::string ScriptProbes::Panels() { return "(none)"; }

std::string ScriptProbes::Cells() { throw ScriptRunner::ScriptError{"print cells is not available yet"}; }

std::string ScriptProbes::Sounds() { return "(none)"; }

std::string ScriptProbes::Text(engine::GameObject*) {
    throw ScriptRunner::ScriptError{"print text is not available yet"};
}

bool ScriptProbes::ScreenPoint(engine::GameObject*, glm::vec2&) {
    throw ScriptRunner::ScriptError{"pointer targets are not available yet"};
}

std::vector<std::string> ScriptProbes::Analytics() { return {}; }

void ScriptProbes::SetAdReady(bool) {}

void ScriptProbes::SetAdNext(const std::string&) {}

bool ScriptProbes::Screenshot(const std::string&, std::string& problem) {
    problem = "screenshots are not available yet";
    return false;
}
