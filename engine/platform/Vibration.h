#pragma once
// The device's default handheld vibration. On the desktop it writes "Vibration: default" to
// the log as one line.
namespace engine {

class Vibration {
public:
    // Vibrates the device briefly.
    static void Vibrate();
};

}  // namespace engine
