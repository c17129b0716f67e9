// Routines: each kind of wait, nesting, stopping (also from inside the routine itself) and
// errors thrown inside a routine.
#include <algorithm>
#include <stdexcept>

#include "EngineFixture.h"

#include "engine/scene/Transform.h"
#include "engine/tween/Tweens.h"

namespace enginetest {
namespace {

using engine::GameObject;
using engine::NextFrame;
using engine::Routine;
using engine::Time;
using engine::WaitForEndOfFrame;
using engine::WaitForSeconds;
using engine::WaitUntil;
using testing::ElementsAre;

// Coroutines are started on one probe and driven by stepping whole frames, and the tests compare
// the order and frame numbers of what was logged. The probe is made together with the fixture, so
// its Awake and OnEnable entries are in the log before a test body begins. Coroutine lambdas here
// capture nothing and take what they need as parameters: parameters are kept in the coroutine's
// own frame, while captures would die with the temporary lambda before the first resume. Whatever
// is passed by reference must outlive the routine's last step.
class RoutineTest : public EngineFixture {
public:
    Probe* probe_ = GameObject::Create("Runner")->AddComponent<Probe>(&log_);

    // "tag@frame", for routines to write where they are.
    void Mark(const std::string& tag) { log_.push_back(tag + "@" + std::to_string(Time::FrameCount())); }
    // The marks alone, without the probe's hooks.
    HookLog Marks() const {
        HookLog marks;
        for (const auto& e : log_) {
            // Hook entries such as "Runner.Update" hold no '@', which is what tells them from
            // marks; a probe on an object with '@' in its name would be taken for one.
            if (e.find('@') != std::string::npos) {
                marks.push_back(e);
            }
        }
        return marks;
    }
};

TEST_F(RoutineTest, RunsAtOnceUntilItsFirstWaitThenOnLaterFrames) {
    probe_->StartCoroutine([](RoutineTest& t) -> Routine {
        t.Mark("begin");
        co_await NextFrame{};
        t.Mark("next");
        co_await NextFrame{};
        t.Mark("next");
        co_await WaitForSeconds{1.0f};
        t.Mark("second");
    }(*this));
    // StartCoroutine itself runs the body up to its first wait, so "begin" is logged before any
    // frame has passed.
    EXPECT_THAT(log_, ElementsAre("Runner.Awake", "Runner.OnEnable", "begin@0"));
    Frames(40);
    EXPECT_EQ(Only(log_, "Update").size(), 40u);
    // The one-second wait starts at frame 2's game time (2/30 s) and ends 30 frames later.
    EXPECT_THAT(Marks(), ElementsAre("begin@0", "next@1", "next@2", "second@32"));
    EXPECT_EQ(engine::Scheduler::RoutineCount(), 0);
}

TEST_F(RoutineTest, EndOfFrameWaitResumesAfterUpdateAndTweensOfTheSameFrame) {
    // Marks the tween phase (the tweens themselves step just before it).
    const int tweenHook = engine::FrameLoop::AddHook(engine::FramePhase::Tweens, [this] { log_.push_back("Tweens"); });
    engine::Transform* moved = GameObject::Create("Moved")->GetTransform();
    // 30 units in one second at 30 frames a second is one unit a frame. After the steps of frames
    // 1 and 2 x is 2; a read before the tweens of frame 2 would give 1.
    engine::Tweens::LocalMoveX(moved, 30.0f, 1.0f).SetEase(engine::Ease::Linear);
    float xAtEndOfFrame = -1.0f;
    Frames(1);
    log_.clear();
    probe_->onUpdate = [&](Probe& self) {
        self.onUpdate = nullptr;
        self.StartCoroutine([](RoutineTest& t, engine::Transform* tr, float& x) -> Routine {
            // Begun during Update of frame 2, this wait ends later in that same frame. The second
            // one begins while end-of-frame waits are being resumed and must hold until frame 3,
            // not go through at once.
            co_await WaitForEndOfFrame{};
            t.Mark("end");
            x = tr->LocalPosition().x;
            co_await WaitForEndOfFrame{};
            t.Mark("end");
        }(*this, moved, xAtEndOfFrame));
    };
    Frames(2);
    // The hook captures this test, so it must be gone before the test object is.
    engine::FrameLoop::RemoveHook(tweenHook);
    EXPECT_THAT(log_, ElementsAre("Runner.Update", "Tweens", "end@2", "Runner.Update", "Tweens", "end@3"));
    EXPECT_NEAR(xAtEndOfFrame, 2.0f, 1e-3f) << "the tween's step of frame 2 is already applied";
}

TEST_F(RoutineTest, WaitUntilResumesOnTheFrameTheConditionHolds) {
    bool open = false;
    probe_->StartCoroutine([](RoutineTest& t, bool& gate) -> Routine {
        co_await WaitUntil{[&gate] { return gate; }};
        t.Mark("through");
    }(*this, open));
    // The gate is open from the Update of frame 5 to that of frame 6. "through@5" therefore shows
    // that the condition is checked after Update; a check ahead of it would first succeed on frame
    // 6.
    probe_->onUpdate = [&](Probe&) { open = Time::FrameCount() == 5; };
    Frames(8);
    EXPECT_EQ(std::count(log_.begin(), log_.end(), "through@5"), 1);
    EXPECT_EQ(engine::Scheduler::RoutineCount(), 0);
}

// Waits one frame per count between its two marks. With a count of 0 it reaches its end without
// suspending, so the parent goes on within the same step.
Routine Child(RoutineTest& t, int frames, void (RoutineTest::*mark)(const std::string&)) {
    (t.*mark)("child-begin");
    for (int i = 0; i < frames; ++i) {
        co_await NextFrame{};
    }
    (t.*mark)("child-end");
}

TEST_F(RoutineTest, AwaitedRoutineRunsToItsEndBeforeTheParentGoesOn) {
    probe_->StartCoroutine([](RoutineTest& t) -> Routine {
        t.Mark("parent-begin");
        co_await Child(t, 2, &RoutineTest::Mark);
        t.Mark("parent-after-first");
        co_await Child(t, 0, &RoutineTest::Mark);
        t.Mark("parent-end");
    }(*this));
    Frames(4);
    // The first child's two waits take it from frame 0 to frame 2. The second child has none, so
    // everything after that also falls on frame 2.
    EXPECT_THAT(Marks(), ElementsAre("parent-begin@0", "child-begin@0", "child-end@2", "parent-after-first@2",
                                   "child-begin@2", "child-end@2", "parent-end@2"));
}

TEST_F(RoutineTest, StopCoroutineEndsOnlyThatRoutine) {
    int a = 0;
    int b = 0;
    const auto counter = [](int& n) -> Routine {
        // Has no end of its own, so the routine count can reach 0 only through the stop calls
        // below.
        for (;;) {
            co_await NextFrame{};
            ++n;
        }
    };
    const int idA = probe_->StartCoroutine(counter(a));
    probe_->StartCoroutine(counter(b));
    Frames(2);
    probe_->StopCoroutine(idA);
    Frames(3);
    // The first counter ran on frames 1 and 2 only, the second on all five.
    EXPECT_EQ(a, 2);
    EXPECT_EQ(b, 5);
    probe_->StopAllCoroutines();
    Frames(1);
    EXPECT_EQ(b, 5);
    EXPECT_EQ(engine::Scheduler::RoutineCount(), 0);
}

// A routine may stop itself mid-step (by hiding its object or stopping its component's
// routines): the rest of that step runs, and neither it nor a routine it then awaits resumes.
TEST_F(RoutineTest, RoutineThatStopsItselfFinishesItsStepAndNeverResumes) {
    const std::vector<std::function<void(Probe*)>> ways = {
        [](Probe* owner) { owner->GetGameObject()->SetActive(false); },
        [](Probe* owner) { owner->StopAllCoroutines(); },
    };
    for (size_t i = 0; i < ways.size(); ++i) {
        for (const bool thenNested : {false, true}) {
            SCOPED_TRACE(testing::Message() << "way " << i << (thenNested ? ", then a nested routine" : ""));
            // Hiding the object is one of the ways to stop, and an inactive object starts no
            // routine, so it is shown again before each of the four runs.
            probe_->GetGameObject()->SetActive(true);
            int afterStop = 0;
            int resumed = 0;
            probe_->StartCoroutine([](Probe* owner, const std::function<void(Probe*)>& stop, bool nested,
                                      int& after, int& again) -> Routine {
                co_await NextFrame{};
                stop(owner);
                ++after;
                if (nested) {
                    co_await [](int& n) -> Routine {
                        // Counts before its own first wait, so a total of 0 shows that a routine
                        // awaited after the stop does not even begin.
                        ++n;
                        co_await NextFrame{};
                        ++n;
                    }(again);
                }
                co_await NextFrame{};
                ++again;
            }(probe_, ways[i], thenNested, afterStop, resumed));
            Frames(3);
            EXPECT_EQ(afterStop, 1);
            EXPECT_EQ(resumed, 0);
            EXPECT_EQ(engine::Scheduler::RoutineCount(), 0);
        }
    }
}

TEST_F(RoutineTest, ExceptionInARoutineLeavesRunFrameAndDropsOnlyThatRoutine) {
    int ticks = 0;
    probe_->StartCoroutine([](int& n) -> Routine {
        for (;;) {
            co_await NextFrame{};
            ++n;
        }
    }(ticks));
    probe_->StartCoroutine([]() -> Routine {
        co_await NextFrame{};
        co_await []() -> Routine {
            co_await NextFrame{};
            throw std::runtime_error("broken step");
        }();
    }());
    Frames(1);
    // Frame 1 enters the nested routine and leaves it at its wait; frame 2 throws there. The
    // exception passes through the awaiting routine, which ends too, and comes out of the frame
    // call.
    EXPECT_THROW(Frames(1), std::runtime_error);
    // Taken after the throw, so that the check does not depend on whether the ticker had its turn
    // in the failing frame.
    const int ticksAfterThrow = ticks;
    Frames(2);
    EXPECT_EQ(ticks, ticksAfterThrow + 2);
    EXPECT_EQ(engine::Scheduler::RoutineCount(), 1);
}

}  // namespace
}  // namespace enginetest

namespace enginetest {
namespace {

// Faults a careless change to the scheduler or the clock would bring in: a routine started in
// an Update that waits for the next frame must not resume in the routines phase of that same
// frame; an inactive object runs no routines at all; a negative time scale never runs time
// backwards.
class RoutineContractTest : public RoutineTest {};

TEST_F(RoutineContractTest, ARoutineStartedInUpdateResumesOnTheNextFrameNotLaterInTheSameOne) {
    bool started = false;
    probe_->onUpdate = [this, &started](Probe& p) {
        if (started || Time::FrameCount() != 3) {
            return;
        }
        started = true;
        p.StartCoroutine([](RoutineContractTest& t) -> Routine {
            t.Mark("start");
            co_await NextFrame{};
            t.Mark("next");
        }(*this));
    };
    Frames(6);
    // A resume in the routines phase of the starting frame would log "next@3".
    EXPECT_THAT(Marks(), ElementsAre("start@3", "next@4"));
}

TEST_F(RoutineContractTest, AnInactiveObjectStartsNoRoutine) {
    probe_->GetGameObject()->SetActive(false);
    const int id = probe_->StartCoroutine([](RoutineContractTest& t) -> Routine {
        t.Mark("ran");
        co_await NextFrame{};
        t.Mark("resumed");
    }(*this));
    Frames(3);
    // An id of 0 means that no routine was made. The body does not run even up to its first wait,
    // so "ran" is missing as well.
    EXPECT_EQ(id, 0);
    EXPECT_TRUE(Marks().empty());
    EXPECT_EQ(engine::Scheduler::RoutineCount(), 0);
}

TEST_F(RoutineContractTest, ANegativeTimeScaleIsRefused) {
    Time::SetTimeScale(-2.0f);
    // The negative value is stored as 0, so game time stands still and can be compared exactly
    // after five frames.
    EXPECT_EQ(Time::TimeScale(), 0.0f);
    const double before = Time::GameTime();
    Frames(5);
    EXPECT_EQ(Time::GameTime(), before);
    // The scale belongs to Time and not to this fixture, so it is set to normal speed again before
    // the test ends.
    Time::SetTimeScale(1.0f);
}

}  // namespace
}  // namespace enginetest
