// Delayed calls by name (Invoke, InvokeRepeating, CancelInvoke) and what a time scale of 0
// freezes: fixed steps, delayed calls and timed routine waits, but not per-frame hooks.
#include "EngineFixture.h"

namespace enginetest {
namespace {

using engine::GameObject;
using engine::Time;
using testing::ElementsAre;

// The Probe is created while the fixture is being built, before any frame has run, so a delay
// asked for at the top of a test counts from frame 0 and the expected frame is simply the delay
// times 30, rounded up.
class DelayedCallTest : public EngineFixture {
protected:
    Probe* probe_ = GameObject::Create("Caller")->AddComponent<Probe>();
    std::vector<long> firedAt_;

    // The returned callback writes through this, so it may only run while the fixture lives. One
    // entry per firing lets a test check both the frame and that nothing fired twice.
    std::function<void()> Record() {
        return [this] { firedAt_.push_back(Time::FrameCount()); };
    }
};

struct DelayCase {
    float delay;
    long frame;
};

class InvokeDelayTest : public DelayedCallTest, public testing::WithParamInterface<DelayCase> {};

// Running 40 frames goes past the longest case (frame 30), so a call that fired late or a second
// time within that span would fail the match. For 0.04 s, 0.04 * 30 = 1.2, which rounds up to
// frame 2; a negative delay behaves like zero.
TEST_P(InvokeDelayTest, FiresOnTheFrameWhoseGameTimeReachesTheDelay) {
    probe_->Invoke("Call", GetParam().delay, Record());
    Frames(40);
    EXPECT_THAT(firedAt_, ElementsAre(GetParam().frame));
}

// At 30 fps: one second is exactly 30 frames; a zero delay waits for the next frame.
INSTANTIATE_TEST_SUITE_P(At30Fps, InvokeDelayTest,
                         testing::Values(DelayCase{1.0f, 30}, DelayCase{0.5f, 15}, DelayCase{0.1f, 3},
                                         DelayCase{0.0f, 1}, DelayCase{-1.0f, 1}, DelayCase{0.04f, 2}));

TEST_F(DelayedCallTest, DelayCountsFromTheFrameThatAsked) {
    Frames(7);
    // After 7 frames the hook runs in frame 8, and 1 s later is frame 38. Counting from the start
    // of the test would give frame 30 instead.
    probe_->onUpdate = [this](Probe& self) {
        // Clearing the hook first makes the request happen once; otherwise each later frame would
        // queue another call.
        self.onUpdate = nullptr;
        self.Invoke("Call", 1.0f, Record());
    };
    Frames(40);
    EXPECT_THAT(firedAt_, ElementsAre(8 + 30));
}

TEST_F(DelayedCallTest, CancelByNameLeavesOtherNamesAndOtherComponents) {
    auto* other = GameObject::Create("Other")->AddComponent<Probe>();
    int a = 0;
    int b = 0;
    int otherA = 0;
    probe_->Invoke("A", 0.5f, [&] { ++a; });
    // Two pending calls share one name on purpose: a single CancelInvoke has to remove both. They
    // would be due near frames 15 and 21, so the 30 frames run below would reveal either one if it
    // survived.
    probe_->Invoke("A", 0.7f, [&] { ++a; });
    probe_->Invoke("B", 0.5f, [&] { ++b; });
    other->Invoke("A", 0.5f, [&] { ++otherA; });
    EXPECT_TRUE(probe_->IsInvoking("A"));
    probe_->CancelInvoke("A");
    EXPECT_FALSE(probe_->IsInvoking("A"));
    EXPECT_TRUE(probe_->IsInvoking("B"));
    EXPECT_TRUE(other->IsInvoking("A"));
    Frames(30);
    EXPECT_EQ(a, 0);
    EXPECT_EQ(b, 1);
    EXPECT_EQ(otherA, 1);
    EXPECT_FALSE(probe_->IsInvoking("B")) << "a one-shot call is over once it fired";
}

TEST_F(DelayedCallTest, RepeatingCallKeepsItsRateUntilCancelledFromItsOwnCallback) {
    int calls = 0;
    probe_->InvokeRepeating("Tick", 0.5f, 0.25f, [&] {
        firedAt_.push_back(Time::FrameCount());
        // Cancelling on the fourth call ends the series at frame 38, while the test runs to frame
        // 90. The expected frames also show that due times follow the schedule, not the frame that
        // fired: counting 0.25 s from frame 23 would give 30.5, so frame 31 rather than 30.
        if (++calls == 4) {
            probe_->CancelInvoke("Tick");
        }
    });
    Frames(90);
    // 0.5, 0.75, 1.0 and 1.25 s: frames 15, 22.5 -> 23, 30, 37.5 -> 38.
    EXPECT_THAT(firedAt_, ElementsAre(15, 23, 30, 38));
    EXPECT_FALSE(probe_->IsInvoking("Tick"));
}

TEST_F(DelayedCallTest, DestroyedOwnerNeverFires) {
    probe_->Invoke("Call", 0.5f, Record());
    probe_->InvokeRepeating("Tick", 0.2f, 0.1f, Record());
    Frames(2);
    // Both calls are due later than this, the repeating one first at frame 6 and the other at
    // frame 15. The count of 0 at the end shows they were removed from the scheduler, not merely
    // skipped.
    GameObject::Destroy(probe_->GetGameObject());  // gone at the end of frame 3
    Frames(60);
    EXPECT_TRUE(firedAt_.empty());
    EXPECT_EQ(engine::Scheduler::InvokeCount(), 0);
}

TEST_F(DelayedCallTest, TimeScaleZeroFreezesTimedWorkButNotUpdate) {
    bool waited = false;
    // The flag is passed as a parameter, not captured: the lambda is a temporary that is gone
    // after this statement, while the routine lives on across frames, so a capture would dangle.
    probe_->StartCoroutine([](bool& done) -> engine::Routine {
        co_await engine::WaitForSeconds{1.0f};
        done = true;
    }(waited));
    bool realWaited = false;
    probe_->StartCoroutine([](bool& done) -> engine::Routine {
        co_await engine::WaitForSecondsRealtime{1.0f};
        done = true;
    }(realWaited));
    probe_->Invoke("Call", 1.0f, Record());
    Frames(15);  // half a second
    const int fixedBefore = probe_->fixedUpdates;
    const int updatesBefore = probe_->updates;
    const double gameBefore = Time::GameTime();

    Time::SetTimeScale(0.0f);
    // Sixty frames are two real seconds, enough for the real-time wait to finish its second half,
    // while the game-time wait and the delayed call stay at half a second.
    Frames(60);
    EXPECT_EQ(probe_->fixedUpdates, fixedBefore);
    EXPECT_EQ(probe_->updates, updatesBefore + 60);
    EXPECT_EQ(Time::GameTime(), gameBefore);
    EXPECT_EQ(Time::DeltaTime(), 0.0f);
    EXPECT_FLOAT_EQ(Time::UnscaledDeltaTime(), 1.0f / 30.0f);
    EXPECT_TRUE(firedAt_.empty());
    EXPECT_FALSE(waited);
    EXPECT_TRUE(realWaited) << "real-time waits ignore the time scale";

    // Back to 1: the remaining half second runs on.
    Time::SetTimeScale(1.0f);
    // 15 + 14 = 29 game frames is one short of a second, so nothing may have fired yet; the next
    // frame completes it. The frame counter kept running while frozen, hence 15 + 60 + 15 = 90.
    Frames(14);
    EXPECT_TRUE(firedAt_.empty());
    EXPECT_FALSE(waited);
    Frames(1);
    EXPECT_THAT(firedAt_, ElementsAre(15 + 60 + 15));
    EXPECT_TRUE(waited);
    EXPECT_GT(probe_->fixedUpdates, fixedBefore);
}

}  // namespace
}  // namespace enginetest
