// The animator on a person: which state a mix of bools selects, triggers, cross-fades, once
// clips, freezing (disabled, time scale 0), unknown parameters, and start-up.
#include "AnimationFixture.h"

#include "engine/time/Time.h"

namespace animtest {
namespace {

// One frame at 30 frames a second. The time scale test expects the same length from the fixture's
// Frames, so a change here has to keep the two in step.
constexpr float kStep = 1.0f / 30.0f;

// The tests step time in two ways. Advance and Play move one animator by a given time, while
// Frames, from the fixture, runs whole frames. The freezing tests use Frames because they switch
// the component off or change the global time scale.
class AnimatorTest : public AnimationFixture {
protected:
    // Steps an animator for a while, in frames of 1/30 s.
    static void Play(engine::Animator* a, float seconds) {
        // The small margin stops rounding in the summed t from adding a frame: 0.5 s gives 15
        // steps, since t is then about 0.5 and no longer below 0.4999. Zero seconds gives no step.
        for (float t = 0.0f; t < seconds - 1e-4f; t += kStep) {
            a->Advance(kStep);
        }
    }
};

// The rows show one group of equals, Walk, Run, SitPose and Fire, where the bool set last wins.
// Above it stand AfraidRun, then Injured, then Death, and these win whatever the order: Injured
// then AfraidRun still shows Injured.
TEST_F(AnimatorTest, BoolsLeftSetByEarlierActionsResolveByPriorityThenByTheLatest) {
    // Each row sets bools in order (name, value), as a line of actions would, and names the
    // state the person then shows.
    struct Row {
        // A list of pairs rather than a map, because the order counts and one name may come twice,
        // as when Walk goes on and later off.
        std::vector<std::pair<const char*, bool>> sets;
        const char* state;
    };
    const Row rows[] = {
        {{}, "Idle"},
        {{{"Walk", true}}, "Walk"},
        {{{"Walk", true}, {"Run", true}}, "Run"},
        {{{"Run", true}, {"Walk", true}}, "Walk"},
        {{{"Walk", true}, {"SitPose", true}}, "SitPose"},
        {{{"SitPose", true}, {"Walk", true}}, "Walk"},
        {{{"Run", true}, {"Fire", true}}, "Fire"},
        {{{"Fire", true}, {"Run", true}}, "Run"},
        // A state whose bool goes off falls back to idling when nothing else is on.
        {{{"Fire", true}, {"Walk", true}, {"Walk", false}, {"Fire", false}}, "Idle"},
        {{{"Run", true}, {"Run", false}}, "Idle"},
        {{{"Walk", true}, {"Run", true}, {"Run", false}}, "Walk"},
        // An idle action: Idle on, Fire, Run and Walk off; a sitting person stands up.
        {{{"SitPose", true}, {"Walk", true}, {"Idle", true}, {"Fire", false}, {"Run", false}, {"Walk", false}}, "Idle"},
        {{{"Idle", true}, {"SitPose", true}}, "SitPose"},
        {{{"Walk", true}, {"AfraidRun", true}}, "AfraidRun"},
        {{{"AfraidRun", true}, {"Walk", true}}, "AfraidRun"},
        {{{"AfraidRun", true}, {"Run", true}, {"Fire", true}}, "AfraidRun"},
        {{{"AfraidRun", true}, {"Injured", true}}, "Injured"},
        {{{"Injured", true}, {"AfraidRun", true}}, "Injured"},
        {{{"Injured", true}, {"Fire", true}}, "Injured"},
        {{{"Injured", true}, {"Death", true}}, "Death"},
        {{{"Death", true}, {"Walk", true}, {"AfraidRun", true}, {"Injured", true}, {"SitPose", true}}, "Death"},
    };
    for (const Row& row : rows) {
        engine::GameObject* person = Person();
        engine::Animator* a = AnimatorOf(person);
        // A step of no length enters the default state first, so the bools that follow act on a
        // running animator and not on its start-up, which picks its state without a fade.
        a->Advance(0.0f);
        std::string sets;
        for (const auto& [name, value] : row.sets) {
            a->SetBool(name, value);
            sets += std::string(name) + (value ? "+ " : "- ");
            // Stepping after each set lets the animator see the bools one at a time. Set together
            // before one step, they would not test a state being replaced by a later one.
            a->Advance(kStep);
        }
        // Fifteen more frames show that the choice settles and does not flip once the last bool
        // has been handled.
        Play(a, 0.5f);
        EXPECT_EQ(a->CurrentStateName(), row.state) << sets;
        // Each row gets a new person, so bools left on by one row cannot reach the next.
        engine::World::Get().DestroyNow(person);
    }
}

// There is no earlier pose to fade from on the first step, so the person is in SitPose at once.
// Other tests here use this to get a pure starting pose.
TEST_F(AnimatorTest, TheFirstStepTakesItsStateAtOnce) {
    engine::Animator* a = AnimatorOf(Person());
    a->SetBool("SitPose", true);
    a->Advance(kStep);
    EXPECT_EQ(a->CurrentStateName(), "SitPose");
    EXPECT_FALSE(a->IsInTransition());
}

TEST_F(AnimatorTest, ATriggerIsConsumedByTheTransitionThatUsesIt) {
    engine::Animator* a = AnimatorOf(Person());
    a->Advance(0.0f);
    a->SetTrigger("Call");
    EXPECT_TRUE(a->IsTriggerSet("Call"));
    a->Advance(kStep);
    EXPECT_EQ(a->CurrentStateName(), "Call");
    EXPECT_FALSE(a->IsTriggerSet("Call"));
    // It plays once: the call ends and the person goes back to idling.
    Play(a, 3.5f);
    // The trigger was cleared on entry, so the end of the clip leads to Idle and not into a second
    // call.
    EXPECT_EQ(a->CurrentStateName(), "Idle");
}

TEST_F(AnimatorTest, ACallFinishesBeforeThePreviousActivityResumes) {
    engine::Animator* a = AnimatorOf(Person());
    a->SetBool("Walk", true);
    a->Advance(0.0f);
    a->SetTrigger("Call");
    a->Advance(kStep);
    ASSERT_EQ(a->CurrentStateName(), "Call");
    // Together with the step above this is about 2.53 s into the call, before its end. The next
    // second passes the end, so the test depends on the clip's length lying between these two
    // times.
    Play(a, 2.5f);
    EXPECT_EQ(a->CurrentStateName(), "Call");  // Walk waits for the call
    Play(a, 1.0f);
    EXPECT_EQ(a->CurrentStateName(), "Walk");
}

TEST_F(AnimatorTest, AStrongerStateCutsACallShort) {
    engine::Animator* a = AnimatorOf(Person());
    a->Advance(0.0f);
    a->SetTrigger("Call");
    Play(a, 0.5f);
    ASSERT_EQ(a->CurrentStateName(), "Call");
    // The call is only half a second old here. Walk would have to wait for its end, but AfraidRun
    // takes over on the very next step.
    a->SetBool("AfraidRun", true);
    a->Advance(kStep);
    EXPECT_EQ(a->CurrentStateName(), "AfraidRun");
}

TEST_F(AnimatorTest, ATriggerNoStateTakesStaysRaised) {
    engine::Animator* a = AnimatorOf(Person());
    a->SetBool("Death", true);
    a->Advance(0.0f);
    a->SetTrigger("Call");
    // Thirty steps in Death neither use up the trigger nor let it expire; it stays raised until it
    // is reset by hand.
    Play(a, 1.0f);
    EXPECT_EQ(a->CurrentStateName(), "Death");
    EXPECT_TRUE(a->IsTriggerSet("Call"));
    a->ResetTrigger("Call");
    EXPECT_FALSE(a->IsTriggerSet("Call"));
}

TEST_F(AnimatorTest, ACrossFadeBlendsFromTheOldPoseToTheNewOne) {
    engine::GameObject* person = Person();
    engine::Animator* a = AnimatorOf(person);
    engine::Transform* arm = Joint(person, "UpperArmL");
    a->SetBool("AfraidRun", true);  // arms up
    // The first step has no fade, so the rotation read next is the pure AfraidRun pose and a sound
    // reference for the angles below.
    a->Advance(0.0f);
    const glm::quat up = arm->LocalRotation();
    a->SetBool("AfraidRun", false);
    // Both bools change before the next step, so the animator goes straight to Death without
    // passing through Idle.
    a->SetBool("Death", true);  // a fade of 0.12 s; the arms swing out and down
    a->Advance(kStep);
    ASSERT_EQ(a->CurrentStateName(), "Death");
    EXPECT_TRUE(a->IsInTransition());
    // The step that starts a fade does not count towards it. Progress is 0 here and, one step
    // later, (1/30) / 0.12, about 0.28.
    EXPECT_FLOAT_EQ(a->TransitionProgress(), 0.0f);
    EXPECT_LT(AngleBetween(arm->LocalRotation(), up), 3.0f);  // still the old pose, a frame on
    a->Advance(kStep);
    EXPECT_NEAR(a->TransitionProgress(), kStep / 0.12f, 1e-4f);
    const float partWay = AngleBetween(arm->LocalRotation(), up);
    EXPECT_GT(partWay, 1.0f);
    Play(a, 0.2f);
    EXPECT_FALSE(a->IsInTransition());
    EXPECT_FLOAT_EQ(a->TransitionProgress(), 1.0f);
    EXPECT_GT(AngleBetween(arm->LocalRotation(), up), partWay);
}

TEST_F(AnimatorTest, AnInterruptedCrossFadeGoesOnFromThePoseAsItStands) {
    engine::GameObject* person = Person();
    engine::Animator* a = AnimatorOf(person);
    engine::Transform* thigh = Joint(person, "UpperLegR");
    a->Advance(0.0f);
    a->SetBool("SitPose", true);  // 0.4 s fade
    // Six steps, of which the first only starts the fade, leave it about 0.17 s into its 0.4 s, so
    // the thigh is in a mixed pose.
    Play(a, 0.2f);
    ASSERT_TRUE(a->IsInTransition());
    // This pose belongs to neither clip. A new fade that started from the SitPose clip itself
    // would make the thigh jump.
    const glm::quat before = thigh->LocalRotation();
    a->SetBool("Death", true);
    a->Advance(kStep);
    EXPECT_EQ(a->CurrentStateName(), "Death");
    EXPECT_FLOAT_EQ(a->TransitionProgress(), 0.0f);
    // No jump: the new fade starts where the old one was.
    EXPECT_LT(AngleBetween(thigh->LocalRotation(), before), 0.5f);
}

TEST_F(AnimatorTest, AOnceClipEndsAndHoldsItsLastPose) {
    engine::GameObject* person = Person();
    engine::Animator* a = AnimatorOf(person);
    a->SetBool("Death", true);
    a->Advance(0.0f);
    // The clip must last longer than one second and end within two, or the checks around the next
    // Play fail.
    Play(a, 1.0f);
    EXPECT_LT(a->NormalizedTime(), 1.0f);
    Play(a, 1.0f);
    // Normalized time stops at 1 for a once clip, and stays there however long the state goes on.
    EXPECT_FLOAT_EQ(a->NormalizedTime(), 1.0f);
    engine::Transform* hips = Joint(person, "Hips");
    const glm::vec3 lying = hips->LocalPosition();
    const glm::quat turned = hips->LocalRotation();
    Play(a, 2.0f);
    EXPECT_EQ(a->CurrentStateName(), "Death");
    EXPECT_FLOAT_EQ(a->NormalizedTime(), 1.0f);
    EXPECT_EQ(hips->LocalPosition(), lying);
    EXPECT_LT(AngleBetween(hips->LocalRotation(), turned), 1e-3f);
    EXPECT_LT(lying.y, 0.2f);  // on the ground
}

TEST_F(AnimatorTest, DisablingFreezesThePoseAndEnablingResumesIt) {
    engine::GameObject* person = Person();
    engine::Animator* a = AnimatorOf(person);
    a->SetBool("Walk", true);
    Frames(10);
    engine::Transform* thigh = Joint(person, "UpperLegL");
    a->SetEnabled(false);
    const glm::quat frozen = thigh->LocalRotation();
    const float time = a->StateTime();
    a->SetBool("Run", true);  // kept for later
    Frames(15);
    // Exact equality is right here, since a disabled animator should not write to the joint at
    // all.
    EXPECT_EQ(thigh->LocalRotation(), frozen);
    EXPECT_FLOAT_EQ(a->StateTime(), time);
    EXPECT_EQ(a->CurrentStateName(), "Walk");
    a->SetEnabled(true);
    Frames(1);
    // The bool set while disabled was stored, so one frame after enabling is enough to act on it.
    EXPECT_EQ(a->CurrentStateName(), "Run");
    EXPECT_NE(thigh->LocalRotation(), frozen);
}

TEST_F(AnimatorTest, ATimeScaleOfZeroFreezesPeople) {
    engine::GameObject* person = Person();
    engine::Animator* a = AnimatorOf(person);
    a->SetBool("Run", true);
    Frames(5);
    engine::Transform* shin = Joint(person, "LowerLegL");
    const glm::quat before = shin->LocalRotation();
    const float time = a->StateTime();
    engine::Time::SetTimeScale(0.0f);
    Frames(10);
    EXPECT_EQ(shin->LocalRotation(), before);
    EXPECT_FLOAT_EQ(a->StateTime(), time);
    engine::Time::SetTimeScale(0.5f);
    Frames(2);
    // At half speed two frames add 2 * 0.5 / 30, about 0.033 s. The clock goes on from where it
    // stood and does not catch up the ten frozen frames.
    EXPECT_NEAR(a->StateTime(), time + 2.0f * 0.5f / 30.0f, 1e-4f);
}

TEST_F(AnimatorTest, UnknownParametersAreIgnoredWithOneLogLinePerName) {
    engine::Animator* a = AnimatorOf(Person("Bob"));
    a->SetBool("Dance", true);
    a->SetBool("Dance", false);
    a->SetTrigger("Dance");
    a->SetTrigger("Walk");  // a bool, not a trigger
    a->SetTrigger("Walk");
    a->SetBool("Call", true);  // a trigger, not a bool
    EXPECT_FALSE(a->GetBool("Dance"));
    EXPECT_FALSE(a->IsTriggerSet("Walk"));
    EXPECT_FALSE(a->GetBool("Call"));
    EXPECT_FALSE(a->HasParameter("Dance"));
    EXPECT_TRUE(a->HasParameter("Walk"));
    const auto lines = engine::Log::TakeCollected();
    // Seven calls give three lines: one for Dance, used three times, one for Walk as a trigger and
    // one for Call as a bool. They come in order of first use.
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0], "Animator on Bob has no parameter Dance");
    EXPECT_NE(lines[1].find("Walk"), std::string::npos);
    EXPECT_NE(lines[2].find("Call"), std::string::npos);
}

TEST_F(AnimatorTest, ValuesSetBeforeTheControllerAreKept) {
    engine::GameObject* o = engine::GameObject::Create("Early");
    o->AddComponent<PersonRig>();
    auto* a = o->AddComponent<engine::Animator>();
    a->SetBool("Walk", true);
    a->SetTrigger("Call");
    EXPECT_TRUE(a->HasParameter("Anything"));  // no controller yet: every name is taken
    a->SetController("Animation/Person");
    EXPECT_TRUE(a->GetBool("Walk"));
    EXPECT_TRUE(a->IsTriggerSet("Call"));
    a->Advance(0.0f);
    // Both kept values are there on the first step, and the trigger's state wins over Walk.
    EXPECT_EQ(a->CurrentStateName(), "Call");
}

TEST_F(AnimatorTest, PositionKeysFollowTheRigScale) {
    engine::GameObject* person = Person();
    engine::Animator* a = AnimatorOf(person);
    a->SetBool("SitPose", true);
    a->Advance(0.0f);
    const float seat = Joint(person, "Hips")->LocalPosition().y;
    a->SetRigScale(0.5f);
    // The new scale shows only after a step, because the joints are written when the animator
    // advances.
    a->Advance(kStep);
    EXPECT_NEAR(Joint(person, "Hips")->LocalPosition().y, seat * 0.5f, 1e-3f);
}

TEST_F(AnimatorTest, JointsAClipNamesButTheRigLacksAreLoggedOnce) {
    engine::GameObject* o = engine::GameObject::Create("Stump");
    // Hips is the only joint, so UpperLegL and others that the Walk clip moves cannot be found.
    engine::GameObject::Create("Hips", o);
    auto* a = o->AddComponent<engine::Animator>();
    a->SetController("Animation/Person");
    a->SetBool("Walk", true);
    a->Advance(0.0f);
    a->Advance(kStep);
    const auto lines = engine::Log::TakeCollected();
    // Other missing joints may log lines of their own, so the test counts this one line instead of
    // the whole log. Two steps were taken to show that it is not repeated.
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "Animator on Stump finds no joint UpperLegL"), 1);
    EXPECT_EQ(a->CurrentStateName(), "Walk");  // the joints it has still move
}

}  // namespace
}  // namespace animtest
