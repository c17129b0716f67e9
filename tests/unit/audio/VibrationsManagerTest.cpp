// Haptic triggers: each reaches the haptics layer (or the default vibration) as its kind, and
// none does while the vibration switch is off.
#include <gtest/gtest.h>

#include <functional>

#include "AudioFixture.h"
#include "engine/platform/Haptics.h"
#include "game/audio/VibrationsManager.h"

namespace audiotest {
namespace {

// Pairs a trigger method with the one log line it must write; the method is kept as a member
// pointer so both tests can call it on the instance they made.
struct TriggerCase {
    void (VibrationsManager::*trigger)();
    const char* line;
};

const TriggerCase kTriggers[] = {
    {&VibrationsManager::TriggerDefault, "Vibration: default"},
    {&VibrationsManager::TriggerVibrate, "Haptics: Vibrate"},
    {&VibrationsManager::TriggerSelection, "Haptics: Selection"},
    {&VibrationsManager::TriggerSuccess, "Haptics: Success"},
    {&VibrationsManager::TriggerWarning, "Haptics: Warning"},
    {&VibrationsManager::TriggerFailure, "Haptics: Failure"},
    {&VibrationsManager::TriggerLightImpact, "Haptics: LightImpact"},
    {&VibrationsManager::TriggerMediumImpact, "Haptics: MediumImpact"},
    {&VibrationsManager::TriggerHeavyImpact, "Haptics: HeavyImpact"},
};

class VibrationsManagerTest : public AudioFixture {
protected:
    // Setup runs inside AddComponent: the generators test sees the haptics prepared before it has
    // run a single frame.
    VibrationsManager* MakeVibrations() {
        return engine::GameObject::Create("VibrationsManager")->AddComponent<VibrationsManager>();
    }
};

TEST_F(VibrationsManagerTest, EachTriggerReachesTheLayerAsItsKind) {
    VibrationsManager* vibrations = MakeVibrations();
    for (const TriggerCase& c : kTriggers) {
        // Taking the lines also empties the log, so what the previous trigger or the setup wrote
        // cannot count towards this one.
        LogLines();
        (vibrations->*c.trigger)();
        // Comparing the whole vector makes a second line fail as well as a wrong one: a trigger
        // that wrote both "Vibration: default" and its haptic line would not pass.
        EXPECT_EQ(LogLines(), std::vector<std::string>{c.line}) << c.line;
    }
}

TEST_F(VibrationsManagerTest, SwitchOffStopsEveryTrigger) {
    VibrationsManager* vibrations = MakeVibrations();
    DataManager::SetVibrationOn(false);
    LogLines();
    for (const TriggerCase& c : kTriggers) {
        (vibrations->*c.trigger)();
    }
    EXPECT_TRUE(LogLines().empty());
}

TEST_F(VibrationsManagerTest, TheRegisteredCopyOwnsTheGenerators) {
    // The prepared state is static and can outlast a test, so it is cleared first; the check below
    // then proves that this new component did the preparing.
    engine::Haptics::Release();
    VibrationsManager* vibrations = MakeVibrations();
    EXPECT_TRUE(engine::Haptics::IsPrepared());
    // A second copy removing itself must not release what the first prepared.
    MakeVibrations();
    Frames(1);
    EXPECT_EQ(VibrationsManager::Instance(), vibrations);
    EXPECT_TRUE(engine::Haptics::IsPrepared());
    // Deactivating the registered copy is enough to release the generators; no destroy and no
    // frame is needed.
    vibrations->GetGameObject()->SetActive(false);
    EXPECT_FALSE(engine::Haptics::IsPrepared());
}

}  // namespace
}  // namespace audiotest
