// Warehouse Row as the player meets it: the guards read at a sniper's distance and grow about
// threefold in the scope, with nothing between them and the roof; every target is wired as its
// story says (guards report their kill, limp when wounded and run when alarmed; a dock worker
// shot fails the mission); the stage keeps to a street's budget; and everyone keeps to the
// ground or the dock and clear of crates, walls and the lorry, whether the mission runs
// undisturbed, a shot goes wide or both guards are wounded.
#include "MissionFixture.h"

#include <cmath>
#include <iostream>
#include <set>

#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "game/shoot/targets/EnemyTarget.h"
#include "game/shoot/targets/OrdinaryTarget.h"
#include "game/shoot/targets/PropTarget.h"
#include "game/shoot/targets/effects/EnemyFireEffect.h"
#include "game/shoot/targets/effects/ShowEventEffect.h"

namespace missiontest {
namespace {

constexpr int kStage = 4;

class WarehouseRowTest : public MissionFixture {
protected:
    void SetUp() override {
        MissionFixture::SetUp();
        OpenMission(kStage);
        WaitReady();
        ASSERT_NE(Manager()->StageObject(), nullptr);
        ASSERT_EQ(Manager()->StageObject()->Name(), "Stage4");
    }

    static engine::GameObject* Stage() { return Manager()->StageObject(); }
    static EnemyTarget* Guard(int n) {
        engine::GameObject* guard = Stage()->FindDescendant("Enemy" + std::to_string(n));
        return guard ? guard->GetComponent<EnemyTarget>() : nullptr;
    }
    static std::vector<HumanTarget*> People() { return Stage()->GetComponentsInChildren<HumanTarget>(false); }

    // How tall a person stands on screen (feet to the top of the head), in pixels.
    static float ScreenHeight(const HumanTarget* person) {
        const glm::vec3 feet = person->GetTransform()->Position();
        return ScreenOf(feet + glm::vec3(0.0f, 1.8f, 0.0f)).y - ScreenOf(feet).y;
    }

    // Something solid of the scenery (not a person, not a trigger) in the upright column of
    // radius r over a person's footprint, from knee height to just over the head.
    static std::string Obstacle(const glm::vec3& feet, float r) {
        const int scenery = engine::LayerMask::GetMask({"Default"});
        for (const glm::vec2 o : {glm::vec2(0, 0), glm::vec2(r, 0), glm::vec2(-r, 0), glm::vec2(0, r), glm::vec2(0, -r)}) {
            engine::RaycastHit hit;
            const glm::vec3 top = feet + glm::vec3(o.x, 2.0f, o.y);
            if (engine::Physics::Raycast(engine::Ray(top, {0, -1, 0}), hit, 1.5f, scenery, false)) {
                return hit.GetGameObject()->Name();
            }
        }
        return "";
    }

    // The height of what a person stands on (the ground, the dock), or a wild value when none.
    static float Footing(const glm::vec3& feet) {
        engine::RaycastHit hit;
        const int scenery = engine::LayerMask::GetMask({"Default"});
        if (!engine::Physics::Raycast(engine::Ray(feet + glm::vec3(0, 0.4f, 0), {0, -1, 0}), hit, 0.8f, scenery, false)) {
            return -100.0f;
        }
        return hit.point.y;
    }

    // Runs the mission for `seconds`, checking everyone's footing and clearance five times a second.
    void Watch(float seconds) {
        const int frames = static_cast<int>(seconds * 30.0f);
        for (int f = 0; f < frames; ++f) {
            Frames(1);
            if (f % 6 != 0) {
                continue;
            }
            for (HumanTarget* person : People()) {
                if (!person->GetGameObject()->ActiveInHierarchy()) {
                    continue;
                }
                const std::string name = person->GetGameObject()->Name();
                const glm::vec3 feet = person->GetTransform()->Position();
                const float t = static_cast<float>(f) / 30.0f;
                EXPECT_NEAR(Footing(feet), feet.y, 0.06f) << name << " at " << t << " s, at " << feet.x << " " << feet.z;
                const std::string in = Obstacle(feet, 0.22f);
                EXPECT_EQ(in, "") << name << " walks through " << in << " at " << t << " s, at " << feet.x << " " << feet.z;
            }
        }
    }
};

TEST_F(WarehouseRowTest, TheGuardsReadFromTheRoofAndGrowThreefoldInTheScope) {
    for (int n = 1; n <= 2; ++n) {
        SCOPED_TRACE(n);
        EnemyTarget* guard = Guard(n);
        ASSERT_NE(guard, nullptr);
        const float rest = ScreenHeight(guard);
        EXPECT_GE(rest, 60.0f);
        EXPECT_LE(rest, 100.0f);
        // Nothing of the scenery stands between the roof and the guard's head.
        const glm::vec3 eye = GameCamera()->GetTransform()->Position();
        const glm::vec3 head = guard->headCollider.Get()->GetTransform()->Position();
        engine::RaycastHit hit;
        EXPECT_FALSE(engine::Physics::Raycast(engine::Ray(eye, head - eye), hit, glm::distance(eye, head) - 0.3f,
                                              engine::LayerMask::GetMask({"Default"}), false))
            << hit.GetGameObject()->Name();
        const glm::vec2 at = ScreenOf(head);
        EXPECT_GT(at.x, 0.0f);
        EXPECT_LT(at.x, static_cast<float>(kWidth));
    }
    // In the scope the same guard stands about three times as tall.
    const float rest = ScreenHeight(Guard(1));
    Down(ScreenOf(Guard(1)->headCollider.Get()->GetTransform()->Position()));
    Hold(0.4f);
    const float zoomed = ScreenHeight(Guard(1));
    EXPECT_GT(zoomed / rest, 2.5f);
    EXPECT_LT(zoomed / rest, 3.5f);
}

TEST_F(WarehouseRowTest, EveryTargetIsWiredAsItsStorySays) {
    int guards = 0;
    int workers = 0;
    for (HumanTarget* person : People()) {
        const std::string name = person->GetGameObject()->Name();
        SCOPED_TRACE(name);
        ASSERT_NE(person->deathAction, nullptr);
        EXPECT_NE(person->shockActions, nullptr);
        EXPECT_EQ(person->deathAction->startEvent, GameEventType::SetHumanDeath);
        if (auto* guard = dynamic_cast<EnemyTarget*>(person)) {
            ++guards;
            EXPECT_EQ(name, "Enemy" + std::to_string(guards));
            EXPECT_EQ(guard->deathAction->completeEvent, GameEventType::KillEnemy);
            EXPECT_NE(guard->injuredAction, nullptr) << "the stage expects a weapon level: a wounded guard limps";
            ASSERT_NE(guard->bodyCollider.Get(), nullptr);
            ASSERT_NE(guard->headCollider.Get(), nullptr);
            EXPECT_EQ(guard->bodyCollider.Get()->GetGameObject()->Name(), "Body");
            EXPECT_EQ(guard->headCollider.Get()->GetGameObject()->Name(), "Head");
            EXPECT_EQ(guard->bodyCollider.Get()->GetTransform()->Parent()->Parent(), guard->GetTransform());
            // An alarmed guard makes for the lorry (perhaps firing at the roofs on the way, one
            // of his own event actions after another), and getting in sends it away.
            std::shared_ptr<TargetAction> step = guard->shockActions;
            for (int hop = 0; hop < 4 && step && step->completeEvent != GameEventType::DriveCar; ++hop) {
                std::shared_ptr<TargetAction> next;
                for (const EventStruct& entry : guard->eventStructs) {
                    if (entry.eventType == step->completeEvent) {
                        next = entry.action;
                    }
                }
                step = next;
            }
            ASSERT_NE(step, nullptr) << "the alarm leads to the cab";
            EXPECT_EQ(step->completeEvent, GameEventType::DriveCar);
            EXPECT_EQ(guard->lineActions.back()->completeEvent, GameEventType::DriveCar);
        } else {
            ASSERT_NE(dynamic_cast<OrdinaryTarget*>(person), nullptr);
            ++workers;
            EXPECT_EQ(name, "Person" + std::to_string(workers));
            EXPECT_EQ(person->deathAction->completeEvent, GameEventType::EnemyRunOut) << "the workers are not the job";
            EXPECT_EQ(person->shockActions->completeEvent, GameEventType::HideTarget) << "they run out of sight";
        }
    }
    EXPECT_EQ(guards, 2);
    // Everyone bleeds when hit, and the guards' rifles flash when they fire.
    for (HumanTarget* person : People()) {
        const engine::GameObject* blood = person->GetGameObject()->FindDescendant("Blood");
        ASSERT_NE(blood, nullptr) << person->GetGameObject()->Name();
        EXPECT_NE(blood->GetComponent<ShowEventEffect>(), nullptr);
    }
    for (int n = 1; n <= 2; ++n) {
        const engine::GameObject* flash = Guard(n)->GetGameObject()->FindDescendant("MuzzleFlash");
        ASSERT_NE(flash, nullptr);
        EXPECT_NE(flash->GetComponent<EnemyFireEffect>(), nullptr);
    }
    EXPECT_GE(workers, 4);
    // The lorry leaves when a guard gets in, or at the latest when the load is in.
    engine::GameObject* truck = Stage()->FindDescendant("Truck");
    ASSERT_NE(truck, nullptr);
    const auto* lorry = truck->GetComponent<PropTarget>();
    ASSERT_NE(lorry, nullptr);
    ASSERT_FALSE(lorry->eventStructs.empty());
    EXPECT_EQ(lorry->eventStructs[0].eventType, GameEventType::DriveCar);
    EXPECT_EQ(lorry->eventStructs[0].action->completeEvent, GameEventType::EnemyRunOut);
    EXPECT_EQ(lorry->lineActions.back()->completeEvent, GameEventType::EnemyRunOut);
}

TEST_F(WarehouseRowTest, TheStageKeepsToTheStreetsBudget) {
    // Corners in all, and the materials a static batcher would merge into one draw each.
    size_t corners = 0;
    for (const auto* filter : Stage()->GetComponentsInChildren<engine::MeshFilter>(true)) {
        corners += filter->GetMesh()->Vertices().size();
    }
    std::set<const engine::Material*> materials;
    for (const auto* r : Stage()->GetComponentsInChildren<engine::MeshRenderer>(true)) {
        if (r->IsStatic()) {
            materials.insert(r->SharedMaterial().get());
        }
    }
    std::cout << "warehouse row: " << corners << " corners, " << materials.size() << " static materials\n";
    EXPECT_LT(corners, 150000u);
    EXPECT_LT(materials.size(), 64u);
}

TEST_F(WarehouseRowTest, LeftAloneEveryoneKeepsToTheGroundAndClearOfTheScenery) {
    Watch(56.0f);
    EXPECT_TRUE(Manager()->complete) << "the shipment has left";
    EXPECT_FALSE(Guard(1)->GetGameObject()->ActiveInHierarchy()) << "in the cab";
    EXPECT_FALSE(Guard(2)->GetGameObject()->ActiveInHierarchy());
}

TEST_F(WarehouseRowTest, AlarmedTheyRunClearOfTheSceneryToo) {
    Seconds(1.5f);
    EventCenter::Broadcast(GameEventType::OnFire);
    Watch(14.0f);
    EXPECT_TRUE(Manager()->complete) << "both guards reached the cab and the lorry left";
    for (HumanTarget* person : Stage()->GetComponentsInChildren<HumanTarget>(true)) {
        EXPECT_FALSE(person->GetGameObject()->ActiveInHierarchy()) << person->GetGameObject()->Name() << " out of sight";
    }
}

TEST_F(WarehouseRowTest, WoundedGuardsLimpBehindTheCratesAndStayInReach) {
    DataManager::SetCurrentMaxItemLevel(1);
    Seconds(1.5f);
    for (int n = 1; n <= 2; ++n) {
        Guard(n)->OnShoot(Guard(n)->headCollider.Get());
    }
    EventCenter::Broadcast(GameEventType::OnFire);
    Watch(15.0f);
    EXPECT_FALSE(Manager()->complete);
    for (int n = 1; n <= 2; ++n) {
        SCOPED_TRACE(n);
        EnemyTarget* guard = Guard(n);
        EXPECT_TRUE(guard->GetGameObject()->ActiveInHierarchy());
        EXPECT_EQ(guard->currentAction, guard->injuredAction);
        // Behind a crate at the dock's edge, the head still showing over it.
        const glm::vec3 eye = GameCamera()->GetTransform()->Position();
        const glm::vec3 head = guard->headCollider.Get()->GetTransform()->Position();
        const glm::vec3 hips = guard->GetTransform()->Position() + glm::vec3(0.0f, 0.5f, 0.0f);
        const int scenery = engine::LayerMask::GetMask({"Default"});
        engine::RaycastHit hit;
        EXPECT_FALSE(engine::Physics::Raycast(engine::Ray(eye, head - eye), hit, glm::distance(eye, head) - 0.3f, scenery, false));
        EXPECT_TRUE(engine::Physics::Raycast(engine::Ray(eye, hips - eye), hit, glm::distance(eye, hips) - 0.3f, scenery, false));
    }
}

}  // namespace
}  // namespace missiontest
