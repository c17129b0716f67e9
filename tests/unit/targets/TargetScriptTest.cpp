// How a target plays its script: the line of actions, the actions its events switch to (first
// five entries only), identity of line elements, the person's handlers for hiding, death,
// animator, game over and the player's shots, and teardown.
#include <gmock/gmock.h>

#include "game/shoot/targets/actions/DeathAction.h"
#include "game/shoot/targets/actions/IdleAction.h"
#include "game/shoot/targets/actions/MoveAction.h"
#include "game/shoot/targets/actions/RotateAction.h"
#include "game/shoot/targets/actions/SitPoseAction.h"
#include "tests/unit/targets/TargetsFixture.h"

namespace targetstest {
namespace {

using testing::ElementsAre;

class TargetScriptTest : public TargetsFixture {};

TEST_F(TargetScriptTest, OnlyTheFirstFiveEventEntriesReact) {
    const std::vector<GameEventType> events = {GameEventType::KillEnemy,     GameEventType::EnemyRunOut,
                                               GameEventType::ShowPhone,     GameEventType::HidePhone,
                                               GameEventType::OpenCarDoor,   GameEventType::CloseCarDoor,
                                               GameEventType::ShowSmoke};
    EnemyTarget* enemy = Enemy("Enemy1");
    for (size_t i = 0; i < events.size(); ++i) {
        auto turn = Make<RotateAction>();
        // Each entry turns to its own angle, 10 degrees for the first up to 50 for the fifth. The
        // angles are absolute: after the second event y is 20, not 30, so the heading tells which
        // entry ran last.
        turn->_targetPos = {0.0f, 10.0f * static_cast<float>(i + 1), 0.0f};
        enemy->eventStructs.push_back({events[i], turn});
    }
    // The actions are read back from the enemy after this call instead of being compared with the
    // local pointers, because the script plays its own copies of the authored actions.
    StartScripts();
    EXPECT_EQ(EventCenter::ListenerCount(GameEventType::CloseCarDoor), 0);
    EXPECT_EQ(EventCenter::ListenerCount(GameEventType::ShowSmoke), 0);

    // The event names an object that is not the enemy. Event entries react whichever target is
    // named, unlike handlers such as HideTarget, which check it.
    engine::Transform* someone = engine::GameObject::Create("Someone")->GetTransform();
    for (size_t i = 0; i < events.size(); ++i) {
        EventCenter::Broadcast(events[i], someone);
        if (i < 5) {
            EXPECT_EQ(enemy->currentAction, enemy->eventStructs[i].action) << ToString(events[i]);
            // No frame has run since the broadcast, so the rotation is applied in full at the
            // moment the action becomes current.
            EXPECT_NEAR(enemy->GetTransform()->LocalEulerAngles().y, 10.0f * static_cast<float>(i + 1), 1e-3f);
        } else {
            // The sixth and seventh events have no listener, so the action of the fifth entry
            // stays current.
            EXPECT_EQ(enemy->currentAction, enemy->eventStructs[4].action) << ToString(events[i]);
        }
    }
}

TEST_F(TargetScriptTest, TwoEnemiesOnOneEventBothSwitchWhicheverTargetItNames) {
    EnemyTarget* first = Enemy("Enemy1");
    EnemyTarget* second = Enemy("Enemy2");
    first->eventStructs.push_back({GameEventType::Stage15KillPolcie, Make<SitPoseAction>()});
    second->eventStructs.push_back({GameEventType::Stage15KillPolcie, Make<SitPoseAction>()});
    StartScripts();

    EventCenter::Broadcast(GameEventType::Stage15KillPolcie, first->GetTransform());
    EXPECT_EQ(first->CurrentActionName(), "SitPoseAction");
    EXPECT_EQ(second->CurrentActionName(), "SitPoseAction");
    EXPECT_NE(first->currentAction, second->currentAction);
    EXPECT_TRUE(Bool(first, "SitPose"));
    EXPECT_TRUE(Bool(second, "SitPose"));
}

TEST_F(TargetScriptTest, WithoutLineActionsATargetStandsStillUntilAnEventGivesItOne) {
    EnemyTarget* enemy = Enemy("Enemy1", {3.0f, 0.0f, 4.0f});
    auto walk = Make<MoveAction>();
    walk->_targetPos = {3.0f, 0.0f, 10.0f};
    walk->_time = 1.0f;
    enemy->eventStructs.push_back({GameEventType::AirconditionDrop, walk});
    StartScripts();
    // The wait shows that a started script with an empty line leaves the target without an action
    // and in place; hasInite alone tells that the script has begun.
    Seconds(2.0);
    EXPECT_TRUE(enemy->hasInite);
    EXPECT_EQ(enemy->CurrentActionName(), "none");
    EXPECT_EQ(enemy->GetTransform()->Position(), glm::vec3(3.0f, 0.0f, 4.0f));

    EventCenter::Broadcast(GameEventType::AirconditionDrop, enemy->GetTransform());
    Seconds(1.5);
    // A completed event action stays current, since there is no line to move on to. The name is
    // therefore still MoveAction 0.5 s after the 1 s walk ended.
    EXPECT_EQ(enemy->CurrentActionName(), "MoveAction");
    EXPECT_NEAR(enemy->GetTransform()->Position().z, 10.0f, 1e-4f);
    EXPECT_FALSE(enemy->inLineAction);
}

TEST_F(TargetScriptTest, NothingRunsBeforeTheScriptStartsAndTheLinePlaysInOrder) {
    OrdinaryTarget* person = Person<OrdinaryTarget>("Person1");
    auto idle = Make<IdleAction>(GameEventType::ShowPhone, GameEventType::HidePhone);
    idle->_time = 0.5f;
    auto turn = Make<RotateAction>(GameEventType::OpenCarDoor);
    turn->_targetPos = {0.0f, 90.0f, 0.0f};
    person->lineActions = {idle, turn};
    EventLog log({GameEventType::ShowPhone, GameEventType::HidePhone, GameEventType::OpenCarDoor});

    Seconds(1.0);  // placed and started, waiting for the opening camera move
    EXPECT_FALSE(person->hasInite);
    EXPECT_TRUE(log.raised.empty());

    // This event is what starts the script. The first line action is current as soon as the
    // broadcast returns, before any frame has run.
    EventCenter::Broadcast(GameEventType::StageCameraTweenComplete);
    EXPECT_EQ(person->CurrentActionName(), "IdleAction");
    EXPECT_TRUE(person->inLineAction);
    // 0.6 s covers the 0.5 s idle and leaves a few frames for the rotation to start, complete and
    // be passed over. HidePhone must come before OpenCarDoor, as an action's completion event
    // precedes the start of the next one.
    Seconds(0.6);
    EXPECT_THAT(log.Texts(), ElementsAre("ShowPhone Person1", "HidePhone Person1", "OpenCarDoor Person1"));
    // The rotation completed when it was made current; on the next frame the line is over.
    EXPECT_EQ(person->lineActionIndex, 2);
    EXPECT_EQ(person->CurrentActionName(), "none");
    EXPECT_NEAR(person->GetTransform()->LocalEulerAngles().y, 90.0f, 1e-3f);
}

TEST_F(TargetScriptTest, AnEventActionOutsideTheLineEndsItAndALineElementContinuesIt) {
    // Event action outside the line: when it completes the line does not resume.
    OrdinaryTarget* bystander = Person<OrdinaryTarget>("Person1");
    auto stand = Make<IdleAction>();
    // 5 s is longer than the whole test, so neither first line action can finish by itself; what
    // changes within the next second comes from the event.
    stand->_time = 5.0f;
    auto after = Make<SitPoseAction>();
    auto aside = Make<IdleAction>();
    aside->_time = 0.2f;
    bystander->lineActions = {stand, after};
    bystander->eventStructs.push_back({GameEventType::ShowSmoke, aside});

    // The same authored action in the line and in an event entry: one copy, so the line
    // goes on after lineActionIndex when it completes.
    EnemyTarget* enemy = Enemy("Enemy1");
    auto first = Make<IdleAction>();
    first->_time = 5.0f;
    auto second = Make<IdleAction>();
    second->_time = 0.2f;
    auto third = Make<SitPoseAction>();
    enemy->lineActions = {first, second, third};
    // Sharing the pointer with the line is the point of this entry. Two separate IdleActions with
    // equal values would be two different actions, and the event would then take the enemy off its
    // line.
    enemy->eventStructs.push_back({GameEventType::ShowSmoke, second});

    StartScripts();
    // Checked first because the rest depends on it: copying must keep the two references on one
    // object, or the event action could not be recognised as a line element.
    ASSERT_EQ(enemy->eventStructs[0].action, enemy->lineActions[1]);
    EventCenter::Broadcast(GameEventType::ShowSmoke, bystander->GetTransform());
    EXPECT_FALSE(bystander->inLineAction);
    EXPECT_TRUE(enemy->inLineAction);
    // The event makes element 1 current but does not move the index, which still points at the
    // interrupted element 0.
    EXPECT_EQ(enemy->lineActionIndex, 0);
    // The enemy needs about 0.4 s of this second: 0.2 s for element 1 set off by the event and 0.2
    // s for its replay in the line. Element 2 is then current.
    Seconds(1.0);
    // If the bystander's line had resumed, the sit pose would be current. It keeps the finished
    // idle instead, with its index still at 0.
    EXPECT_EQ(bystander->CurrentActionName(), "IdleAction");
    EXPECT_TRUE(bystander->currentAction->HasComplete);
    EXPECT_EQ(bystander->lineActionIndex, 0);
    // The line goes on after lineActionIndex 0: element 1, the action that just completed,
    // plays once more before element 2.
    EXPECT_EQ(enemy->lineActionIndex, 2);
    EXPECT_EQ(enemy->CurrentActionName(), "SitPoseAction");
}

TEST_F(TargetScriptTest, APersonRestartsItsCurrentActionWhileAPropRefusesIt) {
    OrdinaryTarget* person = Person<OrdinaryTarget>("Person1");
    PropTarget* prop = engine::GameObject::Create("Car")->AddComponent<PropTarget>();
    auto personIdle = Make<IdleAction>(GameEventType::ShowPhone);
    // Ten seconds keep the action running when the second event arrives, so the test covers a
    // restart in mid-action. Each start raises ShowPhone, which makes the starts countable: two
    // for the person and one for the prop.
    personIdle->_time = 10.0f;
    auto propIdle = Make<IdleAction>(GameEventType::ShowPhone);
    propIdle->_time = 10.0f;
    person->eventStructs.push_back({GameEventType::KillEnemy, personIdle});
    prop->eventStructs.push_back({GameEventType::KillEnemy, propIdle});
    StartScripts();
    EventLog log({GameEventType::ShowPhone});

    EventCenter::Broadcast(GameEventType::KillEnemy, person->GetTransform());
    EventCenter::Broadcast(GameEventType::KillEnemy, person->GetTransform());
    EXPECT_EQ(log.Count("ShowPhone Person1"), 2);
    EXPECT_EQ(log.Count("ShowPhone Car"), 1);
}

TEST_F(TargetScriptTest, HideDeathAndDriveCarActOnlyOnTheirOwnTarget) {
    EnemyTarget* enemy = Enemy("Enemy1");
    EnemyTarget* other = Enemy("Enemy2");
    OrdinaryTarget* person = Person<OrdinaryTarget>("Person1");
    StartScripts();

    // HideTarget, DriveCar and SetHumanDeath reach each listening target, and the handlers compare
    // the named transform with their own. Without that check one event would act on the whole
    // scene.
    EventCenter::Broadcast(GameEventType::HideTarget, other->GetTransform());
    EXPECT_TRUE(enemy->GetGameObject()->ActiveSelf());
    EXPECT_TRUE(person->GetGameObject()->ActiveSelf());
    EXPECT_FALSE(other->GetGameObject()->ActiveSelf());

    EventCenter::Broadcast(GameEventType::DriveCar, person->GetTransform());
    EXPECT_TRUE(person->GetGameObject()->ActiveSelf());  // bystanders do not drive away
    EventCenter::Broadcast(GameEventType::DriveCar, enemy->GetTransform());
    EXPECT_FALSE(enemy->GetGameObject()->ActiveSelf());

    EventCenter::Broadcast(GameEventType::SetHumanDeath, person->GetTransform());
    EXPECT_TRUE(person->death);
    EXPECT_FALSE(enemy->death);

    // A hidden target keeps its handlers: it still answers events, but takes no frame steps.
    auto turn = Make<RotateAction>();
    turn->_targetPos = {0.0f, 45.0f, 0.0f};
    // SetCurrentAction is called directly and keeps the pointer it is given, so the comparison
    // with turn itself holds here.
    enemy->SetCurrentAction(turn);
    EXPECT_EQ(enemy->currentAction, turn);
}

TEST_F(TargetScriptTest, ADeadPersonKeepsItsActionRefusesOthersAndStillBleeds) {
    OrdinaryTarget* person = Person<OrdinaryTarget>("Person1");
    auto sit = Make<SitPoseAction>();
    person->lineActions = {sit};
    person->deathAction = Make<DeathAction>();
    person->shockActions = Make<IdleAction>();
    StartScripts();
    EventLog log({GameEventType::ShowBloodEffect});
    // The death flag has to be set before the shot and the OnFire event. It blocks later switches
    // but plays no action itself, so the person stays in its sit pose and the Death bool stays
    // false.
    EventCenter::Broadcast(GameEventType::SetHumanDeath, person->GetTransform());

    person->OnShoot(HeadOf(person));
    EventCenter::Broadcast(GameEventType::OnFire);
    EXPECT_EQ(person->CurrentActionName(), "SitPoseAction");
    // The blood event is raised even for a dead person; the flag stops the switch to deathAction,
    // not the hit effect.
    EXPECT_EQ(log.Count("ShowBloodEffect Person1"), 1);
    EXPECT_FALSE(Bool(person, "Death"));
}

TEST_F(TargetScriptTest, TheEnableAnimatorEventWakesEveryPersonsAnimator) {
    EnemyTarget* enemy = Enemy("Enemy1");
    OrdinaryTarget* person = Person<OrdinaryTarget>("Person1");
    StartScripts();
    AnimatorOf(enemy)->SetEnabled(false);
    AnimatorOf(person)->SetEnabled(false);
    // The event names an unrelated object and still wakes both animators, because this handler
    // does not compare the target.
    EventCenter::Broadcast(GameEventType::EnableAnimator, engine::GameObject::Create("Ray")->GetTransform());
    EXPECT_TRUE(AnimatorOf(enemy)->Enabled());
    EXPECT_TRUE(AnimatorOf(person)->Enabled());
}

TEST_F(TargetScriptTest, TheGameOverStopsEveryPersonsAction) {
    EnemyTarget* enemy = Enemy("Enemy1");
    auto walk = Make<MoveAction>();
    walk->_targetPos = {0.0f, 0.0f, 10.0f};
    // 10 units in 2 s puts z near 5 after the first second, so the game over arrives in mid-walk.
    walk->_time = 2.0f;
    enemy->lineActions = {walk};
    StartScripts();
    Seconds(1.0);
    ASSERT_TRUE(Bool(enemy, "Walk"));
    const float z = enemy->GetTransform()->Position().z;
    ASSERT_GT(z, 0.0f);

    EventCenter::Broadcast(GameEventType::ShootGameOver);
    // 1 s before and 1.5 s after the game over exceed the 2 s walk, so an action still running
    // would have reached z = 10. The exact comparison shows that not even one more step was taken.
    Seconds(1.5);
    EXPECT_FALSE(Bool(enemy, "Walk"));
    EXPECT_EQ(enemy->GetTransform()->Position().z, z);
    // A stopped action is cut off, not finished: it stays current without being marked complete.
    EXPECT_FALSE(enemy->currentAction->HasComplete);
}

// One row of the fire reaction table: the first four flags set the scene, the last three give the
// expected result. runSet is compared just in rows where shocked is false.
struct FireCase {
    const char* name;
    bool enemy;
    bool withAnimator;
    bool inLine;
    bool fireEffect;
    bool shocked;     // shockActions made current
    bool runSet;      // bool Run set
    bool afraidSet;   // bool AfraidRun set
};

class FireReactionTest : public TargetsFixture, public testing::WithParamInterface<FireCase> {};

TEST_P(FireReactionTest, ThePlayersShotFrightensPeopleOnTheirLine) {
    const FireCase& c = GetParam();
    // Both branches are cast to HumanTarget because the conditional operator finds no common type
    // for pointers to two sibling classes.
    HumanTarget* person = c.enemy ? static_cast<HumanTarget*>(Enemy("Enemy1"))
                                  : static_cast<HumanTarget*>(Person<OrdinaryTarget>("Person1"));
    if (!c.withAnimator) {
        // The animator is removed before the script starts, so the target has to start and react
        // to OnFire without one.
        engine::World::Get().DestroyNow(AnimatorOf(person));
    }
    person->FireEffect = c.fireEffect;
    auto sit = Make<SitPoseAction>();
    if (c.inLine) {
        person->lineActions = {sit};
    } else {
        person->eventStructs.push_back({GameEventType::ShowSmoke, sit});
    }
    person->shockActions = Make<IdleAction>();
    StartScripts();
    if (!c.inLine) {
        // Off the line, the sit pose is made current by its event. Both variants thus reach OnFire
        // with the same kind of action and differ in inLineAction.
        EventCenter::Broadcast(GameEventType::ShowSmoke, person->GetTransform());
    }
    EventCenter::Broadcast(GameEventType::OnFire);

    EXPECT_EQ(person->CurrentActionName(), c.shocked ? "IdleAction" : "SitPoseAction");
    // The animator is null in the row that removed it, where the switch to shockActions is all
    // there is to check.
    if (engine::Animator* animator = AnimatorOf(person)) {
        EXPECT_EQ(animator->GetBool("AfraidRun"), c.afraidSet);
        // IdleAction clears Run when it starts, so Run is looked at only off the line.
        if (!c.shocked) {
            EXPECT_EQ(animator->GetBool("Run"), c.runSet);
        }
    }
}

// Being on the line decides whether shockActions is played. A bystander sets AfraidRun even off
// the line, while an enemy off the line does nothing. With FireEffect false neither kind reacts.
INSTANTIATE_TEST_SUITE_P(
    Cases, FireReactionTest,
    testing::Values(FireCase{"EnemyOnLine", true, true, true, true, true, true, false},
                    FireCase{"EnemyOffLine", true, true, false, true, false, false, false},
                    FireCase{"EnemyWithoutAnimatorOnLine", true, false, true, true, true, false, false},
                    FireCase{"EnemyDeaf", true, true, true, false, false, false, false},
                    FireCase{"BystanderOnLine", false, true, true, true, true, false, true},
                    FireCase{"BystanderOffLine", false, true, false, true, false, false, true},
                    FireCase{"BystanderDeaf", false, true, true, false, false, false, false}),
    [](const testing::TestParamInfo<FireCase>& info) { return info.param.name; });

TEST_F(TargetScriptTest, ADestroyedTargetsHandlersNoLongerRun) {
    EnemyTarget* started = Enemy("Enemy1");
    started->eventStructs.push_back({GameEventType::KillEnemy, Make<SitPoseAction>()});
    StartScripts();
    // One destroyed before its script started, one before it even started.
    EnemyTarget* waiting = Enemy("Enemy2");
    waiting->eventStructs.push_back({GameEventType::KillEnemy, Make<SitPoseAction>()});
    Frames(1);
    engine::GameObject* never = engine::GameObject::Create("Hidden");
    // The object is made inactive before the component is added, so the target never gets its
    // start and is torn down without having begun.
    never->SetActive(false);
    never->AddComponent<OrdinaryTarget>();
    Frames(1);

    engine::GameObject::Destroy(started->GetGameObject());
    engine::GameObject::Destroy(waiting->GetGameObject());
    engine::GameObject::Destroy(never);
    // Destroy is followed by a frame before the checks, so that the teardown has taken place when
    // the entries are looked up.
    Frames(1);
    for (GameEventType type : {GameEventType::KillEnemy, GameEventType::OnFire, GameEventType::ShootGameOver,
                               GameEventType::HideTarget, GameEventType::SetHumanDeath, GameEventType::EnableAnimator,
                               GameEventType::DriveCar, GameEventType::AddShootGameStep,
                               GameEventType::StageCameraTweenComplete}) {
        EXPECT_FALSE(EventCenter::HasEntry(type)) << ToString(type);
    }
    // The start event is sent once more because the waiting enemy was listening for it; a handler
    // left behind would now run on a destroyed target.
    EXPECT_NO_THROW(EventCenter::Broadcast(GameEventType::StageCameraTweenComplete));
}

TEST_F(TargetScriptTest, ASecondScriptStartAddsNoHandlerTwice) {
    Enemy("Enemy1");
    StartScripts();
    // StartScripts has already started the script, so this is the second start. With one enemy in
    // the scene, a repeated registration would give a count of 2.
    EventCenter::Broadcast(GameEventType::StageCameraTweenComplete);
    EXPECT_EQ(EventCenter::ListenerCount(GameEventType::OnFire), 1);
    EXPECT_EQ(EventCenter::ListenerCount(GameEventType::DriveCar), 1);
}

TEST_F(TargetScriptTest, ScriptsSeeTheKindTheHitsAndTheActionName) {
    EnemyTarget* enemy = Enemy("Enemy1");
    OrdinaryTarget* person = Person<OrdinaryTarget>("Person1");
    PropTarget* prop = engine::GameObject::Create("AdsBoard")->AddComponent<PropTarget>();
    enemy->deathAction = Make<DeathAction>();
    // Equal levels let the single body hit below kill, although it adds just 0.5 to the count
    // shown by ShotsText.
    Weapons(5, 5);
    StartScripts();
    EXPECT_STREQ(enemy->KindName(), "enemy");
    EXPECT_STREQ(person->KindName(), "ordinary");
    EXPECT_STREQ(prop->KindName(), "prop");
    EXPECT_EQ(enemy->ShotsText(), "0.0");
    // A bystander has no weighted hit count, so its text is a dash, while an enemy that has not
    // been hit shows 0.0.
    EXPECT_EQ(person->ShotsText(), "-");
    EXPECT_EQ(prop->CurrentActionName(), "none");

    enemy->OnShoot(BodyOf(enemy));
    Frames(3);
    EXPECT_EQ(enemy->ShotsText(), "0.5");
    EXPECT_EQ(enemy->CurrentActionName(), "DeathAction");  // kept after it completed
    EXPECT_TRUE(enemy->currentAction->HasComplete);
}

}  // namespace
}  // namespace targetstest
