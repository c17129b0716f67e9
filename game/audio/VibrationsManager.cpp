/*
 * Sits between the game and two engine outputs: TriggerDefault goes to engine::Vibration, the
 * other triggers to engine::Haptics. The stored vibration switch is read again on every trigger,
 * so a changed setting applies from the next request without this component being told.
 */
#include "game/audio/VibrationsManager.h"

#include "engine/platform/Haptics.h"
#include "engine/platform/Vibration.h"
#include "engine/scene/ComponentRegistry.h"
#include "game/core/DataManager.h"

namespace {
// The bool exists for its initialiser, which registers the component type under its scene name
// during static initialisation.
const bool vibrationsManagerRegistered = engine::ComponentRegistry::Register<VibrationsManager>(
    "VibrationsManager", [](auto& type) { Singleton<VibrationsManager>::SingletonFields(type); });

// Plays haptic feedback of a kind when the vibration switch is on.
void Haptic(engine::HapticKind kind) {
    if (DataManager::VibrationOn()) {
        engine::Haptics::Trigger(kind);
    }
}
}  // namespace

void VibrationsManager::Awake() {
    // The base call registers the singleton, so it has to run before IsDuplicate is asked.
    Singleton<VibrationsManager>::Awake();
    // A second copy is removing itself; the registered one owns the generators.
    if (!IsDuplicate()) {
        engine::Haptics::Prepare();
    }
}

void VibrationsManager::OnDisable() {
    // A duplicate that goes away must not release generators the registered copy still uses.
    if (!IsDuplicate()) {
        engine::Haptics::Release();
    }
}

void VibrationsManager::TriggerDefault() {
    if (DataManager::VibrationOn()) {
        engine::Vibration::Vibrate();
    }
}

void VibrationsManager::TriggerVibrate() {
    if (DataManager::VibrationOn()) {
        engine::Haptics::Vibrate();
    }
}

void VibrationsManager::TriggerSelection() { Haptic(engine::HapticKind::Selection); }

void VibrationsManager::TriggerSuccess() { Haptic(engine::HapticKind::Success); }

void VibrationsManager::TriggerWarning() { Haptic(engine::HapticKind::Warning); }

void VibrationsManager::TriggerFailure() { Haptic(engine::HapticKind::Failure); }

void VibrationsManager::TriggerLightImpact() { Haptic(engine::HapticKind::LightImpact); }

void VibrationsManager::TriggerMediumImpact() { Haptic(engine::HapticKind::MediumImpact); }

void VibrationsManager::TriggerHeavyImpact() { Haptic(engine::HapticKind::HeavyImpact); }
