// Shots at targets: the weighted hits an enemy needs against the player's best weapon, head
// shots, wounds, script steps that keep an enemy alive, bystanders and props that are shot,
// and people walking into obstacles.
#include <gmock/gmock.h>

#include <algorithm>

#include "engine/physics/BoxCollider.h"
#include "game/shoot/targets/actions/DeathAction.h"
#include "game/shoot/targets/actions/IdleAction.h"
#include "game/shoot/targets/actions/InjuredAction.h"
#include "game/shoot/targets/actions/MoveAction.h"
#include "game/shoot/targets/actions/SitPoseAction.h"
#include "tests/unit/targets/TargetsFixture.h"

namespace targetstest {
namespace {

// One row of the needed-hits table. The rows pin this rule: with a best weapon at or above the
// needed level a single hit kills, whatever its weight; otherwise the hits must add up to
// needWeaponLevel minus bestWeapon, where a head hit counts 1 and a body hit 0.5.
struct HitCase {
    const char* name;
    int needWeaponLevel;
    int bestWeapon;
    const char* shots;  // 'H' head, 'B' body
    int killingShot;    // 1-based; 0: the enemy survives every shot
};

class NeededHitsTest : public TargetsFixture, public testing::WithParamInterface<HitCase> {};

TEST_P(NeededHitsTest, TheEnemyDiesOnTheHitThatReachesTheNeededCount) {
    const HitCase& c = GetParam();
    Weapons(c.needWeaponLevel, c.bestWeapon);
    EnemyTarget* enemy = Enemy("Enemy1");
    // The enemy is sitting when the first shot lands, so finding InjuredAction afterwards proves
    // that the hit switched it.
    enemy->lineActions = {Make<SitPoseAction>()};
    enemy->injuredAction = Make<InjuredAction>();
    // The second event is raised on completion, so a KillEnemy count of 1 shows that the death
    // action ran to its end and was not merely made current.
    enemy->deathAction = Make<DeathAction>(GameEventType::Null, GameEventType::KillEnemy);
    StartScripts();
    EventLog kills({GameEventType::KillEnemy});

    const std::string shots = c.shots;
    for (size_t i = 0; i < shots.size(); ++i) {
        enemy->OnShoot(shots[i] == 'H' ? HeadOf(enemy) : BodyOf(enemy));
        Frames(1);
        // killingShot is 1-based while i starts at 0, hence i + 1. With killingShot 4, shots 1 to
        // 3 must leave InjuredAction and no kill; a killingShot of 0 keeps dead false for the
        // whole string.
        const bool dead = c.killingShot != 0 && static_cast<int>(i) + 1 >= c.killingShot;
        EXPECT_EQ(enemy->CurrentActionName(), dead ? "DeathAction" : "InjuredAction") << "after shot " << i + 1;
        EXPECT_EQ(kills.Count("KillEnemy Enemy1"), dead ? 1 : 0) << "after shot " << i + 1;
    }
}

// Levels 7 and 5 leave 2 to reach: HH is 1 + 1 and BBBB is 4 x 0.5. Levels 8 and 5 leave 3: HBBH
// runs 1, 1.5, 2, 3 and kills on the fourth shot, while BBBBB stops at 2.5.
INSTANTIATE_TEST_SUITE_P(Cases, NeededHitsTest,
                         testing::Values(HitCase{"SufficientWeaponOneBodyShot", 6, 6, "B", 1},
                                         HitCase{"BetterWeaponOneBodyShot", 3, 9, "B", 1},
                                         HitCase{"NeededTwoHeadHead", 7, 5, "HH", 2},
                                         HitCase{"NeededTwoFourBodyShots", 7, 5, "BBBB", 4},
                                         HitCase{"NeededThreeMixed", 8, 5, "HBBH", 4},
                                         HitCase{"NeededThreeShortOfIt", 8, 5, "BBBBB", 0}),
                         [](const testing::TestParamInfo<HitCase>& info) { return info.param.name; });

class HitsTest : public TargetsFixture {};

TEST_F(HitsTest, BodyHitsNeverCountAsHeadShotsAndEveryOtherColliderDoes) {
    // Levels 9 and 1 leave 8 to reach, so the enemy outlives the four hits below and they can all
    // be counted.
    Weapons(9, 1);
    EnemyTarget* enemy = Enemy("Enemy1");
    StartScripts();
    PlainCounter headUi(GameEventType::ShowBulletToHeadUi);

    enemy->OnShoot(BodyOf(enemy));
    enemy->OnShoot(BodyOf(enemy));
    EXPECT_EQ(DataManager::BulletToHead(), 0);
    EXPECT_EQ(headUi.count, 0);
    enemy->OnShoot(HeadOf(enemy));
    enemy->OnShoot(enemy->GetComponent<engine::Collider>());  // the root's contact trigger
    EXPECT_EQ(DataManager::BulletToHead(), 2);
    EXPECT_EQ(headUi.count, 2);
    // Two body hits at 0.5 plus two other hits at 1. The contact trigger weighs as much as the
    // head collider.
    EXPECT_FLOAT_EQ(enemy->ShootCount(), 3.0f);
    EXPECT_EQ(enemy->ShotsText(), "3.0");
}

TEST_F(HitsTest, AWoundedEnemyIsNotWoundedAgainWhileItsInjuredActionRuns) {
    Weapons(9, 1);
    EnemyTarget* enemy = Enemy("Enemy1", {0.0f, 0.0f, 0.0f});
    auto stagger = Make<InjuredAction>(GameEventType::ShowInjuredImage);
    stagger->_targetPos = {6.0f, 0.0f, 0.0f};
    // 6 units in 2 s is 3 units a second, so x is about 3 after the first second; the 0.15 margin
    // allows for 0.05 s of frame rounding.
    stagger->_time = 2.0f;
    enemy->injuredAction = stagger;
    StartScripts();
    EventLog log({GameEventType::ShowInjuredImage, GameEventType::ShowBloodEffect});
    LogLines();

    enemy->OnShoot(HeadOf(enemy));
    Seconds(1.0);
    const float x = enemy->GetTransform()->Position().x;
    EXPECT_NEAR(x, 3.0f, 0.15f);
    // This hit lands halfway through the stagger. A restart would raise ShowInjuredImage a second
    // time; instead the hit bleeds and adds its 0.5 to the count while the first stagger keeps
    // moving.
    enemy->OnShoot(BodyOf(enemy));
    Seconds(0.5);
    EXPECT_GT(enemy->GetTransform()->Position().x, x);  // the same stagger goes on
    EXPECT_EQ(log.Count("ShowInjuredImage Enemy1"), 1);
    EXPECT_EQ(log.Count("ShowBloodEffect Enemy1"), 2);  // every hit bleeds
    EXPECT_TRUE(Bool(enemy, "AfraidRun"));
    const auto lines = LogLines();
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "============受伤================"), 1);
    EXPECT_FLOAT_EQ(enemy->ShootCount(), 1.5f);
}

TEST_F(HitsTest, AnEnemyWhoseScriptStepsAreMissingSurvivesUntilTheStep) {
    // Equal levels make one hit enough, so the missing step is what keeps the enemy alive here.
    Weapons(4, 4);
    EnemyTarget* enemy = Enemy("Enemy1");
    EnemyTarget* other = Enemy("Enemy2");
    // While completeStep is below needStep, a hit that would otherwise kill plays
    // stepNoCompleteAction instead of deathAction.
    enemy->needStep = 1;
    enemy->stepNoCompleteAction = Make<IdleAction>();
    enemy->deathAction = Make<DeathAction>();
    StartScripts();

    enemy->OnShoot(HeadOf(enemy));
    EXPECT_EQ(enemy->CurrentActionName(), "IdleAction");
    // A step counts just for the target the event names. This one goes to the other enemy, so the
    // next shot must still end in IdleAction.
    EventCenter::Broadcast(GameEventType::AddShootGameStep, other->GetTransform());
    EXPECT_EQ(enemy->completeStep, 0);
    EXPECT_EQ(other->completeStep, 1);
    enemy->OnShoot(BodyOf(enemy));
    EXPECT_EQ(enemy->CurrentActionName(), "IdleAction");

    EventCenter::Broadcast(GameEventType::AddShootGameStep, enemy->GetTransform());
    EXPECT_EQ(enemy->completeStep, 1);
    enemy->OnShoot(BodyOf(enemy));
    EXPECT_EQ(enemy->CurrentActionName(), "DeathAction");
    EXPECT_TRUE(Bool(enemy, "Death"));
}

TEST_F(HitsTest, AnEnemyAlreadyDyingIsNotKilledTwice) {
    Weapons(1, 1);
    EnemyTarget* enemy = Enemy("Enemy1");
    // KillEnemy is the start event this time, so a death action started again by the second shot
    // would show up as a second kill.
    enemy->deathAction = Make<DeathAction>(GameEventType::KillEnemy);
    StartScripts();
    EventLog kills({GameEventType::KillEnemy});
    enemy->OnShoot(HeadOf(enemy));
    enemy->OnShoot(HeadOf(enemy));
    EXPECT_EQ(kills.Count("KillEnemy Enemy1"), 1);
}

TEST_F(HitsTest, WithoutAMissionControllerEveryHitIsEnough) {
    // Weapons() is not called, so this test sets no needed level; even a body hit, worth 0.5, has
    // to kill.
    DataManager::SetCurrentMaxItemLevel(1);
    EnemyTarget* enemy = Enemy("Enemy1");
    enemy->deathAction = Make<DeathAction>();
    StartScripts();
    enemy->OnShoot(BodyOf(enemy));
    EXPECT_EQ(enemy->CurrentActionName(), "DeathAction");
}

TEST_F(HitsTest, AShotBystanderBleedsAndPlaysItsDeath) {
    OrdinaryTarget* person = Person<OrdinaryTarget>("Person1");
    person->lineActions = {Make<SitPoseAction>()};
    person->deathAction = Make<DeathAction>(GameEventType::Null, GameEventType::EnemyRunOut);
    StartScripts();
    EventLog log({GameEventType::ShowBloodEffect, GameEventType::EnemyRunOut});
    // No frame runs between the shot and the checks, so both events are raised inside OnShoot: the
    // blood first, then the completion event of the death action.
    person->OnShoot(BodyOf(person));
    EXPECT_THAT(log.Texts(), testing::ElementsAre("ShowBloodEffect Person1", "EnemyRunOut Person1"));
    EXPECT_EQ(person->CurrentActionName(), "DeathAction");
    // The death action is not an element of the line, so switching to it takes the person off the
    // line.
    EXPECT_FALSE(person->inLineAction);
    EXPECT_EQ(DataManager::BulletToHead(), 0);
}

TEST_F(HitsTest, APropShotTwiceDoesNotRestartItsShotAction) {
    PropTarget* board = engine::GameObject::Create("AdsBoard")->AddComponent<PropTarget>();
    auto fall = Make<MoveAction>(GameEventType::AirconditionDrop, GameEventType::KillEnemy);
    fall->_targetPos = {0.0f, -3.0f, 0.0f};
    fall->_time = 1.0f;
    board->onShootAction = fall;
    StartScripts();
    EventLog log({GameEventType::AirconditionDrop, GameEventType::KillEnemy});

    board->OnShoot(nullptr);
    Seconds(0.5);
    const float y = board->GetTransform()->Position().y;
    ASSERT_LT(y, 0.0f);
    // The second shot comes 0.5 s into a 1 s fall, near y = -1.5. After another 0.8 s the first
    // fall has ended at -3, whereas one restarted here would still need 0.2 s more.
    board->OnShoot(nullptr);
    Seconds(0.8);
    EXPECT_FLOAT_EQ(board->GetTransform()->Position().y, -3.0f);
    EXPECT_EQ(log.Count("AirconditionDrop AdsBoard"), 1);
    EXPECT_EQ(log.Count("KillEnemy AdsBoard"), 1);
}

class ObstacleTest : public TargetsFixture {
protected:
    // A prop with a trigger box 2 wide at the origin.
    static PropTarget* Obstacle(const std::string& name, const glm::vec3& position) {
        engine::GameObject* object = engine::GameObject::Create(name);
        object->GetTransform()->SetPosition(position);
        auto* box = object->AddComponent<engine::BoxCollider>();
        // The size is the full width, so a box at the origin reaches from -1 to 1 on each axis.
        box->SetSize(glm::vec3(2.0f));
        box->SetIsTrigger(true);
        return object->AddComponent<PropTarget>();
    }
};

TEST_F(ObstacleTest, APersonWalkingIntoAnObstacleSwitchesToItsCollisionAction) {
    Obstacle("Obstacle1", {0.0f, 0.0f, 0.0f});
    EnemyTarget* enemy = Enemy("Enemy1", {-6.0f, 0.0f, 0.0f});
    auto walk = Make<MoveAction>();
    walk->_targetPos = {6.0f, 0.0f, 0.0f};
    // 12 units in 3 s is 4 units a second: x is -2 after 1 s and would be 2 after 2 s. An x still
    // below 0 at the end shows that the collision cut the walk short.
    walk->_time = 3.0f;
    enemy->lineActions = {walk};
    enemy->onObstacleCollision = Make<IdleAction>(GameEventType::Stage10RightShoot);
    StartScripts();
    EventLog log({GameEventType::Stage10RightShoot});

    Seconds(1.0);  // x = -2: the root's trigger is still clear of the box
    EXPECT_EQ(enemy->CurrentActionName(), "MoveAction");
    Seconds(1.0);
    EXPECT_EQ(enemy->CurrentActionName(), "IdleAction");
    EXPECT_EQ(log.Count("Stage10RightShoot Enemy1"), 1);  // the head and body colliders do not count
    EXPECT_LT(enemy->GetTransform()->Position().x, 0.0f);
}

TEST_F(ObstacleTest, APropEnteringAnotherPropDoesNothing) {
    PropTarget* still = Obstacle("Obstacle1", {0.0f, 0.0f, 0.0f});
    PropTarget* moving = Obstacle("Car", {-5.0f, 0.0f, 0.0f});
    auto drive = Make<MoveAction>();
    drive->_targetPos = {0.0f, 0.0f, 0.0f};
    // The car covers 5 units in 1 s. The two boxes, each reaching 1 unit from its centre, meet at
    // x = -2 after 0.6 s and end up fully overlapped, so the props do enter each other.
    drive->_time = 1.0f;
    moving->lineActions = {drive};
    StartScripts();
    Seconds(1.5);
    EXPECT_EQ(moving->GetTransform()->Position().x, 0.0f);
    EXPECT_EQ(still->CurrentActionName(), "none");
    EXPECT_EQ(moving->CurrentActionName(), "none");  // its line ended
}

}  // namespace
}  // namespace targetstest
