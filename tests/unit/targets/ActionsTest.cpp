// The generic actions on a target: when each raises its events, moves, sets its animator
// bools, completes, and what stopping it does.
#include <gmock/gmock.h>

#include <algorithm>

#include "game/shoot/targets/actions/CallAction.h"
#include "game/shoot/targets/actions/CarDoorAction.h"
#include "game/shoot/targets/actions/DeathAction.h"
#include "game/shoot/targets/actions/FireAction.h"
#include "game/shoot/targets/actions/IdleAction.h"
#include "game/shoot/targets/actions/InjuredAction.h"
#include "game/shoot/targets/actions/MoveAction.h"
#include "game/shoot/targets/actions/MoveActionBySpeed.h"
#include "game/shoot/targets/actions/NullAction.h"
#include "game/shoot/targets/actions/RotateAction.h"
#include "game/shoot/targets/actions/RunAction.h"
#include "game/shoot/targets/actions/ShakeAction.h"
#include "game/shoot/targets/actions/SitPoseAction.h"
#include "tests/unit/targets/TargetsFixture.h"

namespace targetstest {
namespace {

using testing::ElementsAre;

// Counts the messages its object receives.
class MessageProbe : public engine::Component {
public:
    const char* TypeName() const override { return "MessageProbe"; }
    void OnMessage(const std::string& message) override { messages.push_back(message); }
    // Kept in order of arrival, so a test can check both what was sent and how often.
    std::vector<std::string> messages;
};

// Most tests here give an action ShowPhone as its start event and HidePhone as its complete event.
// The two serve purely as markers whose order and time can be read from the log.
class ActionsTest : public TargetsFixture {
protected:
    // An enemy whose line is the one action; its script has started.
    EnemyTarget* Running(const std::shared_ptr<TargetAction>& action, const glm::vec3& position = glm::vec3(0.0f)) {
        // The line is filled before the scripts start, because starting is what makes its first
        // action current. Whatever an action does on becoming current has already happened when
        // this returns.
        EnemyTarget* enemy = Enemy("Enemy1", position);
        enemy->lineActions = {action};
        StartScripts();
        return enemy;
    }

    // Exists before the test body runs, so it also catches events raised while the scripts start.
    // Entries read as event name and object name, for example "ShowPhone Enemy1".
    EventLog log_{{GameEventType::ShowPhone, GameEventType::HidePhone}};
};

// Neither action takes time: both events come in the same call, start first. The rotation runs as
// a line action and the death as the result of a shot.
TEST_F(ActionsTest, DeathAndRotateRaiseStartAndCompleteBackToBack) {
    auto turn = Make<RotateAction>(GameEventType::ShowPhone, GameEventType::HidePhone);
    turn->_targetPos = {0.0f, 135.0f, 0.0f};
    EnemyTarget* turned = Running(turn);
    // No frame has been asked for since the scripts started, so the whole turn, including its
    // completion, happens on becoming current.
    EXPECT_THAT(log_.Texts(), ElementsAre("ShowPhone Enemy1", "HidePhone Enemy1"));
    EXPECT_NEAR(turned->GetTransform()->LocalEulerAngles().y, 135.0f, 1e-3f);
    EXPECT_TRUE(turned->currentAction->HasComplete);

    // Dropping Enemy1's entries lets the exact list below hold for Person1 alone.
    log_.raised.clear();
    OrdinaryTarget* person = Person<OrdinaryTarget>("Person1");
    person->deathAction = Make<DeathAction>(GameEventType::ShowPhone, GameEventType::HidePhone);
    // The person was added after the scripts had started, so it gets a frame of its own to start
    // in.
    Frames(1);
    // The complete event's listeners still see the action unfinished.
    bool finishedWhenRaised = true;
    // The flag begins as true, so the check below also fails if the listener is never called. The
    // callback is a named object because the same one must be removed again, and it has to go
    // before the locals it captures by reference do.
    CallBack<engine::Transform*> peek([&](engine::Transform*) { finishedWhenRaised = person->currentAction->HasComplete; });
    EventCenter::AddListener(GameEventType::HidePhone, peek);
    person->OnShoot(HeadOf(person));
    EventCenter::RemoveListener(GameEventType::HidePhone, peek);
    EXPECT_THAT(log_.Texts(), ElementsAre("ShowPhone Person1", "HidePhone Person1"));
    EXPECT_FALSE(finishedWhenRaised);
    EXPECT_TRUE(person->currentAction->HasComplete);
    EXPECT_TRUE(Bool(person, "Death"));
}

// waitTime counts twice. With 1 s and a 2 s tween, the start event and the walk pose come at 1 s,
// motion begins at 2 s and completion comes at 4 s. The checks sit 0.1 s to either side of those
// moments.
TEST_F(ActionsTest, AMoveWaitsOnceToStartAndOnceMoreToMove) {
    auto walk = Make<MoveAction>(GameEventType::ShowPhone, GameEventType::HidePhone);
    walk->waitTime = 1.0f;
    walk->_time = 2.0f;
    walk->_targetPos = {0.0f, 0.0f, 8.0f};
    EnemyTarget* enemy = Running(walk);
    const double start = engine::Time::GameTime();

    Seconds(0.9);
    EXPECT_TRUE(log_.raised.empty());
    EXPECT_FALSE(Bool(enemy, "Walk"));
    Seconds(0.2);
    EXPECT_NEAR(log_.TimeOf("ShowPhone Enemy1") - start, 1.0, 0.05);
    EXPECT_TRUE(Bool(enemy, "Walk"));
    Seconds(0.8);  // 1.9 s: walking in place
    // Exact equality is meant: during the second wait the pose walks but the position is not
    // touched.
    EXPECT_EQ(enemy->GetTransform()->LocalPosition().z, 0.0f);
    Seconds(0.2);  // 2.1 s: moving
    EXPECT_GT(enemy->GetTransform()->LocalPosition().z, 0.0f);
    Seconds(1.8);  // 3.9 s
    EXPECT_EQ(log_.Count("HidePhone Enemy1"), 0);
    Seconds(0.2);
    EXPECT_NEAR(log_.TimeOf("HidePhone Enemy1") - start, 4.0, 0.05);
    // The tween must end exactly on its target, without an overshoot from the last frame.
    EXPECT_FLOAT_EQ(enemy->GetTransform()->LocalPosition().z, 8.0f);
    EXPECT_TRUE(Bool(enemy, "Walk"));  // left set: the next action decides the pose
}

// A stop has to undo only what the action has done so far. Once the tween runs, that includes the
// Walk bool; during the first wait nothing has been set yet, so nothing may be cleared.
TEST_F(ActionsTest, StoppingAMoveMidTweenClearsWalkButDuringItsFirstWaitChangesNothing) {
    auto walk = Make<MoveAction>(GameEventType::Null, GameEventType::HidePhone);
    walk->_time = 2.0f;
    walk->_targetPos = {0.0f, 0.0f, 8.0f};
    EnemyTarget* enemy = Running(walk);
    Seconds(1.0);
    enemy->SetCurrentAction(Make<SitPoseAction>());
    // Read after the stop. The 2 s that follow are longer than what was left of the tween, so any
    // movement still running would show as a difference.
    const float z = enemy->GetTransform()->LocalPosition().z;
    EXPECT_GT(z, 0.0f);
    EXPECT_FALSE(Bool(enemy, "Walk"));
    Seconds(2.0);
    EXPECT_EQ(enemy->GetTransform()->LocalPosition().z, z);
    EXPECT_EQ(log_.Count("HidePhone Enemy1"), 0);  // a killed tween never completes

    auto later = Make<MoveAction>(GameEventType::ShowPhone);
    later->waitTime = 1.0f;
    later->_time = 1.0f;
    later->_targetPos = {0.0f, 0.0f, 20.0f};
    EnemyTarget* waiting = Enemy("Enemy2");
    waiting->lineActions = {later};
    Frames(1);
    // Enemy2 joined after the scripts had started, so the test sets its line going itself: a frame
    // for its script, then the camera event.
    EventCenter::Broadcast(GameEventType::StageCameraTweenComplete);
    Seconds(0.5);
    AnimatorOf(waiting)->SetBool("Walk", true);  // set by someone else: left alone
    waiting->SetCurrentAction(Make<SitPoseAction>());
    EXPECT_TRUE(Bool(waiting, "Walk"));
    // Left alone, the move would have raised ShowPhone at 1 s and arrived at 3 s. The time now
    // reaches 3.5 s, so a wait that outlived the stop would be noticed.
    Seconds(3.0);
    EXPECT_EQ(waiting->GetTransform()->LocalPosition().z, 0.0f);
    EXPECT_EQ(log_.Count("ShowPhone Enemy2"), 0);
}

// Builds one step for the speed-driven moves. The defaults give a step without a wait, a pose or a
// turn, so a test names only what it is about.
MoveActionProperty Step(ArriveAxis axis, ArriveJudge judge, float point, const glm::vec3& speed, float wait = 0.0f,
                        EnemyAnimationName animation = EnemyAnimationName::Null, const glm::vec3& angle = {}) {
    MoveActionProperty step;
    step.arriveAxis = axis;
    step.judge = judge;
    step.arrivePoint = point;
    step.moveSpeed = speed;
    step.stepWaitTime = wait;
    step.animationName = animation;
    step.angle = angle;
    return step;
}

// Arrival is tested before any motion, and a step that has already arrived still applies its pose
// and angle before the next one takes over.
TEST_F(ActionsTest, AStepWhoseArrivalAlreadyHoldsEndsWithoutMoving) {
    auto run = Make<MoveActionBySpeed>(GameEventType::ShowPhone, GameEventType::HidePhone);
    // Step 0 asks for x below 5, which holds at the starting x of 2, so its speed of 9 must not be
    // applied. Step 1 covers 3 units at 3 per second and takes about 1 s.
    run->moveActionProperties = {
        Step(ArriveAxis::X, ArriveJudge::Samller, 5.0f, {9.0f, 0.0f, 0.0f}, 0.0f, EnemyAnimationName::Walk, {0, 90, 0}),
        Step(ArriveAxis::Z, ArriveJudge::Greater, 3.0f, {0.0f, 0.0f, 3.0f}, 0.0f, EnemyAnimationName::Run, {0, 0, 0}),
    };
    EnemyTarget* enemy = Running(run, {2.0f, 0.0f, 0.0f});
    Frames(1);  // step 0 loads, already arrived: no motion
    EXPECT_EQ(enemy->GetTransform()->Position(), glm::vec3(2.0f, 0.0f, 0.0f));
    EXPECT_TRUE(Bool(enemy, "Walk"));
    EXPECT_NEAR(enemy->GetTransform()->LocalEulerAngles().y, 90.0f, 1e-3f);
    Seconds(1.1);
    EXPECT_EQ(enemy->GetTransform()->Position().x, 2.0f);
    // The walker is not snapped to the arrival point; it stops on the first frame past it. A frame
    // is 3 / 30 = 0.1 units here, hence the range from 3 to 3.2.
    EXPECT_GE(enemy->GetTransform()->Position().z, 3.0f);
    EXPECT_LT(enemy->GetTransform()->Position().z, 3.2f);
    EXPECT_TRUE(Bool(enemy, "Walk"));  // earlier bools stay set
    EXPECT_TRUE(Bool(enemy, "Run"));
    EXPECT_EQ(log_.Count("HidePhone Enemy1"), 1);
}

// Samples the position every frame and checks the pattern of rests, which gives the order of the
// steps and the length of each wait together.
TEST_F(ActionsTest, ALoopingWalkRunsItsStepsInTurnWithTheirWaitsAndNeverCompletes) {
    auto patrol = Make<MoveActionBySpeed>(GameEventType::Null, GameEventType::HidePhone);
    patrol->isLoop = true;
    // Each leg is 2 units at 4 per second, so 0.5 s. A full round is 0.5 s of waiting, 0.5 s out,
    // 1 s of waiting and 0.5 s back: 2.5 s.
    patrol->moveActionProperties = {
        Step(ArriveAxis::X, ArriveJudge::Greater, 2.0f, {4.0f, 0.0f, 0.0f}, 0.5f),
        Step(ArriveAxis::X, ArriveJudge::Samller, 0.0f, {-4.0f, 0.0f, 0.0f}, 1.0f),
    };
    EnemyTarget* enemy = Running(patrol);
    // Rests: runs of frames in which the walker stands still, with where it stood.
    struct Rest {
        float x;
        int frames;
    };
    std::vector<Rest> rests;
    float last = enemy->GetTransform()->Position().x;
    int still = 0;
    // 8 s at 30 frames per second is a little over three rounds, which is enough for the five
    // rests checked below.
    for (int frame = 0; frame < 8 * 30; ++frame) {
        Frames(1);
        const float x = enemy->GetTransform()->Position().x;
        // A frame moves the walker 4 / 30 = 0.13 units, so it may pass either end by that much but
        // not by 0.2.
        EXPECT_GE(x, -0.2f);
        EXPECT_LE(x, 2.2f);
        // Comparing floats exactly works because a resting walker's position is not written with a
        // new value.
        if (x == last) {
            ++still;
        } else {
            // A single still frame is ignored as a mere change of step. A rest is recorded when
            // the walker moves off again, so one still going on when the loop ends is left out.
            if (still > 1) {
                rests.push_back({last, still});
            }
            still = 0;
        }
        last = x;
    }
    // Step 0 waits 0.5 s at 0, step 1 waits 1 s at 2, and round again.
    ASSERT_GE(rests.size(), 5u);
    // Even rests are at 0 for 0.5 s, which is 15 frames, and odd ones at 2 for 1 s, which is 30.
    // Two frames of slack allow for the changeover.
    for (size_t i = 0; i < 5; ++i) {
        const bool atTop = i % 2 == 1;
        EXPECT_NEAR(rests[i].x, atTop ? 2.0f : 0.0f, 0.15f) << "rest " << i;
        EXPECT_NEAR(rests[i].frames, atTop ? 30 : 15, 2) << "rest " << i;
    }
    EXPECT_FALSE(enemy->currentAction->HasComplete);
    EXPECT_EQ(log_.Count("HidePhone Enemy1"), 0);
}

// Two odd step lists: a judge value that matches no test leaves the action current for good, and
// an empty list completes as soon as the wait is over. Loading from data refuses both, so they can
// only be built in code.
TEST_F(ActionsTest, AStepWithoutAnArrivalTestStallsAndNoStepsCompleteAfterTheWait) {
    auto stalled = Make<MoveActionBySpeed>(GameEventType::ShowPhone, GameEventType::HidePhone);
    stalled->moveActionProperties = {Step(ArriveAxis::X, static_cast<ArriveJudge>(7), 1.0f, {1.0f, 0.0f, 0.0f})};
    EnemyTarget* enemy = Running(stalled);
    Seconds(2.0);
    // The step does not move either, although it has a speed: without an arrival test there is no
    // motion.
    EXPECT_EQ(enemy->GetTransform()->Position().x, 0.0f);
    EXPECT_EQ(log_.Count("ShowPhone Enemy1"), 1);
    EXPECT_EQ(log_.Count("HidePhone Enemy1"), 0);

    auto empty = Make<MoveActionBySpeed>(GameEventType::ShowPhone, GameEventType::HidePhone);
    empty->waitTime = 0.5f;
    OrdinaryTarget* person = Person<OrdinaryTarget>("Person1");
    person->lineActions = {empty};
    Frames(1);
    person->IniteTarget();
    // 0.4 s is inside the 0.5 s wait and nothing may have been raised. At 0.6 s both events must
    // be there, because there is no step to spend time on.
    Seconds(0.4);
    EXPECT_EQ(log_.Count("ShowPhone Person1"), 0);
    Seconds(0.2);
    EXPECT_EQ(log_.Count("ShowPhone Person1"), 1);
    EXPECT_EQ(log_.Count("HidePhone Person1"), 1);
}

// The start event is raised as soon as the action becomes current, but the pose and the flash wait
// for the action's first update. The active time is counted from that update.
TEST_F(ActionsTest, FireStartsAfterItsWaitFlashesAndCompletesAfterItsActiveTime) {
    auto fire = Make<FireAction>(GameEventType::ShowPhone, GameEventType::HidePhone);
    fire->activeTime = 1.0f;
    EnemyTarget* enemy = Enemy("Enemy1");
    // The probe sits on a child of the model, so it also shows that the message travels down below
    // the enemy's own object.
    auto* gunProbe = engine::GameObject::Create("Gun", enemy->GetTransform()->Find("Model")->GetGameObject())
                         ->AddComponent<MessageProbe>();
    // Set beforehand so that the check at the end can show it being cleared along with Fire.
    AnimatorOf(enemy)->SetBool("Walk", true);
    enemy->lineActions = {fire};
    StartScripts();
    const double start = engine::Time::GameTime();
    EXPECT_EQ(log_.Count("ShowPhone Enemy1"), 1);  // raised when made current
    EXPECT_THAT(LogLines(), testing::Contains("=========Fire=========="));
    Frames(1);  // waitTime 0: starts on the first frame with time in it
    EXPECT_TRUE(Bool(enemy, "Fire"));
    EXPECT_THAT(gunProbe->messages, ElementsAre("ShowFireEffect"));
    Seconds(0.9);
    EXPECT_EQ(log_.Count("HidePhone Enemy1"), 0);
    Seconds(0.2);
    // One frame passes before firing starts and 1 s of active time follows, which gives 1 + 1/30
    // s.
    EXPECT_NEAR(log_.TimeOf("HidePhone Enemy1") - start, 1.0 + 1.0 / 30.0, 0.05);
    EXPECT_FALSE(Bool(enemy, "Fire"));
    EXPECT_FALSE(Bool(enemy, "Walk"));
    // The flash message goes out once per fire action, not once per frame.
    EXPECT_EQ(gunProbe->messages.size(), 1u);
}

// Fire should be set from 0.5 s to 0.7 s. The checks fall at 0.4 s, 0.6 s and 0.9 s.
TEST_F(ActionsTest, FireWithAWaitStartsOnceTheWaitIsOver) {
    auto fire = Make<FireAction>();
    fire->waitTime = 0.5f;
    fire->activeTime = 0.2f;
    EnemyTarget* enemy = Running(fire);
    Seconds(0.4);
    EXPECT_FALSE(Bool(enemy, "Fire"));
    Seconds(0.2);
    EXPECT_TRUE(Bool(enemy, "Fire"));
    Seconds(0.3);
    EXPECT_FALSE(Bool(enemy, "Fire"));
    // Completion moves the line on even when there is no next action, so the index ends one past
    // the only element.
    EXPECT_EQ(enemy->lineActionIndex, 1);
}

// Both actions hold their target until something replaces them, so a line does not go beyond
// either.
TEST_F(ActionsTest, ShakeAndSitPoseStayCurrentAndNeverComplete) {
    auto shake = Make<ShakeAction>();
    EnemyTarget* shaking = Running(shake);
    OrdinaryTarget* sitting = Person<OrdinaryTarget>("Person1");
    sitting->lineActions = {Make<SitPoseAction>()};
    Frames(1);
    sitting->IniteTarget();
    bool moved = false;
    for (int i = 0; i < 150; ++i) {
        Frames(1);
        // Collected over all 150 frames, because a swaying angle passes through zero and a single
        // sample could miss it.
        moved = moved || std::abs(shaking->GetTransform()->LocalEulerAngles().z) > 0.5f;
    }
    EXPECT_TRUE(moved);
    EXPECT_FALSE(shaking->currentAction->HasComplete);
    EXPECT_FALSE(sitting->currentAction->HasComplete);
    EXPECT_EQ(shaking->lineActionIndex, 0);
    EXPECT_TRUE(Bool(sitting, "SitPose"));

    shaking->SetCurrentAction(Make<SitPoseAction>());
    // Taken right after the replacement. An unchanged rotation 1 s later shows that the shake was
    // stopped and not merely hidden.
    const glm::quat held = shaking->GetTransform()->LocalRotation();
    Seconds(1.0);
    EXPECT_EQ(shaking->GetTransform()->LocalRotation(), held);
}

// The length comes from time alone. Were the 5 s waitTime counted as well, nothing would have
// completed at 1.05 s.
TEST_F(ActionsTest, CallFiresItsTriggerAndCompletesAfterItsTime) {
    auto call = Make<CallAction>(GameEventType::ShowPhone, GameEventType::HidePhone);
    call->time = 1.0f;
    call->waitTime = 5.0f;  // not used
    EnemyTarget* enemy = Running(call);
    EXPECT_TRUE(AnimatorOf(enemy)->IsTriggerSet("Call"));
    Seconds(0.95);
    EXPECT_EQ(log_.Count("HidePhone Enemy1"), 0);
    Seconds(0.1);
    EXPECT_EQ(log_.Count("HidePhone Enemy1"), 1);
}

TEST_F(ActionsTest, IdleSetsItsPoseLogsItsOwnerAndCompletesAfterItsTime) {
    auto idle = Make<IdleAction>(GameEventType::Null, GameEventType::HidePhone);
    idle->_time = 0.5f;
    EnemyTarget* enemy = Enemy("Enemy1");
    // These bools are switched on first, so the checks below show Idle clearing them and not just
    // finding them unset.
    for (const char* name : {"Fire", "Run", "Walk"}) {
        AnimatorOf(enemy)->SetBool(name, true);
    }
    enemy->lineActions = {idle};
    // Called for its side effect: it empties the log, so the line naming Enemy1 must come from the
    // action's start.
    LogLines();
    StartScripts();
    EXPECT_THAT(LogLines(), testing::Contains("Enemy1"));
    EXPECT_TRUE(Bool(enemy, "Idle"));
    EXPECT_FALSE(Bool(enemy, "Fire"));
    EXPECT_FALSE(Bool(enemy, "Run"));
    EXPECT_FALSE(Bool(enemy, "Walk"));
    Seconds(0.6);
    EXPECT_EQ(log_.Count("HidePhone Enemy1"), 1);
}

// Completing after actionTime does not bring the animator back. Only the EnableAnimator event for
// this enemy does, so a line may move on while the pose stays frozen.
TEST_F(ActionsTest, NullFreezesThePoseUntilTheAnimatorIsEnabledAgain) {
    auto freeze = Make<NullAction>(GameEventType::Null, GameEventType::HidePhone);
    freeze->actionTime = 0.3f;
    EnemyTarget* enemy = Running(freeze);
    EXPECT_FALSE(AnimatorOf(enemy)->Enabled());
    Seconds(0.4);
    EXPECT_EQ(log_.Count("HidePhone Enemy1"), 1);
    EXPECT_FALSE(AnimatorOf(enemy)->Enabled());
    EventCenter::Broadcast(GameEventType::EnableAnimator, enemy->GetTransform());
    EXPECT_TRUE(AnimatorOf(enemy)->Enabled());
}

// With one animator on the enemy itself and another on its model, the action must drive the first
// and leave the second alone.
TEST_F(ActionsTest, InjuredUsesTheOwnersOwnAnimatorAndMovesInAStraightLine) {
    auto stagger = Make<InjuredAction>(GameEventType::Null, GameEventType::HidePhone);
    stagger->_targetPos = {4.0f, 0.0f, 2.0f};
    stagger->_time = 1.0f;
    EnemyTarget* enemy = Enemy("Enemy1");
    auto* own = enemy->GetGameObject()->AddComponent<engine::Animator>();
    enemy->lineActions = {stagger};
    StartScripts();
    EXPECT_TRUE(own->GetBool("Injured"));
    EXPECT_FALSE(enemy->GetTransform()->Find("Model")->GetComponent<engine::Animator>()->GetBool("Injured"));
    Seconds(0.5);
    // Halfway through a linear move to (4, 0, 2) the enemy is at (2, 0, 1). The tolerances are
    // just over one frame of travel: 4 / 30 = 0.13 in x and 2 / 30 = 0.07 in z.
    EXPECT_NEAR(enemy->GetTransform()->Position().x, 2.0f, 0.15f);
    EXPECT_NEAR(enemy->GetTransform()->Position().z, 1.0f, 0.08f);
    Seconds(0.6);
    EXPECT_EQ(log_.Count("HidePhone Enemy1"), 1);
}

// Unlike MoveAction, the event and the pose come at once and the wait only delays the motion. It
// runs from 0.5 s to 1.5 s, and the position is checked at 0.45 s, 1.05 s and 1.55 s.
TEST_F(ActionsTest, RunSetsItsBoolAndRunsAfterItsDelay) {
    auto run = Make<RunAction>(GameEventType::ShowPhone, GameEventType::HidePhone);
    run->_targetPos = {0.0f, 0.0f, -6.0f};
    run->_time = 1.0f;
    run->waitTime = 0.5f;
    run->animationName = EnemyAnimationName::AfraidRun;
    EnemyTarget* enemy = Running(run);
    EXPECT_EQ(log_.Count("ShowPhone Enemy1"), 1);
    EXPECT_TRUE(Bool(enemy, "AfraidRun"));
    EXPECT_FALSE(Bool(enemy, "Run"));
    Seconds(0.45);
    EXPECT_EQ(enemy->GetTransform()->Position().z, 0.0f);
    Seconds(0.6);
    EXPECT_LT(enemy->GetTransform()->Position().z, 0.0f);
    Seconds(0.5);
    EXPECT_FLOAT_EQ(enemy->GetTransform()->Position().z, -6.0f);
    EXPECT_EQ(log_.Count("HidePhone Enemy1"), 1);
    EXPECT_TRUE(Bool(enemy, "AfraidRun"));
}

// The door is looked up as a child named "Door". The start event is held back until the wait is
// over, and the swing ends at 1 s.
TEST_F(ActionsTest, ACarDoorSwingsAfterItsWaitAndACarWithoutADoorDoesNotHang) {
    auto open = Make<CarDoorAction>(GameEventType::ShowPhone, GameEventType::HidePhone);
    open->_targetAngle = {0.0f, 70.0f, 0.0f};
    open->_time = 0.5f;
    open->waitTime = 0.5f;
    PropTarget* car = engine::GameObject::Create("Car")->AddComponent<PropTarget>();
    engine::GameObject* door = engine::GameObject::Create("Door", car->GetGameObject());
    car->lineActions = {open};
    StartScripts();
    LogLines();
    EXPECT_TRUE(log_.raised.empty());
    Seconds(0.45);
    EXPECT_TRUE(log_.raised.empty());
    Seconds(0.1);
    EXPECT_EQ(log_.Count("ShowPhone Car"), 1);
    EXPECT_THAT(LogLines(), testing::Contains("Door"));
    Seconds(0.6);
    EXPECT_NEAR(door->GetTransform()->EulerAngles().y, 70.0f, 1e-2f);
    EXPECT_EQ(log_.Count("HidePhone Car"), 1);

    // With no door to turn, both events must still be raised, or the van's line would stop at this
    // action for good.
    auto noDoor = Make<CarDoorAction>(GameEventType::ShowPhone, GameEventType::HidePhone);
    PropTarget* van = engine::GameObject::Create("Van")->AddComponent<PropTarget>();
    van->lineActions = {noDoor};
    Frames(1);
    van->IniteTarget();
    Seconds(1.0);
    EXPECT_EQ(log_.Count("ShowPhone Van"), 1);
    EXPECT_EQ(log_.Count("HidePhone Van"), 1);
}

// A target without an animator must pass through actions that normally set one. The line reaches
// its fourth action only if the three before it complete.
TEST_F(ActionsTest, AnActionWithoutAnAnimatorStillRunsAndCompletes) {
    PropTarget* box = engine::GameObject::Create("Crate")->AddComponent<PropTarget>();
    auto idle = Make<IdleAction>(GameEventType::Null, GameEventType::ShowPhone);
    idle->_time = 0.1f;
    auto fire = Make<FireAction>(GameEventType::Null, GameEventType::HidePhone);
    fire->activeTime = 0.1f;
    box->lineActions = {idle, Make<DeathAction>(), fire, Make<SitPoseAction>()};
    StartScripts();
    Seconds(1.0);
    EXPECT_EQ(box->CurrentActionName(), "SitPoseAction");
    // The death action was made without marker events, so just the idle and the fire leave
    // entries, in line order.
    EXPECT_THAT(log_.Texts(), ElementsAre("ShowPhone Crate", "HidePhone Crate"));
}

}  // namespace
}  // namespace targetstest
