// Tweens that name an owner besides their target: the component (or the action's component)
// that started them. When the owner goes, the tween dies without completing, so callbacks that
// capture the owner never run on freed memory.
#include <string>
#include <vector>

#include "TweenFixture.h"

#include "engine/scene/Component.h"

using engine::Ease;
using engine::Tweens;

namespace {

// Stands for a script step that starts tweens and is called back by them.
class Stepper : public engine::Component {
public:
    const char* TypeName() const override { return "Stepper"; }
    // Records a callback on the owner itself (freed memory if the owner were gone).
    void Note(const std::string& what) { notes.push_back(what); }
    std::vector<std::string> notes;
};

class TweenOwnerTest : public TweenFixture {
protected:
    // The owner lives on its own object, away from the tweened one.
    Stepper* NewOwner() { return engine::GameObject::Create("Controller")->AddComponent<Stepper>(); }

    static void DestroyNow(engine::Component* component) {
        engine::GameObject::Destroy(component->GetGameObject());
        engine::World::Get().FlushDestroyed();
    }

    // Callbacks that reach the owner, and a count kept outside it.
    static engine::TweenHandle Hooked(engine::TweenHandle tween, Stepper* owner, std::vector<std::string>& seen) {
        return tween.SetOwner(owner)
            .OnStart([owner, &seen] {
                seen.push_back("start");
                owner->Note("start");
            })
            .OnComplete([owner, &seen] {
                seen.push_back("complete");
                owner->Note("complete");
            });
    }
};

TEST_F(TweenOwnerTest, LiveOwnerLetsTheTweenRunAndCallBack) {
    engine::Transform* target = NewTransform();
    Stepper* owner = NewOwner();
    std::vector<std::string> seen;
    auto tween = Hooked(Tweens::LocalMoveX(target, 4.0f, 1.0f).SetEase(Ease::Linear), owner, seen);
    Frames(30);
    EXPECT_EQ(target->LocalPosition().x, 4.0f);
    EXPECT_EQ(seen, (std::vector<std::string>{"start", "complete"}));
    EXPECT_EQ(owner->notes, seen);
    EXPECT_FALSE(tween.IsActive());
}

struct OwnerGoneCase {
    const char* when;
    float delay;
    int loops;
    int framesBefore;
    std::vector<std::string> seenBefore;
    float xAfter;
};

void PrintTo(const OwnerGoneCase& c, std::ostream* out) { *out << c.when; }

class OwnerGoneTest : public TweenOwnerTest, public testing::WithParamInterface<OwnerGoneCase> {};

TEST_P(OwnerGoneTest, OwnerDestroyedKillsTheTweenWithoutCallbacks) {
    const OwnerGoneCase& c = GetParam();
    engine::Transform* target = NewTransform();
    Stepper* owner = NewOwner();
    std::vector<std::string> seen;
    auto tween = Hooked(Tweens::LocalMoveX(target, 4.0f, 1.0f).SetEase(Ease::Linear).SetDelay(c.delay), owner, seen);
    tween.SetLoops(c.loops, engine::LoopType::Yoyo);
    Frames(c.framesBefore);
    ASSERT_EQ(seen, c.seenBefore);
    ASSERT_TRUE(tween.IsActive());

    DestroyNow(owner);
    EXPECT_FALSE(tween.IsActive());
    EXPECT_FALSE(tween.IsPlaying());
    EXPECT_EQ(engine::TweenManager::ActiveCount(), 0);
    // Asking for completion now changes nothing either.
    tween.Kill(true);
    Frames(90);
    EXPECT_EQ(seen, c.seenBefore);
    EXPECT_NEAR(target->LocalPosition().x, c.xAfter, 1e-4f);
}

INSTANTIATE_TEST_SUITE_P(
    Moments, OwnerGoneTest,
    testing::Values(OwnerGoneCase{"DuringTheDelay", 1.0f, 1, 15, {}, 0.0f},
                    OwnerGoneCase{"MidMotion", 0.0f, 1, 15, {"start"}, 2.0f},
                    OwnerGoneCase{"InAnEndlessYoyo", 0.0f, -1, 45, {"start"}, 2.0f}),
    [](const auto& info) { return std::string(info.param.when); });

TEST_F(TweenOwnerTest, OwnerDestroyedByTheStartCallbackSkipsTheCompletionOfAnInstantTween) {
    engine::Transform* target = NewTransform();
    Stepper* owner = NewOwner();
    int completions = 0;
    Tweens::LocalMoveX(target, 4.0f, 0.0f)
        .SetOwner(owner)
        .OnStart([owner] { engine::World::Get().DestroyNow(owner->GetGameObject()); })
        .OnComplete([owner, &completions] {
            ++completions;
            owner->Note("complete");
        });
    Frames(2);
    EXPECT_EQ(completions, 0);
}

TEST_F(TweenOwnerTest, TargetStillDiesAloneAndANullOwnerBindsNothing) {
    Stepper* owner = NewOwner();
    engine::GameObject* car = engine::GameObject::Create("Car");
    int completions = 0;
    auto owned = Tweens::LocalMoveX(car->GetTransform(), 4.0f, 1.0f).SetOwner(owner).OnComplete([&] { ++completions; });
    engine::Transform* free = NewTransform("Free");
    auto unowned = Tweens::LocalMoveX(free, 4.0f, 1.0f).SetOwner(nullptr).OnComplete([&] { ++completions; });
    Frames(5);
    engine::GameObject::Destroy(car);
    engine::World::Get().FlushDestroyed();
    EXPECT_FALSE(owned.IsActive());
    Frames(30);
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(free->LocalPosition().x, 4.0f);
    EXPECT_TRUE(owner->notes.empty());
}

}  // namespace
