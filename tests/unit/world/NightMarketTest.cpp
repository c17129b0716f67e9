// The night market stage: its two lookouts can be killed and count for the win, raise the alarm
// when the other falls, when a shot misses and when time runs out; every shopper runs from a
// shot and brings the patrol when hit; people walk and run at people's speeds, sit on seats,
// and the lookouts read at a sniper's sizes from the stage's camera at rest and in the scope.
#include <cmath>
#include <iostream>

#include "WorldFixture.h"

#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/core/Screen.h"
#include "engine/render/Camera.h"
#include "engine/resources/Resources.h"
#include "engine/scene/Transform.h"
#include "game/shoot/StagesData.h"
#include "game/shoot/targets/EnemyTarget.h"
#include "game/shoot/targets/OrdinaryTarget.h"
#include "game/shoot/targets/actions/MoveActionBySpeed.h"
#include "game/shoot/targets/actions/SitPoseAction.h"
#include "game/world/Bench.h"
#include "game/world/CafeTerrace.h"
#include "game/world/LanternString.h"
#include "game/world/MarketStall.h"

namespace worldtest {
namespace {

// Sets up one stage as its data describes it and checks the built prefab against that same data.
// SetUp reads the catalogue, copies the stage's entry, puts a camera at its position and angle and
// instantiates the prefab; it runs anew before each test. The first three tests read the prefab's
// targets and their action scripts without raising an event: an alarm or a death is judged by the
// event an action is set to raise. The last two use the scene itself, with rays into the physics
// world and projections through the camera.
class NightMarketTest : public WorldTest {
protected:
    void SetUp() override {
        // The pixel limits in the sniper's size test are written for this 540 by 960 screen, so
        // the two have to change together.
        engine::Screen::SetResolution(540, 960);
        const auto catalogue = StagesData::FromJson(*engine::Resources::LoadJson(StagesData::ResourcePath), "Config/StagesData.json");
        const BaseStage* stage = catalogue.GetStageData(3);
        // A fatal failure here ends SetUp, and googletest then skips the test body, so the tests
        // can use the camera and the market without checking them first.
        ASSERT_NE(stage, nullptr);
        // Copied by value, because the catalogue is a local that is gone once SetUp returns.
        stage_ = *stage;
        engine::GameObject* eye = engine::GameObject::Create("Main Camera");
        eye->SetTag("MainCamera");
        eye->GetTransform()->SetLocalPosition(stage_.cameraPos);
        eye->GetTransform()->SetLocalEulerAngles(stage_.cameraAngle);
        camera_ = eye->AddComponent<engine::Camera>();
        camera_->SetFieldOfView(stage_.cameraIniteFieldView);
        market_ = engine::Prefab::Instantiate("StageConfig/Objects/Stage3");
    }

    // Whether the action raises `event` when it completes.
    static bool Completes(const std::shared_ptr<TargetAction>& action, GameEventType event) {
        // A missing action counts as not completing, so callers may pass a null pointer and get a
        // plain test failure.
        return action && action->completeEvent == event;
    }

    BaseStage stage_;
    engine::Camera* camera_ = nullptr;
    engine::GameObject* market_ = nullptr;
};

TEST_F(NightMarketTest, IsANightMarketOfLanternLitStalls) {
    EXPECT_EQ(market_->Name(), "Stage3");
    EXPECT_FALSE(stage_.isDay);
    // These are floors, not exact counts, so the market can gain stalls, lanterns and shoppers;
    // the limit on corners below is what holds its growth back.
    EXPECT_GE(market_->GetComponentsInChildren<MarketStall>(true).size(), 12u);
    EXPECT_GE(market_->GetComponentsInChildren<LanternString>(true).size(), 8u);
    EXPECT_GE(market_->GetComponentsInChildren<OrdinaryTarget>(true).size(), 20u) << "a thick crowd";
    std::cout << "night market: " << Vertices(market_) << " corners\n";
    EXPECT_LT(Vertices(market_), 250000u);
}

TEST_F(NightMarketTest, TheLookoutsCountForTheWinAndRaiseTheAlarm) {
    const auto enemies = market_->GetComponentsInChildren<EnemyTarget>(true);
    // The enemy count in the stage's data and the enemies in the prefab are kept in separate
    // places, and this is where they are held equal.
    ASSERT_EQ(static_cast<int>(enemies.size()), stage_.EnemyCount);
    for (size_t i = 0; i < enemies.size(); ++i) {
        const EnemyTarget* enemy = enemies[i];
        SCOPED_TRACE(enemy->GetGameObject()->Name());
        // Names count from 1 in the order the search finds them, so the target at index 1 must be
        // called Enemy2. Reordering or renaming the lookouts breaks this.
        EXPECT_EQ(enemy->GetGameObject()->Name(), "Enemy" + std::to_string(i + 1));
        ASSERT_NE(enemy->headCollider.Get(), nullptr);
        ASSERT_NE(enemy->bodyCollider.Get(), nullptr);
        EXPECT_EQ(enemy->headCollider.Get()->GetGameObject()->Name(), "Head");
        EXPECT_EQ(enemy->bodyCollider.Get()->GetGameObject()->Name(), "Body");
        EXPECT_TRUE(enemy->headCollider.Get()->GetTransform()->IsChildOf(enemy->GetTransform()));
        EXPECT_TRUE(enemy->bodyCollider.Get()->GetTransform()->IsChildOf(enemy->GetTransform()));
        // Dead first, then counted: the fallen one does not answer its own kill.
        ASSERT_NE(enemy->deathAction, nullptr);
        EXPECT_EQ(enemy->deathAction->startEvent, GameEventType::SetHumanDeath);
        EXPECT_EQ(enemy->deathAction->completeEvent, GameEventType::KillEnemy);
        // The other's fall, a miss, and the end of the script each end in the alarm.
        ASSERT_FALSE(enemy->eventStructs.empty());
        // The answer to the other's fall has to be the first entry; later entries may follow it
        // and are not looked at.
        EXPECT_EQ(enemy->eventStructs[0].eventType, GameEventType::KillEnemy);
        EXPECT_TRUE(Completes(enemy->eventStructs[0].action, GameEventType::EnemyRunOut));
        EXPECT_TRUE(Completes(enemy->shockActions, GameEventType::EnemyRunOut));
        int alarms = 0;
        for (const auto& action : enemy->lineActions) {
            // The bool adds 0 or 1, so this counts the script's actions that end in the alarm.
            // With none, waiting would never raise it from the script; with two, the script would
            // hold it twice.
            alarms += Completes(action, GameEventType::EnemyRunOut);
        }
        EXPECT_EQ(alarms, 1);
    }
}

TEST_F(NightMarketTest, ShoppersRunFromAShotAndAHitOneBringsThePatrol) {
    const auto people = market_->GetComponentsInChildren<OrdinaryTarget>(true);
    for (size_t i = 0; i < people.size(); ++i) {
        const OrdinaryTarget* person = people[i];
        SCOPED_TRACE(person->GetGameObject()->Name());
        EXPECT_EQ(person->GetGameObject()->Name(), "Person" + std::to_string(i + 1));
        EXPECT_TRUE(Completes(person->deathAction, GameEventType::EnemyRunOut));
        // The cast gives null both for a missing action and for one of another type, so the
        // assertion after it covers both before anything is read through the pointer.
        const auto* flee = dynamic_cast<const MoveActionBySpeed*>(person->shockActions.get());
        ASSERT_NE(flee, nullptr);
        EXPECT_EQ(flee->completeEvent, GameEventType::HideTarget) << "gone once out of the market";
        EXPECT_FALSE(flee->isLoop);
        for (const auto& step : flee->moveActionProperties) {
            EXPECT_EQ(step.animationName, EnemyAnimationName::AfraidRun);
            // Speed is a vector and only its length is limited, so people may flee in any
            // direction: (3, 0, 3) is about 4.24 long and passes, while (4, 0, 4) at about 5.66 is
            // too fast.
            EXPECT_GE(glm::length(step.moveSpeed), 4.0f);
            EXPECT_LE(glm::length(step.moveSpeed), 5.0f);
        }
        // Walkers walk at a walking pace and face the way they go.
        for (const auto& action : person->lineActions) {
            const auto* walk = dynamic_cast<const MoveActionBySpeed*>(action.get());
            // An action that is not a move leaves walk null; the condition tests that before
            // asking for the step count, so such actions are passed over.
            for (size_t s = 0; walk != nullptr && s < walk->moveActionProperties.size(); ++s) {
                const MoveActionProperty& step = walk->moveActionProperties[s];
                // One move can mix walking with other animations, and the pace and heading rules
                // hold for its walking steps alone.
                if (step.animationName != EnemyAnimationName::Walk) {
                    continue;
                }
                EXPECT_GE(glm::length(step.moveSpeed), 1.2f);
                EXPECT_LE(glm::length(step.moveSpeed), 1.5f);
                const float yaw = glm::radians(step.angle.y);
                // A yaw of 0 faces +z and 90 faces +x, hence sine for x and cosine for z. The dot
                // product of the two unit vectors is the cosine of the angle between them, so 0.99
                // lets a walker be about 8 degrees off the way they go.
                const glm::vec3 facing(std::sin(yaw), 0.0f, std::cos(yaw));
                EXPECT_GT(glm::dot(facing, glm::normalize(step.moveSpeed)), 0.99f) << "step " << s;
            }
        }
    }
}

TEST_F(NightMarketTest, PeopleStandOnTheFloorOrSitOnASeat) {
    // Lookouts and shoppers go into one list through their common base, so both are held to the
    // same floor and seat rules.
    std::vector<const HumanTarget*> everyone;
    for (const auto* e : market_->GetComponentsInChildren<EnemyTarget>(true)) {
        everyone.push_back(e);
    }
    for (const auto* p : market_->GetComponentsInChildren<OrdinaryTarget>(true)) {
        everyone.push_back(p);
    }
    int sitting = 0;
    for (const HumanTarget* person : everyone) {
        SCOPED_TRACE(person->GetGameObject()->Name());
        const glm::vec3 feet = person->GetTransform()->Position();
        // Only the first action of the script decides whether someone counts as sitting, and the
        // empty test has to come first because front() needs an element.
        const bool sits = !person->lineActions.empty() &&
                          dynamic_cast<const SitPoseAction*>(person->lineActions.front().get()) != nullptr;
        sitting += sits;
        // Straight down from above the person's head, past its own colliders: the floor under
        // someone standing, a bench or a terrace's table and chairs under someone sitting.
        engine::RaycastHit below;
        float from = 2.5f;
        bool found = false;
        // The first ray starts 2.5 m above the feet and reaches 0.5 m below them. If it meets the
        // person's own collider at 1.7 m, the next starts at 1.69 m, just under that point. Each
        // retry therefore starts at least 1 cm lower, so the loop ends, either on something else
        // or with a ray that meets nothing.
        while (!found && engine::Physics::Raycast(engine::Ray(feet + glm::vec3(0.0f, from, 0.0f), {0, -1, 0}), below, 3.0f)) {
            const engine::GameObject* hit = below.GetGameObject();
            if (hit == person->GetGameObject() || hit->GetTransform()->IsChildOf(person->GetTransform())) {
                from = below.point.y - feet.y - 0.01f;
                continue;
            }
            found = true;
        }
        // Past this point the hit is read, so a person with nothing beneath them has to stop the
        // test here.
        ASSERT_TRUE(found);
        if (sits) {
            const engine::GameObject* seat = below.GetGameObject();
            EXPECT_TRUE(seat->GetComponent<Bench>() != nullptr || seat->GetComponent<CafeTerrace>() != nullptr)
                << seat->Name();
        } else {
            // Feet may be up to 3 cm above or below the surface found.
            EXPECT_NEAR(below.point.y, feet.y, 0.03f) << below.GetGameObject()->Name();
        }
    }
    EXPECT_GE(sitting, 4);
}

TEST_F(NightMarketTest, TheLookoutsReadAtASnipersSizesAtRestAndInTheScope) {
    for (const auto* enemy : market_->GetComponentsInChildren<EnemyTarget>(true)) {
        SCOPED_TRACE(enemy->GetGameObject()->Name());
        const glm::vec3 feet = enemy->GetTransform()->Position();
        const glm::vec3 head = feet + glm::vec3(0.0f, 1.8f, 0.0f);
        // The previous lookout's pass left the camera zoomed in, so the rest view has to be set
        // again before measuring.
        camera_->SetFieldOfView(stage_.cameraIniteFieldView);
        const glm::vec3 low = camera_->WorldToScreenPoint(feet);
        const glm::vec3 high = camera_->WorldToScreenPoint(head);
        for (const glm::vec3& p : {low, high}) {
            // A point behind the camera can still project to screen coordinates, so depth is
            // checked along with the margins: 30 pixels at the sides, 100 at top and bottom.
            EXPECT_GT(p.z, 0.0f);
            EXPECT_GE(p.x, 30.0f);
            EXPECT_LT(p.x, 510.0f);
            EXPECT_GE(p.y, 100.0f);
            EXPECT_LT(p.y, 860.0f);
        }
        // Pixels on a 1920-pixel-high screen.
        const float rest = (high.y - low.y) * 1920.0f / 960.0f;
        // The test screen is half as high as the one the limits are meant for, so 40 pixels here
        // count as 80.
        EXPECT_GE(rest, 60.0f);
        EXPECT_LE(rest, 100.0f);
        camera_->SetFieldOfView(stage_.cameraTargetFieldView);
        const float zoomed = (camera_->WorldToScreenPoint(head).y - camera_->WorldToScreenPoint(feet).y) * 2.0f;
        // With 80 pixels at rest, the scope must show the lookout between 208 and 272 pixels tall.
        // Both sizes carry the same factor of 2, so the ratio is unaffected by it.
        EXPECT_NEAR(zoomed / rest, 3.0f, 0.4f);
        // Within the aim's reach from the rest view.
        const glm::vec3 eye = stage_.cameraPos;
        // Taking x before z gives the yaw measured from +z, as the camera's is. The difference
        // below is not wrapped, so the stage's angle has to be given in the same -180 to 180
        // range.
        const float yaw = glm::degrees(std::atan2(feet.x - eye.x, feet.z - eye.z));
        // The field of view is vertical, so its half is scaled by the screen's aspect and then by
        // the stage's rate: 40 degrees at a rate of 1 gives 20 * 0.5625 = 11.25 degrees to either
        // side.
        const float halfWidth = stage_.cameraIniteFieldView * 0.5f * (540.0f / 960.0f) * stage_.screenWidthRate;
        EXPECT_LT(std::abs(yaw - stage_.cameraAngle.y), halfWidth);
    }
}

}  // namespace
}  // namespace worldtest
