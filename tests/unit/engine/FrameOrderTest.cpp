// The frame passes: each visits only the components whose type overrides its hook, and every
// pass follows the order in which components were added, whichever objects carry them and
// whichever hooks they override, including components started, enabled or activated in the
// middle of a pass.
#include "EngineFixture.h"

#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Transform.h"
#include "engine/ui/RectTransform.h"

namespace enginetest {
namespace {

using engine::GameObject;
using testing::ElementsAre;

// Logs its per-frame hooks as "<tag>.Update", "<tag>.Late", "<tag>.Fixed"; optional actions.
class Runner : public engine::Component {
public:
    Runner(HookLog* log, std::string tag) : log_(log), tag_(std::move(tag)) {}
    const char* TypeName() const override { return "Runner"; }
    void Start() override {
        log_->push_back(tag_ + ".Start");
        if (onStart) {
            const auto run = onStart;  // a copy, so the action may replace itself
            run();
        }
    }
    void Update() override {
        log_->push_back(tag_ + ".Update");
        if (onUpdate) {
            const auto run = onUpdate;
            run();
        }
    }
    void LateUpdate() override { log_->push_back(tag_ + ".Late"); }
    void FixedUpdate() override { log_->push_back(tag_ + ".Fixed"); }
    std::function<void()> onStart;
    std::function<void()> onUpdate;

protected:
    HookLog* log_;
    std::string tag_;
};

// Only a fixed-step hook.
class FixedOnly : public engine::Component {
public:
    FixedOnly(HookLog* log, std::string tag) : log_(log), tag_(std::move(tag)) {}
    const char* TypeName() const override { return "FixedOnly"; }
    void FixedUpdate() override { log_->push_back(tag_ + ".Fixed"); }

private:
    HookLog* log_;
    std::string tag_;
};

// No per-frame hook at all.
class Still : public engine::Component {
public:
    const char* TypeName() const override { return "Still"; }
};

// Overrides Update out of public view.
class Hidden : public engine::Component {
public:
    const char* TypeName() const override { return "Hidden"; }
    int updates = 0;

private:
    void Update() override { ++updates; }
};

// Inherits every hook from Runner.
class Heir : public Runner {
public:
    using Runner::Runner;
};

class FrameOrderTest : public EngineFixture {};

TEST_F(FrameOrderTest, PassesVisitOnlyTheComponentsThatOverrideTheirHook) {
    using C = engine::Component;
    EXPECT_EQ(C::FrameHooksOf<Still>(), 0u);
    EXPECT_EQ(C::FrameHooksOf<engine::Transform>(), 0u);
    EXPECT_EQ(C::FrameHooksOf<engine::RectTransform>(), C::kUpdateHook);
    EXPECT_EQ(C::FrameHooksOf<FixedOnly>(), C::kFixedUpdateHook);
    EXPECT_EQ(C::FrameHooksOf<Runner>(), C::kAllFrameHooks);
    EXPECT_EQ(C::FrameHooksOf<Heir>(), C::kAllFrameHooks);
    EXPECT_EQ(C::FrameHooksOf<Hidden>() & C::kUpdateHook, C::kUpdateHook);
    // Template types are made knowing their hooks too.
    EXPECT_EQ(engine::ComponentRegistry::Find("BoxCollider")->create()->FrameHooks(), 0u);
    EXPECT_EQ(engine::ComponentRegistry::Find("Button")->create()->FrameHooks() & C::kUpdateHook, C::kUpdateHook);

    auto& world = engine::World::Get();
    std::vector<Runner*> runners;
    for (int i = 0; i < 200; ++i) {
        GameObject::Create("Prop")->AddComponent<Still>();
    }
    for (int i = 0; i < 20; ++i) {
        runners.push_back(GameObject::Create("Walker")->AddComponent<Runner>(&log_, "W"));
    }
    for (int i = 0; i < 5; ++i) {
        GameObject::Create("Zone")->AddComponent<FixedOnly>(&log_, "Z");
    }
    auto* hidden = GameObject::Create("Hidden")->AddComponent<Hidden>();
    EXPECT_EQ(world.PassSize(C::kUpdateHook), 21);
    EXPECT_EQ(world.PassSize(C::kLateUpdateHook), 20);
    EXPECT_EQ(world.PassSize(C::kFixedUpdateHook), 25);

    // One handed over already made may override anything: every pass visits it.
    GameObject::Create("Loose")->AddComponentDeferred(std::make_unique<Still>());
    EXPECT_EQ(world.PassSize(C::kUpdateHook), 22);

    Frames(1);
    EXPECT_EQ(hidden->updates, 1);
    EXPECT_EQ(std::count(log_.begin(), log_.end(), "W.Update"), 20);
    for (int i = 0; i < 10; ++i) {
        GameObject::Destroy(runners[static_cast<size_t>(i)]->GetGameObject());
    }
    Frames(1);
    EXPECT_EQ(world.PassSize(C::kUpdateHook), 12);
    EXPECT_EQ(world.PassSize(C::kFixedUpdateHook), 16);
}

TEST_F(FrameOrderTest, PassesFollowTheOrderOfAdditionAcrossObjectsAndKinds) {
    // The camera's controller is added before the stage's targets: it runs first in every pass.
    GameObject* camera = GameObject::Create("Camera");
    GameObject* stage = GameObject::Create("Stage");
    GameObject* target = GameObject::Create("Target", stage);
    target->AddComponent<Still>();
    camera->AddComponent<Runner>(&log_, "Sniper");
    target->AddComponent<FixedOnly>(&log_, "Trigger");
    target->AddComponent<Runner>(&log_, "Enemy");
    stage->AddComponent<Runner>(&log_, "Stage");
    camera->AddComponent<Still>();
    camera->AddComponent<Runner>(&log_, "Scope");
    Frames(1);
    EXPECT_THAT(log_, ElementsAre("Sniper.Start", "Enemy.Start", "Stage.Start", "Scope.Start",  //
                                 "Sniper.Fixed", "Trigger.Fixed", "Enemy.Fixed", "Stage.Fixed", "Scope.Fixed",
                                 "Sniper.Update", "Enemy.Update", "Stage.Update", "Scope.Update",  //
                                 "Sniper.Late", "Enemy.Late", "Stage.Late", "Scope.Late"));
}

TEST_F(FrameOrderTest, ComponentsSwitchedDuringAPassRunThereWhenTheyComeLater) {
    auto* first = GameObject::Create("First")->AddComponent<Runner>(&log_, "First");
    auto* middle = GameObject::Create("Middle")->AddComponent<Runner>(&log_, "Middle");
    auto* last = GameObject::Create("Last")->AddComponent<Runner>(&log_, "Last");
    Frames(1);
    log_.clear();
    // Middle switches off Last (later: skipped this frame) and switches First back on (earlier:
    // from the next frame).
    first->SetEnabled(false);
    middle->onUpdate = [&] {
        middle->onUpdate = nullptr;
        last->SetEnabled(false);
        first->SetEnabled(true);
        last->GetGameObject()->SetActive(true);
    };
    engine::Time::SetTimeScale(0.0f);  // no fixed steps: per-frame hooks only
    Frames(1);
    EXPECT_THAT(log_, ElementsAre("Middle.Update", "First.Late", "Middle.Late"));
    log_.clear();
    Frames(1);
    EXPECT_THAT(log_, ElementsAre("First.Update", "Middle.Update", "First.Late", "Middle.Late"));
    log_.clear();
    // Enabled again by an earlier component in the same pass: runs in that pass.
    first->onUpdate = [&] {
        first->onUpdate = nullptr;
        last->SetEnabled(true);
    };
    Frames(1);
    EXPECT_THAT(log_, ElementsAre("First.Update", "Middle.Update", "Last.Update", "First.Late", "Middle.Late",
                                 "Last.Late"));
}

TEST_F(FrameOrderTest, ObjectsActivatedByAStartStartInOrderBeforeTheirFirstUpdate) {
    // Early and Late sit on hidden objects, added before and after Opener; Opener's Start shows
    // both. Late comes after Opener and starts in the same pass; Early waits for the next pass of
    // the frame (after the fixed steps), still before any Update.
    GameObject* earlyObject = GameObject::Create("EarlyObject");
    earlyObject->SetActive(false);
    earlyObject->AddComponent<Runner>(&log_, "Early");
    auto* opener = GameObject::Create("Opener")->AddComponent<Runner>(&log_, "Opener");
    GameObject* lateObject = GameObject::Create("LateObject");
    lateObject->SetActive(false);
    lateObject->AddComponent<Runner>(&log_, "Late");
    opener->onStart = [&] {
        earlyObject->SetActive(true);
        lateObject->SetActive(true);
        GameObject::Create("Made")->AddComponent<Runner>(&log_, "Made");
    };
    engine::Time::SetTimeScale(0.0f);
    Frames(1);
    EXPECT_THAT(log_, ElementsAre("Opener.Start", "Late.Start", "Made.Start", "Early.Start",  //
                                 "Early.Update", "Opener.Update", "Late.Update", "Made.Update",  //
                                 "Early.Late", "Opener.Late", "Late.Late", "Made.Late"));
}

}  // namespace
}  // namespace enginetest
