#pragma once
// Our stand-in for a phone's haptics package: feedback of a named kind and a plain vibration.
// Prepare warms the feedback generators up before they are needed and Release lets them go;
// a trigger while not prepared prepares first, as phone generators do. On the desktop each
// trigger writes its kind to the log as one line ("Haptics: LightImpact").
#include <string>

namespace engine {

enum class HapticKind { Selection, Success, Warning, Failure, LightImpact, MediumImpact, HeavyImpact };

class Haptics {
public:
    // Gets the feedback generators ready.
    static void Prepare();
    // Lets the feedback generators go.
    static void Release();
    // True between Prepare (or a trigger) and Release.
    static bool IsPrepared();
    // Plays feedback of a kind.
    static void Trigger(HapticKind kind);
    // The package's plain vibration.
    static void Vibrate();
    // The kind's name, e.g. "LightImpact".
    static std::string Name(HapticKind kind);
};

}  // namespace engine
