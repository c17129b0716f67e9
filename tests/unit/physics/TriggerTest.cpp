// Trigger contacts over fixed steps: enter, stay and exit on both objects as an object passes
// through a trigger, and colliders that go away in the middle of an overlap.
#include <cmath>

#include "PhysicsFixture.h"

namespace physicstest {
namespace {

using engine::GameObject;
using testing::ElementsAre;
using testing::IsEmpty;

// Counts fixed steps; its FixedUpdate runs before the step's contacts.
class StepCounter : public engine::Component {
public:
    const char* TypeName() const override { return "StepCounter"; }
    void FixedUpdate() override { ++steps; }
    int steps = 0;
};

class TriggerTest : public PhysicsFixture {
protected:
    // A trigger box 2 wide at the origin and a ball of radius 0.5 at x, both logging.
    void SetUpPair(float ballX) {
        trigger_ = Box("Zone", {0, 0, 0}, glm::vec3(2.0f));
        trigger_->SetIsTrigger(true);
        zoneLog_ = trigger_->GetGameObject()->AddComponent<TriggerLog>(&log_);
        ball_ = Sphere("Ball", {ballX, 0, 0}, 0.5f);
        ballLog_ = ball_->GetGameObject()->AddComponent<TriggerLog>(&log_);
    }

    engine::BoxCollider* trigger_ = nullptr;
    engine::SphereCollider* ball_ = nullptr;
    TriggerLog* zoneLog_ = nullptr;
    TriggerLog* ballLog_ = nullptr;
};

TEST_F(TriggerTest, PassingThroughEntersOnceStaysEveryStepAndExitsOnceOnBothObjects) {
    SetUpPair(-3.05f);
    auto* counter = GameObject::Create("Clock")->AddComponent<StepCounter>();
    std::vector<std::string> expected;
    bool wasInside = false;
    int seen = 0;
    for (int frame = 0; frame < 20; ++frame) {
        const float x = -3.05f + 0.4f * static_cast<float>(frame);
        ball_->GetTransform()->SetPosition({x, 0, 0});
        const int before = counter->steps;
        Frames(1);
        // Overlapping while the ball's centre is within 1 + 0.5 of the box's centre in x.
        const bool inside = std::fabs(x) < 1.5f;
        for (int step = before; step < counter->steps; ++step) {
            const char* kind = inside ? (wasInside ? "stay" : "enter") : (wasInside ? "exit" : nullptr);
            if (kind != nullptr) {
                expected.push_back(std::string("Zone ") + kind + " Ball");
                expected.push_back(std::string("Ball ") + kind + " Zone");
            }
            wasInside = inside;
        }
        seen += inside ? 1 : 0;
    }
    ASSERT_GT(seen, 3);
    EXPECT_EQ(log_, expected);
    EXPECT_EQ(std::count(log_.begin(), log_.end(), "Zone enter Ball"), 1);
    EXPECT_EQ(std::count(log_.begin(), log_.end(), "Zone exit Ball"), 1);
}

TEST_F(TriggerTest, SolidCollidersTouchingEachOtherReportNothing) {
    Box("WallA", {0, 0, 0})->GetGameObject()->AddComponent<TriggerLog>(&log_);
    Box("WallB", {0.5f, 0, 0})->GetGameObject()->AddComponent<TriggerLog>(&log_);
    Frames(3);
    EXPECT_THAT(log_, IsEmpty());
}

TEST_F(TriggerTest, TwoTriggersAndTriggersOnMovedParentsMeet) {
    SetUpPair(5.0f);
    ball_->SetIsTrigger(true);
    Frames(2);
    EXPECT_THAT(log_, IsEmpty());
    // The ball's parent carries it into the zone.
    GameObject* carrier = GameObject::Create("Carrier");
    ball_->GetGameObject()->SetParent(carrier);
    carrier->GetTransform()->SetPosition({-4.0f, 0, 0});
    Frames(1);
    ASSERT_GE(log_.size(), 2u);
    EXPECT_THAT(std::vector<std::string>(log_.begin(), log_.begin() + 2), ElementsAre("Zone enter Ball", "Ball enter Zone"));
}

TEST_F(TriggerTest, MoveMadeInsideAHookCountsOnTheNextStep) {
    // The zone pushes the ball just clear of itself (their bounds still touch) and casts a ray,
    // which syncs the world within the step.
    SetUpPair(0.5f);
    zoneLog_->action = [this](const std::string& kind, engine::Collider*) {
        if (kind == "enter") {
            ball_->GetTransform()->SetPosition({1.51f, 0, 0});
            engine::RaycastHit hit;
            engine::Physics::Raycast(Forward({1.51f, 0, -5}), hit);
        }
    };
    engine::FrameLoop::RunFrame(0.02);
    engine::FrameLoop::RunFrame(0.02);
    EXPECT_THAT(log_, ElementsAre("Zone enter Ball", "Ball enter Zone", "Zone exit Ball", "Ball exit Zone"));
}

struct GoneCase {
    const char* what;
    std::function<void(engine::Collider*)> remove;
    std::function<void(engine::Collider*)> restore;  // null when it cannot come back
};

void PrintTo(const GoneCase& c, std::ostream* out) { *out << c.what; }

class TriggerGoneTest : public TriggerTest, public testing::WithParamInterface<GoneCase> {};

TEST_P(TriggerGoneTest, ColliderGoneMidOverlapDropsTheOverlapSilentlyAndEntersAgainWhenBack) {
    SetUpPair(0.5f);
    Frames(2);
    ASSERT_THAT(std::vector<std::string>(log_.begin(), log_.begin() + 2), ElementsAre("Zone enter Ball", "Ball enter Zone"));
    for (engine::Collider* side : {static_cast<engine::Collider*>(ball_), static_cast<engine::Collider*>(trigger_)}) {
        log_.clear();
        const engine::Handle<engine::Collider> handle(side);
        GetParam().remove(side);
        Frames(3);
        EXPECT_THAT(log_, IsEmpty()) << GetParam().what;
        if (!GetParam().restore) {
            EXPECT_FALSE(handle) << GetParam().what;
            return;  // the ball is gone; the zone stays quiet
        }
        GetParam().restore(side);
        Frames(1);
        ASSERT_GE(log_.size(), 2u) << GetParam().what;
        EXPECT_THAT(std::vector<std::string>(log_.begin(), log_.begin() + 2), ElementsAre("Zone enter Ball", "Ball enter Zone"))
            << GetParam().what;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Ways, TriggerGoneTest,
    testing::Values(GoneCase{"disabled", [](auto* c) { c->SetEnabled(false); }, [](auto* c) { c->SetEnabled(true); }},
                    GoneCase{"deactivated", [](auto* c) { c->GetGameObject()->SetActive(false); },
                             [](auto* c) { c->GetGameObject()->SetActive(true); }},
                    GoneCase{"destroyed", [](auto* c) { GameObject::Destroy(c->GetGameObject()); }, nullptr}),
    [](const auto& info) {
        std::string name = info.param.what;
        std::erase(name, ' ');
        return name;
    });

TEST_F(TriggerTest, DestroyingEitherObjectFromInsideAHookIsSafe) {
    // The zone destroys the ball on contact, at once; the ball's own call is skipped.
    SetUpPair(0.5f);
    zoneLog_->action = [](const std::string& kind, engine::Collider* other) {
        if (kind == "enter") {
            engine::World::Get().DestroyNow(other->GetGameObject());
        }
    };
    Frames(3);
    EXPECT_THAT(log_, ElementsAre("Zone enter Ball"));
    engine::World::Get().Clear();

    // The ball destroys the zone (deferred, as game code does) while staying in it.
    log_.clear();
    SetUpPair(0.5f);
    ballLog_->action = [](const std::string& kind, engine::Collider* other) {
        if (kind == "stay") {
            GameObject::Destroy(other->GetGameObject());
        }
    };
    Frames(4);
    ASSERT_GE(log_.size(), 4u);
    EXPECT_EQ(log_.back(), "Ball stay Zone");
    EXPECT_EQ(std::count(log_.begin(), log_.end(), "Ball stay Zone"), 1);
    EXPECT_EQ(GameObject::Find("Zone"), nullptr);
}

}  // namespace
}  // namespace physicstest
