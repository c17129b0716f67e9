/*
 * Turns a stage result into the text key that OrvaneManager::LogCustomEvent sends.
 */
#include "game/sdk/LogEventType.h"

std::string ToString(LogEventType type) {
    switch (type) {
        case LogEventType::StagePass: return "StagePass";
        case LogEventType::StageLose: return "StageLose";
    }
    // Reached only by a value cast from outside the enum: 7 gives "7".
    return std::to_string(static_cast<int>(type));
}
