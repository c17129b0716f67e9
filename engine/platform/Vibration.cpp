/*
 * Writes one fixed log line per call, keeping no state.
 */
#include "engine/platform/Vibration.h"

#include "engine/core/Log.h"

namespace engine {

void Vibration::Vibrate() { Log::Write("Vibration: default"); }

}  // namespace engine
