// The order and timing of component hooks over frames: creation, enabling, the first start,
// fixed steps by accumulator, deactivation and components made by other hooks.
#include <cmath>

#include "EngineFixture.h"

namespace enginetest {
namespace {

using engine::GameObject;
using testing::ElementsAre;

// Runs Probe components through simulated frames and compares the hook names they append to the
// shared log_ with an exact expected order. Most tests build objects, step the engine with
// Frames(n), and sometimes clear log_ so that the next check covers just the frames after it. The
// fixed-step tests read the probe's counter instead, since a frame lasts 1/30 s and does not
// divide evenly into 0.02 s steps. Awake, OnEnable and OnDisable are expected inside the call that
// causes them, while Start, Update and the destruction hooks need a frame to run.
class LifecycleTest : public EngineFixture {};

TEST_F(LifecycleTest, ActiveObjectAwakesAndEnablesAtOnceAndStartsOnTheNextFrameBeforeUpdate) {
    GameObject* object = GameObject::Create("A");
    object->AddComponent<Probe>(&log_);
    EXPECT_THAT(log_, ElementsAre("A.Awake", "A.OnEnable"));
    Frames(2);
    // Two frames add one Start but two Updates: the first frame starts the component and updates
    // it too, so no frame is lost to starting.
    EXPECT_THAT(log_, ElementsAre("A.Awake", "A.OnEnable", "A.Start", "A.Update", "A.Update"));
}

TEST_F(LifecycleTest, InactiveObjectAwakesButWaitsForActivationToEnableAndStart) {
    GameObject* parent = GameObject::Create("Parent");
    GameObject* child = GameObject::Create("Child", parent);
    // The parent is switched off before the probe exists. The child is still active in itself, so
    // this shows that an inactive ancestor alone holds back OnEnable but not Awake.
    parent->SetActive(false);
    auto* probe = child->AddComponent<Probe>(&log_);
    EXPECT_THAT(log_, ElementsAre("Child.Awake"));
    Frames(3);
    EXPECT_THAT(log_, ElementsAre("Child.Awake"));
    EXPECT_EQ(probe->fixedUpdates, 0);

    // OnEnable is expected before any frame runs, so it comes from SetActive itself; Start still
    // waits for the next frame.
    parent->SetActive(true);
    EXPECT_THAT(log_, ElementsAre("Child.Awake", "Child.OnEnable"));
    Frames(1);
    EXPECT_THAT(log_, ElementsAre("Child.Awake", "Child.OnEnable", "Child.Start", "Child.Update"));
    // Start runs once only, however often the object is switched.
    parent->SetActive(false);
    parent->SetActive(true);
    Frames(1);
    EXPECT_EQ(Only(log_, "Start").size(), 1u);
    // One OnEnable comes from the first activation and one from the switch off and on again, while
    // Start stays at one.
    EXPECT_EQ(Only(log_, "OnEnable").size(), 2u);
}

TEST_F(LifecycleTest, DisabledComponentGetsNoHooksUntilEnabled) {
    GameObject* object = GameObject::Create("A");
    auto* probe = object->AddComponent<Probe>(&log_);
    // Disabling before the first frame leaves Start still owed, which is why it appears after the
    // second OnEnable below and not during the two idle frames.
    probe->SetEnabled(false);
    Frames(2);
    EXPECT_THAT(log_, ElementsAre("A.Awake", "A.OnEnable", "A.OnDisable"));
    probe->SetEnabled(true);
    Frames(1);
    EXPECT_THAT(log_, ElementsAre("A.Awake", "A.OnEnable", "A.OnDisable", "A.OnEnable", "A.Start", "A.Update"));
}

struct FixedStepCase {
    // Frames of 1/30 s to run; expectedSteps is the total after all of them, not the steps of the
    // last one.
    int frames;
    int expectedSteps;
};

class FixedStepTest : public LifecycleTest, public testing::WithParamInterface<FixedStepCase> {};

TEST_P(FixedStepTest, TotalFixedStepsFollowTheAccumulator) {
    auto* probe = GameObject::Create("A")->AddComponent<Probe>();
    Frames(GetParam().frames);
    EXPECT_EQ(probe->fixedUpdates, GetParam().expectedSteps);
    // The count is floor(game seconds / 0.02) (with a tolerance for rounding).
    EXPECT_EQ(probe->fixedUpdates, static_cast<int>(std::floor(GetParam().frames / 30.0 / 0.02 + 1e-6)));
    EXPECT_FLOAT_EQ(probe->fixedDelta, 0.02f);
}

// One frame is 0.0333 s, which holds one 0.02 s step and leaves 0.0133 s; the second frame brings
// that to 0.0467 s, two more steps, so three in total. The 3000-frame case covers 100 s and would
// show a step lost or gained through slow rounding drift.
INSTANTIATE_TEST_SUITE_P(At30Fps, FixedStepTest,
                         testing::Values(FixedStepCase{1, 1}, FixedStepCase{2, 3}, FixedStepCase{3, 5},
                                         FixedStepCase{4, 6}, FixedStepCase{30, 50}, FixedStepCase{3000, 5000}));

TEST_F(LifecycleTest, FixedStepsPerFrameRepeatOneTwoTwo) {
    auto* probe = GameObject::Create("A")->AddComponent<Probe>();
    std::vector<int> perFrame;
    for (int i = 0; i < 9; ++i) {
        const int before = probe->fixedUpdates;
        Frames(1);
        perFrame.push_back(probe->fixedUpdates - before);
    }
    // A frame is worth 1 2/3 steps. The running totals are 1 2/3, 3 1/3 and 5, whose whole parts
    // grow by 1, 2 and 2; after three frames nothing is left over and the pattern begins again.
    EXPECT_THAT(perFrame, ElementsAre(1, 2, 2, 1, 2, 2, 1, 2, 2));
    EXPECT_FLOAT_EQ(engine::Time::DeltaTime(), 1.0f / 30.0f);
}

TEST_F(LifecycleTest, FixedStepIsOneSettingForTheAccumulatorAndFixedUpdate) {
    // The exact value is compared as a double. A float 0.02f widened to double would not equal
    // 0.02, so this fails if the setting is stored in single precision.
    EXPECT_EQ(engine::Time::FixedDeltaTimeExact(), 0.02);
    EXPECT_EQ(engine::Time::FixedDeltaTime(), 0.02f);
    ASSERT_TRUE(engine::Time::SetFixedDeltaTime(0.01));
    auto* probe = GameObject::Create("A")->AddComponent<Probe>();
    Frames(30);
    // Thirty frames make one second, and one second at 0.01 s a step gives 100 steps.
    EXPECT_EQ(probe->fixedUpdates, 100);
    EXPECT_FLOAT_EQ(probe->fixedDelta, 0.01f);

    // Values that would stall or flood the loop are refused and the step stays.
    for (const double bad : {0.0, -0.02, 1e-6, std::nan(""), HUGE_VAL}) {
        EXPECT_FALSE(engine::Time::SetFixedDeltaTime(bad)) << bad;
    }
    EXPECT_EQ(engine::Time::FixedDeltaTimeExact(), 0.01);

    // A step of 1/30 s matches the frames one for one; a reset brings back 0.02 s.
    ASSERT_TRUE(engine::Time::SetFixedDeltaTime(1.0 / 30.0));
    Frames(30);
    // The counter carries on from the 100 steps above, so 30 frames at one step each bring it to
    // 130.
    EXPECT_EQ(probe->fixedUpdates, 130);
    engine::Time::Reset();
    EXPECT_EQ(engine::Time::FixedDeltaTimeExact(), 0.02);
}

TEST_F(LifecycleTest, DeactivatingAParentDisablesChildrenAndStopsTheirRoutines) {
    GameObject* parent = GameObject::Create("Parent");
    GameObject* child = GameObject::Create("Child", parent);
    GameObject* hiddenChild = GameObject::Create("Hidden", parent);
    // Switched off before its probe is added, so that probe gets Awake but never OnEnable.
    hiddenChild->SetActive(false);
    parent->AddComponent<Probe>(&log_);
    auto* childProbe = child->AddComponent<Probe>(&log_);
    hiddenChild->AddComponent<Probe>(&log_);
    int ticks = 0;
    // The lambda captures nothing and takes the counter as a parameter, because a coroutine keeps
    // its parameters in its own frame but not the closure, which dies at the end of this
    // statement. The reference stays valid since ticks outlives the routine's last step.
    childProbe->StartCoroutine([](int& counter) -> engine::Routine {
        for (;;) {
            co_await engine::NextFrame{};
            ++counter;
        }
    }(ticks));
    Frames(3);
    EXPECT_EQ(ticks, 3);
    log_.clear();

    parent->SetActive(false);
    // The hidden child was never enabled, so it is not disabled either.
    EXPECT_THAT(log_, ElementsAre("Parent.OnDisable", "Child.OnDisable"));
    // Switching the parent changes only the child's state in the hierarchy; its own flag stays on,
    // which lets it come back with the parent.
    EXPECT_FALSE(child->ActiveInHierarchy());
    EXPECT_TRUE(child->ActiveSelf());
    Frames(3);
    EXPECT_EQ(ticks, 3);
    // The routine is removed from the scheduler, not just paused, so nothing is left to resume
    // later.
    EXPECT_EQ(engine::Scheduler::RoutineCount(), 0);

    // Activation does not restart a stopped routine.
    parent->SetActive(true);
    Frames(2);
    EXPECT_EQ(ticks, 3);
    EXPECT_THAT(Only(log_, "OnEnable"), ElementsAre("Parent.OnEnable", "Child.OnEnable"));
}

TEST_F(LifecycleTest, OnDestroyRunsAtTheEndOfTheFrameNotBefore) {
    GameObject* doomed = GameObject::Create("Doomed");
    doomed->AddComponent<Probe>(&log_);
    auto* killer = GameObject::Create("Killer")->AddComponent<Probe>(&log_);
    // This frame gets both Starts out of the way, so the cleared log holds just the frame in which
    // the destruction happens.
    Frames(1);
    log_.clear();
    // Killer updates after Doomed (creation order); the destruction waits for the frame's end.
    killer->onUpdate = [&](Probe&) { GameObject::Destroy(doomed); };
    Frames(1);
    EXPECT_THAT(log_, ElementsAre("Doomed.Update", "Killer.Update", "Doomed.OnDisable", "Doomed.OnDestroy"));
}

TEST_F(LifecycleTest, ComponentAddedDuringUpdateStartsAndUpdatesFromTheNextFrame) {
    auto* maker = GameObject::Create("Maker")->AddComponent<Probe>(&log_);
    Frames(1);
    log_.clear();
    maker->onUpdate = [&](Probe& self) {
        self.onUpdate = nullptr;
        GameObject::Create("Made")->AddComponent<Probe>(&log_);
    };
    Frames(1);
    // Made is awake and enabled at once, but the frame that created it neither starts nor updates
    // it.
    EXPECT_THAT(log_, ElementsAre("Maker.Update", "Made.Awake", "Made.OnEnable"));
    log_.clear();
    Frames(1);
    // Starts that are due run before the frame's updates, so Made.Start comes even ahead of
    // Maker.Update.
    EXPECT_THAT(log_, ElementsAre("Made.Start", "Maker.Update", "Made.Update"));
}

TEST_F(LifecycleTest, ComponentAddedDuringStartIsStartedBeforeItsFirstUpdate) {
    auto* maker = GameObject::Create("Maker")->AddComponent<Probe>(&log_);
    // Unlike a component made during Update, one made during Start is still picked up by the same
    // round of starts, so both components update in the first frame.
    maker->onStart = [&](Probe& self) { self.GetGameObject()->AddComponent<Probe>(&log_, "Made"); };
    Frames(2);
    EXPECT_THAT(log_, ElementsAre("Maker.Awake", "Maker.OnEnable", "Maker.Start", "Made.Awake", "Made.OnEnable",
                                 "Made.Start", "Maker.Update", "Made.Update", "Maker.Update", "Made.Update"));
}

}  // namespace
}  // namespace enginetest
