// Lifetime of tweens: kills, death with the target, callbacks that change the tween list.
#include <functional>
#include <string>
#include <vector>

#include "TweenFixture.h"

#include "engine/ui/Image.h"
#include "engine/ui/UiTweens.h"

using engine::Ease;
using engine::Tweens;
using engine::UiTweens;

namespace {

class TweenLifetimeTest : public TweenFixture {};

TEST_F(TweenLifetimeTest, KillWithoutCompletionStopsWhereItIsSilently) {
    engine::Transform* t = NewTransform();
    int completions = 0;
    auto tween = Tweens::LocalMoveX(t, 10.0f, 1.0f).SetEase(Ease::Linear).OnComplete([&] { ++completions; });
    // 15 frames of 1/30 s are half of the 1 s tween, so linear motion to 10 stands at 5.
    Frames(15);
    tween.Kill();
    // Long enough to pass the tween's end, so a tween that was still alive would move x to 10 and
    // count a completion.
    Frames(30);
    EXPECT_NEAR(t->LocalPosition().x, 5.0f, 1e-4f);
    EXPECT_EQ(completions, 0);
    EXPECT_FALSE(tween.IsActive());
    // Setters on a dead tween do nothing, even a completion asked for late.
    tween.OnComplete([&] { ++completions; }).SetLoops(3);
    tween.Kill(true);
    EXPECT_EQ(completions, 0);
    EXPECT_NEAR(t->LocalPosition().x, 5.0f, 1e-4f);
}

TEST_F(TweenLifetimeTest, KillWithCompletionJumpsToTheEndAndCallsBackOnce) {
    engine::Transform* t = NewTransform();
    int completions = 0;
    auto tween = Tweens::LocalMoveX(t, 10.0f, 1.0f).OnComplete([&] { ++completions; });
    // After 5 of 30 frames the out-quad default has x near 3.06, which is 10 * (1 - (5/6)^2), so
    // the 10 read after the kill can only come from the completion.
    Frames(5);
    tween.Kill(true);
    EXPECT_EQ(t->LocalPosition().x, 10.0f);
    EXPECT_EQ(completions, 1);
    // The handle is spent by now; neither a second kill nor later frames may call back again.
    tween.Kill(true);
    Frames(30);
    EXPECT_EQ(completions, 1);
}

TEST_F(TweenLifetimeTest, KillByTargetCompletesTweensStillInTheirDelay) {
    engine::GameObject* object = engine::GameObject::Create("Panel");
    engine::Transform* other = NewTransform("Other");
    std::vector<std::string> log;
    Tweens::Scale(object->GetTransform(), 2.0f, 1.0f)
        .SetDelay(1.0f)
        .OnStart([&] { log.push_back("start"); })
        .OnComplete([&] { log.push_back("complete"); });
    auto untouched = Tweens::LocalMoveX(other, 10.0f, 1.0f);
    Frames(5);

    // Killing by the object reaches the tween of its transform, and only that one.
    EXPECT_EQ(engine::TweenManager::Kill(object, true), 1);
    EXPECT_EQ(object->GetTransform()->LocalScale(), glm::vec3(2.0f));
    // Only 1/6 s of the 1 s delay has passed, so the tween never started by itself. Completing it
    // still reports the start first, and callers can rely on that pairing.
    EXPECT_EQ(log, (std::vector<std::string>{"start", "complete"}));
    EXPECT_TRUE(untouched.IsActive());
    EXPECT_EQ(engine::TweenManager::ActiveCount(), 1);
}

TEST_F(TweenLifetimeTest, TweenDiesSilentlyWithItsTargetObjectOrComponent) {
    engine::GameObject* object = engine::GameObject::Create("Doomed");
    engine::GameObject* holder = engine::GameObject::Create("Holder");
    auto* image = holder->AddComponent<engine::Image>();
    int callbacks = 0;
    auto move = Tweens::LocalMoveX(object->GetTransform(), 10.0f, 1.0f).OnComplete([&] { ++callbacks; });
    // After 5 frames this tween is still in its delay while the move is already running, so both
    // states are covered when the targets go.
    auto fade = UiTweens::Fade(image, 0.0f, 1.0f).SetDelay(0.5f).OnStart([&] { ++callbacks; });
    Frames(5);

    engine::GameObject::Destroy(object);
    // Only the component is destroyed here; its holder object stays alive, and that must be enough
    // to end the fade.
    engine::GameObject::Destroy(image);
    // Carries out the queued destroys at once, so the handles are checked before another tween
    // step runs.
    engine::World::Get().FlushDestroyed();
    EXPECT_FALSE(move.IsActive());
    EXPECT_FALSE(fade.IsActive());
    EXPECT_EQ(engine::TweenManager::ActiveCount(), 0);
    move.Kill(true);
    fade.Kill(true);
    // 2 s, more than the 1.5 s the delayed fade would have needed.
    Frames(60);
    EXPECT_EQ(callbacks, 0);
}

TEST_F(TweenLifetimeTest, CompletionCallbackCanStartAndKillTweens) {
    engine::Transform* t = NewTransform();
    engine::Transform* other = NewTransform("Other");
    int otherCompletions = 0;
    bool secondDone = false;
    // Made before the tween whose callback kills it, so in frame 30 it is stepped first. That is
    // why it rests at 5 (30 of 60 frames) and not at 4.83 (29 frames).
    auto third = Tweens::LocalMoveX(other, 10.0f, 2.0f).SetEase(Ease::Linear).OnComplete([&] { ++otherCompletions; });
    auto first = Tweens::LocalMoveX(t, 10.0f, 1.0f);
    engine::TweenHandle second;
    // Runs inside the tween step, while the manager is walking its list: one tween is taken out
    // and another added during that walk.
    first.OnComplete([&] {
        third.Kill();
        second = Tweens::LocalMoveY(t, 5.0f, 0.5f).SetEase(Ease::Linear).OnComplete([&] { secondDone = true; });
    });

    Frames(30);
    EXPECT_EQ(t->LocalPosition().x, 10.0f);
    // Made during the tween step: it waits for the next frame.
    EXPECT_TRUE(second.IsActive());
    EXPECT_EQ(t->LocalPosition().y, 0.0f);
    EXPECT_EQ(engine::TweenManager::ActiveCount(), 1);
    Frames(1);
    // The new tween lasts 15 frames, so its first one covers 5/15 of the way; the 14 after it
    // reach the end.
    EXPECT_NEAR(t->LocalPosition().y, 5.0f / 15.0f, 1e-4f);
    Frames(14);
    EXPECT_EQ(t->LocalPosition().y, 5.0f);
    EXPECT_TRUE(secondDone);
    EXPECT_NEAR(other->LocalPosition().x, 5.0f, 1e-4f);  // killed at 1 s of 2
    EXPECT_EQ(otherCompletions, 0);
}

TEST_F(TweenLifetimeTest, CallbackKillingEverythingMidStepIsSafe) {
    engine::Transform* t = NewTransform();
    int completions = 0;
    // Ends at frame 15 and empties the list while the five tweens created after it are half way
    // and still waiting for their step in that frame.
    Tweens::LocalMoveX(t, 1.0f, 0.5f).OnComplete([] { engine::TweenManager::KillAll(); });
    for (int i = 0; i < 5; ++i) {
        Tweens::LocalMoveY(NewTransform(), 1.0f, 1.0f).OnComplete([&] { ++completions; });
    }
    Frames(60);
    EXPECT_EQ(completions, 0);
    EXPECT_EQ(engine::TweenManager::ActiveCount(), 0);
}

// With no target there is no object whose destruction could end the tween, so whatever the two
// functions capture must outlive it. Here that is a local of the test.
TEST_F(TweenLifetimeTest, TweenWithoutTargetRunsToItsEnd) {
    float value = 1.0f;
    auto tween = Tweens::To(nullptr, [&] { return value; }, [&](float v) { value = v; }, 3.0f, 1.0f)
                     .SetEase(Ease::Linear);
    Frames(15);
    EXPECT_NEAR(value, 2.0f, 1e-4f);
    Frames(15);
    EXPECT_EQ(value, 3.0f);
    EXPECT_FALSE(tween.IsActive());
}

// A null target is allowed for To, as the test before shows; its handle is inactive here because
// the getter is empty. The other creators need their target.
TEST_F(TweenLifetimeTest, MissingTargetsOrFunctionsGiveInactiveHandles) {
    std::vector<engine::TweenHandle> handles = {
        Tweens::Move(nullptr, glm::vec3(1.0f), 1.0f),
        UiTweens::Fade(static_cast<engine::Image*>(nullptr), 0.0f, 1.0f),
        Tweens::ShakeRotation(nullptr, 1.0f, glm::vec3(10.0f)),
        Tweens::To(nullptr, std::function<float()>(), [](float) {}, 1.0f, 1.0f),
    };
    for (auto& handle : handles) {
        // Setters on an inactive handle must return a handle that can be chained further, and even
        // endless loops must not bring it to life.
        EXPECT_FALSE(handle.SetEase(Ease::InExpo).SetLoops(-1).IsActive());
        handle.Kill(true);
    }
    Frames(3);
    EXPECT_EQ(engine::TweenManager::ActiveCount(), 0);
}

}  // namespace
