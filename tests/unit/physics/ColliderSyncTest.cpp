// The collision world keeps up with the scene by syncing only what changed: a query over a
// still scene syncs nothing, one after a move syncs the moved colliders alone, and every kind
// of change (motion of the object or a parent, parenting, activation, enabling, layer, shape)
// is seen by the next query, also when it happened while the collider did not take part.
// Trigger contacts follow objects moved by tweens and by moving joints.
#include <functional>
#include <string>
#include <vector>

#include "PhysicsFixture.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/tween/TweenManager.h"
#include "engine/tween/Tweens.h"

namespace physicstest {
namespace {

using engine::GameObject;
using engine::Physics;
using engine::PhysicsWorld;
using testing::Contains;
using testing::ElementsAre;

class ColliderSyncTest : public PhysicsFixture {
protected:
    void SetUp() override {
    }
    void TearDown() override {
        engine::TweenManager::KillAll();
        PhysicsFixture::TearDown();
    }

};

TEST_F(ColliderSyncTest, StillSceneSyncsNothingAndAMoveSyncsOnlyTheCollidersItCarries) {
    for (int i = 0; i < 40; ++i) {
        Box("Prop", {3.0f * static_cast<float>(i) - 58.5f, 0, 20});  // none on x = 0 or 7
    }
    GameObject* person = GameObject::Create("Person");
    person->GetTransform()->SetPosition({0, 0, 10});
    GameObject* body = GameObject::Create("Body", person);
    body->AddComponent<engine::BoxCollider>();
    GameObject* head = GameObject::Create("Head", body);
    head->GetTransform()->SetLocalPosition({0, 1, 0});
    head->AddComponent<engine::SphereCollider>()->SetRadius(0.25f);

    PhysicsWorld& world = PhysicsWorld::Get();
    EXPECT_EQ(NearestName(Forward({0, 0, 0})), "Body");
    EXPECT_EQ(world.LastSyncCount(), 42);
    EXPECT_EQ(NearestName(Forward({0, 0, 0})), "Body");
    EXPECT_EQ(world.LastSyncCount(), 0);

    // The root carries both colliders below it; a second move before the query adds nothing.
    person->GetTransform()->SetPosition({6, 0, 10});
    person->GetTransform()->SetPosition({7, 0, 10});
    EXPECT_EQ(world.DirtyCount(), 2);
    EXPECT_EQ(NearestName(Forward({0, 0, 0})), "");
    EXPECT_EQ(world.LastSyncCount(), 2);
    EXPECT_EQ(NearestName(Forward({7, 1, 0})), "Head");
    EXPECT_EQ(world.LastSyncCount(), 0);

    // A turn of the head joint syncs the head alone.
    head->GetTransform()->SetLocalEulerAngles({0, 30, 0});
    EXPECT_EQ(NearestName(Forward({7, 1, 0})), "Head");
    EXPECT_EQ(world.LastSyncCount(), 1);
}

// One change after another, each followed by the name the ray along +z from the origin meets
// first ("" for none). The scene: Front (a box at z 5 under Mover, under Holder) before Back
// (a box at z 10).
struct Step {
    const char* what;
    std::function<void(engine::BoxCollider* front)> change;
    const char* expected;
};

struct SyncCase {
    const char* name;
    std::vector<Step> steps;
};

void PrintTo(const SyncCase& c, std::ostream* out) { *out << c.name; }

GameObject* Mover(engine::BoxCollider* front) { return front->GetGameObject()->Parent(); }
GameObject* Holder(engine::BoxCollider* front) { return Mover(front)->Parent(); }
// A root of the scene by name, active or not.
GameObject* Root(const std::string& name) {
    for (const auto& root : engine::World::Get().SceneRoots()) {
        if (root->Name() == name) {
            return root.get();
        }
    }
    return nullptr;
}
void Away(GameObject* o) { o->GetTransform()->SetLocalPosition({20, 0, 0}); }
void Back(GameObject* o) { o->GetTransform()->SetLocalPosition({0, 0, 0}); }

class ColliderSyncSequenceTest : public ColliderSyncTest, public testing::WithParamInterface<SyncCase> {};

TEST_P(ColliderSyncSequenceTest, EveryChangeIsSeenByTheNextQuery) {
    GameObject* holder = GameObject::Create("Holder");
    GameObject* mover = GameObject::Create("Mover", holder);
    engine::BoxCollider* front = Box("Front", {0, 0, 5}, glm::vec3(1.0f), mover);
    Box("Back", {0, 0, 10});
    ASSERT_EQ(NearestName(Forward({0, 0, 0})), "Front");
    for (const Step& step : GetParam().steps) {
        step.change(front);
        EXPECT_EQ(NearestName(Forward({0, 0, 0})), step.expected) << step.what;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Changes, ColliderSyncSequenceTest,
    testing::Values(
        SyncCase{"GrandparentMovesAndTurns",
                 {{"holder away", [](auto* f) { Away(Holder(f)); }, "Back"},
                  {"holder back", [](auto* f) { Back(Holder(f)); }, "Front"},
                  {"holder turned half round", [](auto* f) { Holder(f)->GetTransform()->SetEulerAngles({0, 180, 0}); }, "Back"},
                  {"holder turned back", [](auto* f) { Holder(f)->GetTransform()->SetEulerAngles({0, 0, 0}); }, "Front"},
                  {"holder scaled: Front at z 15", [](auto* f) { Holder(f)->GetTransform()->SetLocalScale(glm::vec3(3.0f)); }, "Back"},
                  {"holder scaled back", [](auto* f) { Holder(f)->GetTransform()->SetLocalScale(glm::vec3(1.0f)); }, "Front"}}},
        SyncCase{"MovedWhileInactive",
                 {{"mover hidden", [](auto* f) { Mover(f)->SetActive(false); }, "Back"},
                  {"holder away while hidden", [](auto* f) { Away(Holder(f)); }, "Back"},
                  {"holder back while hidden", [](auto* f) { Back(Holder(f)); }, "Back"},
                  {"holder away again", [](auto* f) { Away(Holder(f)); }, "Back"},
                  {"mover shown", [](auto* f) { Mover(f)->SetActive(true); }, "Back"},
                  {"holder back", [](auto* f) { Back(Holder(f)); }, "Front"}}},
        SyncCase{"MovedThenSwitchedBeforeAnyQuery",
                 {{"away and disabled", [](auto* f) {
                       Away(Mover(f));
                       f->SetEnabled(false);
                   }, "Back"},
                  {"back while disabled, then enabled", [](auto* f) {
                       Back(Mover(f));
                       f->SetEnabled(true);
                   }, "Front"},
                  {"away while the holder is hidden, then shown and back", [](auto* f) {
                       Holder(f)->SetActive(false);
                       Away(Mover(f));
                       Holder(f)->SetActive(true);
                   }, "Back"},
                  {"mover back", [](auto* f) { Back(Mover(f)); }, "Front"}}},
        SyncCase{"Reparenting",
                 {{"under a far parent, keeping the local place", [](auto* f) {
                       GameObject* far = GameObject::Create("Far");
                       far->GetTransform()->SetPosition({0, 30, 0});
                       Mover(f)->SetParent(far, false);
                   }, "Back"},
                  {"back under the holder", [](auto* f) { Mover(f)->SetParent(Root("Holder"), false); }, "Front"},
                  {"under a hidden parent", [](auto* f) {
                       GameObject* hidden = GameObject::Create("Hidden");
                       hidden->SetActive(false);
                       Mover(f)->SetParent(hidden);
                   }, "Back"},
                  {"back under the holder, out of the hidden parent", [](auto* f) {
                       Mover(f)->SetParent(Root("Holder"), false);
                   }, "Front"},
                  {"under the hidden parent again", [](auto* f) { Mover(f)->SetParent(Root("Hidden")); }, "Back"},
                  {"the hidden parent shown", [](auto* f) { Holder(f)->SetActive(true); }, "Front"}}},
        SyncCase{"LayersShapesAndTriggers",
                 {{"onto the ignored layer", [](auto* f) { f->GetGameObject()->SetLayer(2); }, "Back"},
                  {"onto the default layer", [](auto* f) { f->GetGameObject()->SetLayer(0); }, "Front"},
                  {"shrunk to a sliver off the ray", [](auto* f) { f->SetSize({0.1f, 0.1f, 0.1f}); f->SetCenter({1, 0, 0}); }, "Back"},
                  {"centred again", [](auto* f) { f->SetCenter({0, 0, 0}); }, "Front"}}},
        SyncCase{"DestroyedThisFrame",
                 {{"destroy asked", [](auto* f) { GameObject::Destroy(Mover(f)); }, "Back"}}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ColliderSyncTest, TriggersAndShapeFieldsOfEveryKindAreSeen) {
    engine::BoxCollider* front = Box("Front", {0, 0, 5});
    Box("Back", {0, 0, 10});
    ASSERT_EQ(NearestName(Forward({0, 0, 0})), "Front");
    front->SetIsTrigger(true);
    engine::RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast(Forward({0, 0, 0}), hit, Physics::Infinity, Physics::DefaultRaycastLayers, false));
    EXPECT_EQ(hit.GetGameObject()->Name(), "Back");

    engine::SphereCollider* ball = Sphere("Ball", {3, 0, 5}, 0.5f);
    EXPECT_EQ(NearestName(Forward({3.8f, 0, 0})), "");
    ball->SetRadius(1.0f);
    EXPECT_EQ(NearestName(Forward({3.8f, 0, 0})), "Ball");

    GameObject* pole = GameObject::Create("Pole");
    pole->GetTransform()->SetPosition({-3, 0, 5});
    auto* capsule = pole->AddComponent<engine::CapsuleCollider>();
    capsule->SetRadius(0.2f);
    EXPECT_EQ(NearestName(Forward({-3, 0.9f, 0})), "Pole");
    capsule->SetHeight(1.0f);
    EXPECT_EQ(NearestName(Forward({-3, 0.9f, 0})), "");
    capsule->SetDirection(0);
    EXPECT_EQ(NearestName(Forward({-2.6f, 0, 0})), "Pole");
}

TEST_F(ColliderSyncTest, QueryInALateHookSeesTheTweenStepOfTheSameFrame) {
    // Casts in LateUpdate, after the frame's tweens moved the target.
    class Spotter : public engine::Component {
    public:
        const char* TypeName() const override { return "Spotter"; }
        void LateUpdate() override { seen.push_back(NearestName(Forward({4, 0, 0}))); }
        std::vector<std::string> seen;
    };
    engine::BoxCollider* car = Box("Car", {0, 0, 10});
    auto* spotter = GameObject::Create("Sniper")->AddComponent<Spotter>();
    engine::Tweens::Move(car->GetTransform(), {4, 0, 10}, 0.1f).SetEase(engine::Ease::Linear);
    Frames(4);
    // The car reaches x 4 (the ray's line) in the tween step of the third frame; that frame's
    // late query already meets it.
    EXPECT_THAT(spotter->seen, ElementsAre("", "", "Car", "Car"));
}

TEST_F(ColliderSyncTest, TweenedPersonWalksIntoAPropTriggerAndOut) {
    // The prop: a trigger volume logging its contacts.
    engine::BoxCollider* zone = Box("Obstacle", {0, 0, 10}, {2, 2, 2});
    zone->SetIsTrigger(true);
    zone->GetGameObject()->AddComponent<TriggerLog>(&log_);
    // The person: a trigger capsule on the root, solid body and head colliders on joints.
    GameObject* person = GameObject::Create("Person");
    person->GetTransform()->SetPosition({-6, 0, 10});
    person->AddComponent<engine::CapsuleCollider>()->SetIsTrigger(true);
    person->AddComponent<TriggerLog>(&log_);
    GameObject* body = GameObject::Create("Body", person);
    body->AddComponent<engine::BoxCollider>()->SetSize({0.4f, 0.8f, 0.3f});

    engine::Tweens::Move(person->GetTransform(), {6, 0, 10}, 2.0f).SetEase(engine::Ease::Linear);
    Frames(30);
    EXPECT_THAT(log_, Contains("Obstacle enter Person"));
    EXPECT_THAT(log_, Contains("Person enter Obstacle"));
    EXPECT_EQ(std::count(log_.begin(), log_.end(), "Person exit Obstacle"), 0);
    Frames(40);
    // The root trigger and the body both met the zone: one enter and one exit each.
    EXPECT_EQ(std::count(log_.begin(), log_.end(), "Obstacle enter Person"), 1);
    EXPECT_EQ(std::count(log_.begin(), log_.end(), "Obstacle enter Body"), 1);
    EXPECT_EQ(std::count(log_.begin(), log_.end(), "Obstacle exit Person"), 1);
    EXPECT_EQ(std::count(log_.begin(), log_.end(), "Obstacle exit Body"), 1);
}

TEST_F(ColliderSyncTest, SwingingJointCarriesItsColliderIntoATriggerAndATweenedTriggerMeetsAStillOne) {
    // A joint turned every frame by a component, as an animator poses a rig.
    class Swing : public engine::Component {
    public:
        const char* TypeName() const override { return "Swing"; }
        void Update() override {
            angle += 90.0f * engine::Time::DeltaTime();
            GetTransform()->SetLocalEulerAngles({0, 0, angle});
        }
        float angle = 0.0f;
    };
    engine::BoxCollider* zone = Box("Zone", {0, 3, 10}, {1, 1, 1});
    zone->SetIsTrigger(true);
    zone->GetGameObject()->AddComponent<TriggerLog>(&log_);
    GameObject* shoulder = GameObject::Create("Shoulder");
    shoulder->GetTransform()->SetPosition({0, 0, 10});
    shoulder->AddComponent<Swing>();
    // The hand starts 3 to the right and swings up through the zone after about a second.
    GameObject* hand = GameObject::Create("Hand", shoulder);
    hand->GetTransform()->SetLocalPosition({3, 0, 0});
    hand->AddComponent<engine::SphereCollider>()->SetRadius(0.3f);
    Frames(15);
    EXPECT_THAT(log_, testing::IsEmpty());
    Frames(30);
    EXPECT_THAT(log_, Contains("Zone enter Hand"));

    // A tweened trigger (a car's door zone) slides onto a still box.
    log_.clear();
    engine::BoxCollider* door = Box("Door", {10, 0, 0}, {1, 1, 1});
    door->SetIsTrigger(true);
    door->GetGameObject()->AddComponent<TriggerLog>(&log_);
    Box("Kerb", {14, 0, 0})->GetGameObject()->AddComponent<TriggerLog>(&log_);
    engine::Tweens::MoveX(door->GetTransform(), 14.0f, 0.5f);
    Frames(20);
    EXPECT_THAT(log_, Contains("Door enter Kerb"));
    EXPECT_THAT(log_, Contains("Kerb enter Door"));
}

}  // namespace
}  // namespace physicstest
