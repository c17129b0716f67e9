// The first contract's street as it plays: the enforcer's round from his car to the bakery
// and back, the shoppers walking, sitting and calling, and everyone's flight when a shot is
// fired. Frame by frame, people on foot keep their distance from each other, walk at 1.4 m/s
// or run at 4.5 m/s facing the way they go, and stay on the pavements and crossings: never
// inside a building, a car or the furniture of the street.
#include <cmath>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "unit/mission/MissionFixture.h"

#include <glm/geometric.hpp>
#include <glm/trigonometric.hpp>

#include "engine/animation/Animator.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RaycastHit.h"
#include "engine/core/Ray.h"
#include "game/shoot/targets/EnemyTarget.h"
#include "game/shoot/targets/HumanTarget.h"
#include "game/world/Building.h"
#include "game/world/Car.h"

namespace missiontest {
namespace {

constexpr float kWalk = 1.4f;
constexpr float kRun = 4.5f;
// How close two people may come, centre to centre (shoulders about 0.5 m across).
constexpr float kPersonalSpace = 0.6f;
// How much of a person's width must stay clear of walls and car bodies.
constexpr float kBodyRadius = 0.25f;

// A footprint on the ground: a box turned by a yaw.
struct Footprint {
    std::string name;
    glm::vec3 centre;
    float yaw = 0.0f;  // degrees
    glm::vec2 half;    // half sizes along the box's own x and z
    bool Contains(const glm::vec3& p, float margin) const {
        const float r = glm::radians(yaw);
        const glm::vec2 d{p.x - centre.x, p.z - centre.z};
        // Into the box's own axes (its x axis is world (cos, -sin) in x, z for this yaw).
        const float x = d.x * std::cos(r) - d.y * std::sin(r);
        const float z = d.x * std::sin(r) + d.y * std::cos(r);
        return std::abs(x) < half.x + margin && std::abs(z) < half.y + margin;
    }
};

class CobaltStreetTest : public MissionFixture {
protected:
    void SetUp() override {
        MissionFixture::SetUp();
        OpenMission(1);
        WaitReady();
        engine::GameObject* stage = Manager()->StageObject();
        ASSERT_NE(stage, nullptr);
        ASSERT_EQ(stage->Name(), "Stage1");
        for (HumanTarget* person : stage->GetComponentsInChildren<HumanTarget>(true)) {
            const glm::vec3 at = person->GetTransform()->Position();
            const bool sits = person->CurrentActionName() == "SitPoseAction";
            people_.push_back({person, at, sits ? std::optional<glm::vec3>(at) : std::nullopt, ""});
        }
        for (const Building* b : stage->GetComponentsInChildren<Building>(true)) {
            // Its origin is the middle of the front wall; the body runs back to -depth.
            const engine::Transform* t = b->GetTransform();
            const glm::vec3 back = t->Position() - t->Forward() * (b->depth * 0.5f);
            walls_.push_back({b->GetGameObject()->Name(), back, t->EulerAngles().y, {b->width * 0.5f, b->depth * 0.5f}});
        }
        for (const Car* c : stage->GetComponentsInChildren<Car>(true)) {
            const glm::vec3 size = Car::SizeOf(c->body);
            cars_.push_back(c);
            carSizes_.push_back({size.x * 0.5f, size.z * 0.5f});
        }
    }

    struct Walker {
        HumanTarget* target;
        glm::vec3 last;
        // Where the person sat when the script started: getting up leaves the seat's furniture.
        std::optional<glm::vec3> seat;
        // The animation state at the end of the last frame.
        std::string clip;
    };

    static bool Afoot(const HumanTarget* person) {
        return person->GetGameObject()->ActiveInHierarchy() && !person->death;
    }

    // One frame, then every check on everyone who is out on the street; returns the faults.
    std::vector<std::string> StepAndCheck() {
        Frames(1);
        std::vector<std::string> faults;
        const float dt = 1.0f / 30.0f;
        const std::string when = " at " + std::to_string(engine::Time::GameTime()) + " s";
        for (Walker& w : people_) {
            const HumanTarget* person = w.target;
            if (!Afoot(person)) {
                continue;
            }
            const std::string name = person->GetGameObject()->Name();
            const glm::vec3 p = person->GetTransform()->Position();
            const glm::vec3 step = p - w.last;
            w.last = p;
            const engine::Animator* animator = person->m_animaor.Get();
            const std::string before = w.clip;
            const std::string clip = w.clip = animator ? animator->CurrentStateName() : "(none)";
            const float speed = glm::length(glm::vec2(step.x, step.z)) / dt;
            if (speed < 0.05f) {
                continue;  // standing, sitting or calling: the checks below are for moving people
            }
            // The clip matches the pace: walking at walking speed, running (scared or not) at a
            // run. The clip seen before this frame's step counts too: a shot heard after the
            // frame's moves changes the clip at the end of the same frame.
            const auto fits = [speed](const std::string& c) {
                return (std::abs(speed - kWalk) < 0.05f && c == "Walk") ||
                       (std::abs(speed - kRun) < 0.05f && (c == "Run" || c == "AfraidRun"));
            };
            if (!fits(clip) && !fits(before)) {
                faults.push_back(name + " moves at " + std::to_string(speed) + " m/s playing " + clip + when);
            }
            const glm::vec3 forward = person->GetTransform()->Forward();
            if (glm::dot(glm::normalize(glm::vec2(forward.x, forward.z)), glm::normalize(glm::vec2(step.x, step.z))) < 0.98f) {
                faults.push_back(name + " does not face the way it goes" + when);
            }
            for (const Footprint& wall : walls_) {
                if (wall.Contains(p, kBodyRadius)) {
                    faults.push_back(name + " walks into " + wall.name + when);
                }
            }
            for (size_t i = 0; i < cars_.size(); ++i) {
                const engine::Transform* t = cars_[i]->GetTransform();
                if (Footprint{"", t->Position(), t->EulerAngles().y, carSizes_[i]}.Contains(p, kBodyRadius)) {
                    faults.push_back(name + " walks into " + cars_[i]->GetGameObject()->Name() + when);
                }
            }
            // What lies under the feet and a little around them must be the ground walked on:
            // no table, bench, planter, crate or shelter, no floating off a kerb.
            const int scenery = ~engine::LayerMask::GetMask({"Target"});
            const bool gettingUp = w.seat && glm::length(glm::vec2(p.x - w.seat->x, p.z - w.seat->z)) < 0.7f;
            for (const glm::vec2 o : {glm::vec2(0, 0), glm::vec2(0.2f, 0), glm::vec2(-0.2f, 0), glm::vec2(0, 0.2f), glm::vec2(0, -0.2f)}) {
                engine::RaycastHit hit;
                const engine::Ray down({p.x + o.x, p.y + 1.7f, p.z + o.y}, {0, -1, 0});
                // under the middle the ground itself; around it at most a kerb's height more
                const bool middle = o == glm::vec2(0, 0);
                if (gettingUp) {
                    continue;
                }
                if (!engine::Physics::Raycast(down, hit, 3.0f, scenery, false)) {
                    faults.push_back(name + " has no ground under it" + when);
                } else if (middle ? std::abs(hit.point.y - p.y) > 0.1f : hit.point.y - p.y > 0.2f) {
                    faults.push_back(name + " meets " + hit.GetGameObject()->Name() + " at height " +
                                     std::to_string(hit.point.y) + " with its feet at " + std::to_string(p.y) + when);
                }
            }
        }
        for (size_t i = 0; i < people_.size(); ++i) {
            for (size_t j = i + 1; j < people_.size(); ++j) {
                if (!Afoot(people_[i].target) || !Afoot(people_[j].target)) {
                    continue;
                }
                const glm::vec3 d = people_[i].target->GetTransform()->Position() - people_[j].target->GetTransform()->Position();
                if (glm::length(glm::vec2(d.x, d.z)) < kPersonalSpace) {
                    faults.push_back(people_[i].target->GetGameObject()->Name() + " runs into " +
                                     people_[j].target->GetGameObject()->Name() + when);
                }
            }
        }
        return faults;
    }

    // Fires one shot into the sky over the street (it hits nobody; everyone hears it).
    static void FireIntoTheSky() {
        Down({kWidth * 0.5f, kHeight - 10.0f});
        Hold(0.4f);
        Up();
    }

    std::vector<Walker> people_;
    std::vector<Footprint> walls_;
    std::vector<const Car*> cars_;
    std::vector<glm::vec2> carSizes_;
};

// One enforcer with his own head and body to shoot, whose death wins; every shopper's death
// fails the mission; everyone reacts to a shot.
TEST_F(CobaltStreetTest, TheEnforcerAndTheShoppersAreWiredAsTheStoryTells) {
    int enemies = 0;
    for (const Walker& w : people_) {
        const HumanTarget* person = w.target;
        const std::string name = person->GetGameObject()->Name();
        SCOPED_TRACE(name);
        ASSERT_NE(person->deathAction, nullptr);
        ASSERT_NE(person->shockActions, nullptr);
        EXPECT_FALSE(person->lineActions.empty());
        if (const auto* enemy = dynamic_cast<const EnemyTarget*>(person)) {
            ++enemies;
            EXPECT_EQ(name, "Enemy" + std::to_string(enemies));
            EXPECT_EQ(enemy->deathAction->completeEvent, GameEventType::KillEnemy);
            ASSERT_NE(enemy->headCollider.Get(), nullptr);
            ASSERT_NE(enemy->bodyCollider.Get(), nullptr);
            EXPECT_EQ(enemy->headCollider->GetGameObject(), person->GetGameObject()->FindDescendant("Head"));
            EXPECT_EQ(enemy->bodyCollider->GetGameObject(), person->GetGameObject()->FindDescendant("Body"));
            // a miss sends him to his car, and his car away
            EXPECT_EQ(enemy->shockActions->completeEvent, GameEventType::DriveCar);
        } else {
            EXPECT_EQ(name.rfind("Person", 0), 0u);
            EXPECT_EQ(person->deathAction->completeEvent, GameEventType::EnemyRunOut);
        }
    }
    EXPECT_EQ(enemies, 1);
    EXPECT_GE(people_.size(), 10u);
}

// Undisturbed, and with a shot fired at moments of the enforcer's round (seconds after the
// people start): on his way to the bakery, while he stands at its door, on his way back.
class CobaltStreetShotTest : public CobaltStreetTest, public ::testing::WithParamInterface<float> {};

TEST_P(CobaltStreetShotTest, PeopleMoveLikePeople) {
    const float shotAt = GetParam();
    // The first fault of each kind for each person, and how often it happened.
    std::map<std::string, std::pair<std::string, int>> faults;
    const int frames = 56 * 30;
    bool fired = false;
    int lostAt = -1;
    for (int f = 0; f < frames; ++f) {
        if (lostAt < 0 && Manager()->complete) {
            lostAt = f;
        }
        if (shotAt >= 0.0f && !fired && f >= static_cast<int>(shotAt * 30.0f)) {
            FireIntoTheSky();
            fired = true;
            for (Walker& w : people_) {
                w.last = w.target->GetTransform()->Position();
            }
        }
        for (const std::string& fault : StepAndCheck()) {
            auto& [first, count] = faults[fault.substr(0, fault.find(" at "))];
            first = count++ == 0 ? fault : first;
        }
    }
    for (const auto& [kind, fault] : faults) {
        ADD_FAILURE() << fault.first << " (" << fault.second << " frames)";
    }
    // Nobody shot him, so the enforcer got away: on his own round about 46 s after the people
    // started, or within seconds of a missed shot (he runs to his car).
    EXPECT_EQ(Manager()->killEnemyCount, 0);
    ASSERT_GE(lostAt, 0);
    if (shotAt < 0.0f) {
        EXPECT_NEAR(lostAt / 30.0f, 46.5f, 1.5f);
    } else {
        EXPECT_GT(lostAt / 30.0f, shotAt);
        EXPECT_LT(lostAt / 30.0f, shotAt + 10.0f);
    }
}

INSTANTIATE_TEST_SUITE_P(NoShotOrOne, CobaltStreetShotTest, ::testing::Values(-1.0f, 6.0f, 20.0f, 36.0f));

}  // namespace
}  // namespace missiontest
