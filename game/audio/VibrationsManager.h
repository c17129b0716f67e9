#pragma once
// Turns the game's requests for haptic feedback into calls of the haptics layer (and the
// device's default vibration), each one skipped while the player's vibration switch is off.
// The registered copy prepares the feedback generators when it is created and releases them
// when it is disabled.
#include "game/core/Singleton.h"

class VibrationsManager : public Singleton<VibrationsManager> {
public:
    // The name scene files use for this component.
    const char* TypeName() const override { return "VibrationsManager"; }

    // Registers the singleton, then prepares the haptics layer (the registered copy only).
    void Awake() override;
    // Releases the haptics layer (the registered copy only).
    void OnDisable() override;

    // The device's default handheld vibration.
    virtual void TriggerDefault();
    // The haptics layer's plain vibration.
    virtual void TriggerVibrate();
    // Haptic feedback: selection.
    virtual void TriggerSelection();
    // Haptic feedback: success.
    virtual void TriggerSuccess();
    // Haptic feedback: warning.
    virtual void TriggerWarning();
    // Haptic feedback: failure.
    virtual void TriggerFailure();
    // Haptic feedback: light impact.
    virtual void TriggerLightImpact();
    // Haptic feedback: medium impact.
    virtual void TriggerMediumImpact();
    // Haptic feedback: heavy impact.
    virtual void TriggerHeavyImpact();
};
