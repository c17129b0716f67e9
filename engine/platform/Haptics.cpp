/*
 * Keeps one prepared flag and turns each trigger into a log line; both triggers set the flag,
 * which then stays up until Release.
 */
#include "engine/platform/Haptics.h"

#include "engine/core/Log.h"

namespace engine {

namespace {
bool g_prepared = false;
}  // namespace

void Haptics::Prepare() { g_prepared = true; }

void Haptics::Release() { g_prepared = false; }

bool Haptics::IsPrepared() { return g_prepared; }

void Haptics::Trigger(HapticKind kind) {
    Prepare();
    // The text comes from Name, so changing a string there changes the log line.
    Log::Write("Haptics: " + Name(kind));
}

void Haptics::Vibrate() {
    Prepare();
    Log::Write("Haptics: Vibrate");
}

std::string Haptics::Name(HapticKind kind) {
    switch (kind) {
        case HapticKind::Selection: return "Selection";
        case HapticKind::Success: return "Success";
        case HapticKind::Warning: return "Warning";
        case HapticKind::Failure: return "Failure";
        case HapticKind::LightImpact: return "LightImpact";
        case HapticKind::MediumImpact: return "MediumImpact";
        case HapticKind::HeavyImpact: return "HeavyImpact";
    }
    // Reached only by a value outside the listed kinds, such as one made by a cast.
    return "Unknown";
}

}  // namespace engine
