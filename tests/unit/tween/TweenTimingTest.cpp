// Timing of tweens: frame-exact ends, delays, loops, time scale, pausing.
#include <vector>

#include "TweenFixture.h"

using engine::Ease;
using engine::LoopType;
using engine::Tweens;

namespace {

class TweenTimingTest : public TweenFixture {};

TEST_F(TweenTimingTest, DefaultEaseEndsExactlyOnTheFrameTheDurationIsReached) {
    // 1/50 s rounds down as a float: fifty of them fall just short of 1 s and must still finish.
    for (const int fps : {30, 50, 60}) {
        SCOPED_TRACE(testing::Message() << fps << " frames per second");
        const double frame = 1.0 / fps;
        engine::Transform* t = NewTransform();
        int completions = 0;
        auto tween = Tweens::LocalMoveX(t, 10.0f, 1.0f).OnComplete([&] { ++completions; });

        // The three rates are even, so the two halves add up: at 30 frames per second 15 + 14
        // frames leave exactly one before the end.
        Frames(fps / 2, frame);
        EXPECT_NEAR(t->LocalPosition().x, 7.5f, 1e-4f);  // out-quad at half time
        Frames(fps / 2 - 1, frame);
        EXPECT_TRUE(tween.IsActive());
        EXPECT_LT(t->LocalPosition().x, 10.0f);
        EXPECT_EQ(completions, 0);
        Frames(1, frame);
        EXPECT_EQ(t->LocalPosition().x, 10.0f);
        EXPECT_FALSE(tween.IsActive());
        EXPECT_EQ(completions, 1);
        Frames(10, frame);
        EXPECT_EQ(completions, 1);
        EXPECT_EQ(engine::TweenManager::ActiveCount(), 0);
        // TearDown runs only after the whole test, so the object of this rate is removed here
        // before the next rate starts.
        engine::World::Get().Clear();
    }
}

TEST_F(TweenTimingTest, DelayPassesBeforeStartAndStartValuesAreReadThen) {
    engine::Transform* t = NewTransform();
    int starts = 0;
    Tweens::LocalMoveX(t, 10.0f, 1.0f).SetEase(Ease::Linear).SetDelay(0.5f).OnStart([&] { ++starts; });

    Frames(10);
    t->SetLocalPosition({2.0f, 0.0f, 0.0f});  // moved during the delay: the tween starts from here
    // 14 frames in all are 0.47 s, just inside the 0.5 s delay.
    Frames(4);
    EXPECT_EQ(starts, 0);
    EXPECT_EQ(t->LocalPosition().x, 2.0f);
    Frames(1);  // 0.5 s
    EXPECT_EQ(starts, 1);
    // The frame that uses up the delay starts the tween with no time left over, so x is still at
    // its start value.
    EXPECT_NEAR(t->LocalPosition().x, 2.0f, 1e-4f);
    Frames(15);
    // Half way from 2 to 10. A start value read when the tween was made would give 5 here.
    EXPECT_NEAR(t->LocalPosition().x, 6.0f, 1e-4f);
    Frames(15);
    EXPECT_EQ(t->LocalPosition().x, 10.0f);
    EXPECT_EQ(starts, 1);
}

// One looped tween from 0 to 10 with 30 frames a loop, so endFrame is loops * 30. At frame 40 ten
// frames of the second loop are done: restart has climbed to 3.33, yoyo has come back from 10 to
// 6.67.
struct LoopCase {
    LoopType type;
    int loops;
    float xAtFrame40;  // a third into the second loop
    int endFrame;
    float endX;
};

TEST_F(TweenTimingTest, CountedLoopsRestartOrGoBackAndEndOnTheRightSide) {
    const LoopCase cases[] = {
        {LoopType::Restart, 2, 10.0f / 3.0f, 60, 10.0f},
        {LoopType::Yoyo, 2, 20.0f / 3.0f, 60, 0.0f},  // there and back
        {LoopType::Yoyo, 3, 20.0f / 3.0f, 90, 10.0f},
    };
    for (const LoopCase& c : cases) {
        SCOPED_TRACE(testing::Message() << "loops " << c.loops << (c.type == LoopType::Yoyo ? " yoyo" : " restart"));
        engine::Transform* t = NewTransform();
        int completions = 0;
        auto tween = Tweens::LocalMoveX(t, 10.0f, 1.0f)
                         .SetEase(Ease::Linear)
                         .SetLoops(c.loops, c.type)
                         .OnComplete([&] { ++completions; });
        Frames(40);
        EXPECT_NEAR(t->LocalPosition().x, c.xAtFrame40, 1e-4f);
        // Stops one frame short of the end: 40 + (60 - 41) = 59. The tween must still be active
        // there and finish on the next frame.
        Frames(c.endFrame - 41);
        EXPECT_TRUE(tween.IsActive());
        EXPECT_EQ(completions, 0);
        Frames(1);
        // Yoyo ends at the start value after an even count of loops and at the end value after an
        // odd one.
        EXPECT_EQ(t->LocalPosition().x, c.endX);
        EXPECT_FALSE(tween.IsActive());
        EXPECT_EQ(completions, 1);
        engine::World::Get().Clear();
    }
}

TEST_F(TweenTimingTest, EndlessLoopsNeverCompleteUntilKilledWithCompletion) {
    for (const LoopType type : {LoopType::Restart, LoopType::Yoyo}) {
        engine::Transform* t = NewTransform();
        int completions = 0;
        auto tween =
            Tweens::LocalMoveX(t, 10.0f, 1.0f).SetEase(Ease::Linear).SetLoops(-1, type).OnComplete([&] { ++completions; });
        Frames(315);  // ten and a half loops
        EXPECT_TRUE(tween.IsActive());
        // Ten loops are done and the eleventh is half way, which gives 5 in both modes. The
        // tolerance is wider than elsewhere because 315 frame times have been added up.
        EXPECT_NEAR(t->LocalPosition().x, 5.0f, 1e-3f);
        Frames(10);
        // Restart climbs again; yoyo is on a forward leg too after an even count of loops.
        EXPECT_NEAR(t->LocalPosition().x, 5.0f + 10.0f / 3.0f, 1e-3f);
        EXPECT_EQ(completions, 0);
        // An endless tween has no last loop, yet completing it must still land on the end value
        // and call back once.
        tween.Kill(true);
        EXPECT_EQ(t->LocalPosition().x, 10.0f);
        EXPECT_EQ(completions, 1);
        engine::World::Get().Clear();
    }
}

TEST_F(TweenTimingTest, TimeScaleZeroFreezesScaledTweensButNotUnscaledOnes) {
    engine::Transform* scaled = NewTransform("Scaled");
    engine::Transform* unscaled = NewTransform("Unscaled");
    engine::Transform* late = NewTransform("Late");
    Tweens::LocalMoveX(scaled, 10.0f, 1.0f).SetEase(Ease::Linear);
    Frames(15);
    engine::Time::SetTimeScale(0.0f);
    bool lateStarted = false;
    // Created while time stands still, so its start has to wait until the scale is raised again.
    Tweens::LocalMoveX(late, 10.0f, 1.0f).OnStart([&] { lateStarted = true; });
    // SetUpdate(true) puts the tween on unscaled time, so it finishes within the 100 frozen
    // frames.
    auto pausePanel = Tweens::LocalMoveX(unscaled, 10.0f, 1.0f).SetEase(Ease::Linear).SetUpdate(true);

    Frames(100);
    EXPECT_NEAR(scaled->LocalPosition().x, 5.0f, 1e-4f);
    EXPECT_FALSE(lateStarted);  // a frozen frame does not even start a tween
    EXPECT_EQ(late->LocalPosition().x, 0.0f);
    EXPECT_EQ(unscaled->LocalPosition().x, 10.0f);
    EXPECT_FALSE(pausePanel.IsActive());

    engine::Time::SetTimeScale(1.0f);
    // The scaled tween had 15 frames left when time stopped; it ends exactly now only if the
    // frozen frames added nothing.
    Frames(15);
    EXPECT_EQ(scaled->LocalPosition().x, 10.0f);
    EXPECT_TRUE(lateStarted);
}

TEST_F(TweenTimingTest, PausedTweenHoldsItsValueAndDelay) {
    engine::Transform* t = NewTransform();
    auto tween = Tweens::LocalMoveX(t, 10.0f, 1.0f).SetEase(Ease::Linear);
    Frames(15);
    tween.Pause();
    // Paused is not dead: the handle stays active and only IsPlaying turns false. After the end
    // both are false.
    EXPECT_TRUE(tween.IsActive());
    EXPECT_FALSE(tween.IsPlaying());
    // As long as the whole tween; had its clock kept running, x would be at 10.
    Frames(30);
    EXPECT_NEAR(t->LocalPosition().x, 5.0f, 1e-4f);
    tween.Play();
    EXPECT_TRUE(tween.IsPlaying());
    Frames(15);
    EXPECT_EQ(t->LocalPosition().x, 10.0f);
    EXPECT_FALSE(tween.IsPlaying());
}

TEST_F(TweenTimingTest, ZeroOrNegativeDurationJumpsToTheEndOnTheFirstFrame) {
    // A negative duration must act like zero: the end value and the callback both come in the
    // first frame.
    for (const float duration : {0.0f, -1.0f}) {
        engine::Transform* t = NewTransform();
        int completions = 0;
        Tweens::LocalMoveX(t, 10.0f, duration).OnComplete([&] { ++completions; });
        Frames(1);
        EXPECT_EQ(t->LocalPosition().x, 10.0f);
        EXPECT_EQ(completions, 1);
    }
}

}  // namespace
