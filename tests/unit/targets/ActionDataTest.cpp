// Actions authored as data: action files and descriptions in place, the fields each type
// reads, the errors that name the file and the field, and the copies each target drives
// (one per authored action and target).
#include <gmock/gmock.h>

#include "engine/resources/AssetError.h"
#include "engine/scene/Prefab.h"
#include "game/shoot/targets/actions/MoveAction.h"
#include "game/shoot/targets/actions/MoveActionBySpeed.h"
#include "game/shoot/targets/actions/RunAction.h"
#include "game/shoot/targets/actions/TargetActionAsset.h"
#include "game/shoot/targets/effects/ShowEventEffect.h"
#include "tests/unit/engine/TempAssets.h"
#include "tests/unit/targets/TargetsFixture.h"

namespace targetstest {
namespace {

// With waitTime 0.5 and _time 2 this walk lasts 3 s: MoveAction waits once before its start event,
// again before moving, and then tweens, so 0.5 + 0.5 + 2. The copy test below relies on that sum.
constexpr const char* kWalk = R"({"type": "MoveAction", "startEvent": "Null", "completeEvent": "KillEnemy",
    "waitTime": 0.5, "_targetPos": [1, 0, 4], "_time": 2, "ease": "InCubic"})";

// Two enemies: Enemy1 names the walk in its line, in an event entry and as its shock action;
// Enemy2 names it in its line.
constexpr const char* kStage = R"({
  "name": "TestStage",
  "children": [
    { "name": "Enemy1",
      "components": [ { "type": "EnemyTarget",
        "lineActions": ["StageConfig/Actions/Test/Walk", { "type": "IdleAction", "_time": 1 }],
        "eventStructs": [ { "eventType": "ShowSmoke", "action": "StageConfig/Actions/Test/Walk" } ],
        "shockActions": "StageConfig/Actions/Test/Walk",
        "deathAction": { "type": "DeathAction", "completeEvent": "KillEnemy" },
        "needStep": 1, "FireEffect": false, "bodyCollider": "Enemy1/Body", "headCollider": "Enemy1/Head" } ],
      "children": [
        { "name": "Head", "components": [ { "type": "SphereCollider", "radius": 0.12 } ] },
        { "name": "Body", "components": [ { "type": "BoxCollider" } ] } ] },
    { "name": "Enemy2",
      "components": [ { "type": "EnemyTarget", "lineActions": ["StageConfig/Actions/Test/Walk"] } ] }
  ]
})";

// Loads go through the real asset loader, but against files each test writes for itself, so a test
// states its whole input in its own body.
class ActionDataTest : public TargetsFixture {
protected:
    // The base fixture is set up first and the resource root is moved afterwards. Paths such as
    // StageConfig/Actions/Test/Walk then resolve inside the temporary folder.
    void SetUp() override {
        TargetsFixture::SetUp();
        engine::Resources::SetRoot(assets_.Root());
    }

    // googletest builds a new fixture object for each test, so this object and what is written
    // through it are not shared between tests.
    enginetest::TempAssets assets_;
};

// The first half checks a type with plain fields, the second a type whose steps are a list of
// objects with enums given by name and by number.
TEST_F(ActionDataTest, AnActionFileReadsTheCommonAndTheTypesFields) {
    assets_.Write("StageConfig/Actions/Test/Walk.json", kWalk);
    const auto asset = engine::DataAssets::Load<TargetActionAsset>("StageConfig/Actions/Test/Walk");
    // The asset holds its action as a base pointer, and the "type" string picks the concrete
    // class. The cast proves which class was built. The raw pointer stays valid because asset
    // lives to the end of the test.
    const auto* walk = dynamic_cast<const MoveAction*>(asset->action.get());
    ASSERT_NE(walk, nullptr);
    EXPECT_EQ(walk->startEvent, GameEventType::Null);
    EXPECT_EQ(walk->completeEvent, GameEventType::KillEnemy);
    EXPECT_FLOAT_EQ(walk->waitTime, 0.5f);
    EXPECT_EQ(walk->_targetPos, glm::vec3(1.0f, 0.0f, 4.0f));
    EXPECT_FLOAT_EQ(walk->_time, 2.0f);
    EXPECT_EQ(walk->ease, engine::Ease::InCubic);

    // The second step leaves out animationName, moveSpeed, angle and stepWaitTime and gives its
    // axis as the number 0, which exercises the defaults and the numeric form of an enum.
    assets_.Write("StageConfig/Actions/Test/Patrol.json", R"({"type": "MoveActionBySpeed", "isLoop": true,
        "moveActionProperties": [ { "animationName": "Walk", "arriveAxis": "Z", "judge": "Greater",
          "arrivePoint": 12.5, "moveSpeed": [0, 0, 2], "angle": [0, 180, 0], "stepWaitTime": 1 },
          { "arriveAxis": 0, "judge": "Samller", "arrivePoint": -3 } ] })");
    // The asset returned by Load is a temporary here, so the cast must share ownership of the
    // action; a raw pointer would depend on something else keeping the asset alive.
    const auto patrol = std::dynamic_pointer_cast<MoveActionBySpeed>(
        engine::DataAssets::Load<TargetActionAsset>("StageConfig/Actions/Test/Patrol")->action);
    ASSERT_NE(patrol, nullptr);
    EXPECT_TRUE(patrol->isLoop);
    // This has to be an ASSERT, because the lines below index both elements.
    ASSERT_EQ(patrol->moveActionProperties.size(), 2u);
    const MoveActionProperty& first = patrol->moveActionProperties[0];
    EXPECT_EQ(first.animationName, EnemyAnimationName::Walk);
    EXPECT_EQ(first.arriveAxis, ArriveAxis::Z);
    EXPECT_EQ(first.judge, ArriveJudge::Greater);
    EXPECT_FLOAT_EQ(first.arrivePoint, 12.5f);
    EXPECT_EQ(first.moveSpeed, glm::vec3(0.0f, 0.0f, 2.0f));
    EXPECT_EQ(first.angle, glm::vec3(0.0f, 180.0f, 0.0f));
    EXPECT_FLOAT_EQ(first.stepWaitTime, 1.0f);
    // An omitted animationName reads as Null, and the number 0 for arriveAxis reads as X.
    EXPECT_EQ(patrol->moveActionProperties[1].animationName, EnemyAnimationName::Null);
    EXPECT_EQ(patrol->moveActionProperties[1].arriveAxis, ArriveAxis::X);
}

// One row of the table below: a malformed file and the place the error must point at.
struct BadAction {
    // Becomes the last part of the test's name, so it must be unique in the table and made of
    // letters, digits or underscores.
    const char* name;
    const char* json;
    // Path of the offending field inside the file, with list elements as [index]. It is empty when
    // the file's top level is itself the wrong kind, as with the array in NotAnObject.
    const char* field;
};

class BadActionTest : public ActionDataTest, public testing::WithParamInterface<BadAction> {};

// Runs once per table row. A load that succeeds reaches FAIL; an exception of another type is
// reported by googletest as a failure too.
TEST_P(BadActionTest, MalformedActionDataFailsNamingTheFileAndTheField) {
    assets_.Write("StageConfig/Actions/Test/Bad.json", GetParam().json);
    try {
        engine::DataAssets::Load<TargetActionAsset>("StageConfig/Actions/Test/Bad");
        FAIL() << "loaded";
    } catch (const engine::AssetError& error) {
        // The file is named relative to the resource root and with its extension, although Load
        // was given the path without one.
        EXPECT_EQ(error.File(), "StageConfig/Actions/Test/Bad.json");
        EXPECT_EQ(error.Field(), GetParam().field) << error.what();
    }
}

// The rows cover a missing or unknown type, bad events, misspelt fields, wrong kinds, bad enum
// names and numbers, and incomplete steps. A required field that is absent is reported under the
// path it would have had: a step without its point gives moveActionProperties[0].arrivePoint. The
// lambda turns each row's name into the test's name.
INSTANTIATE_TEST_SUITE_P(
    Cases, BadActionTest,
    testing::Values(
        BadAction{"UnknownType", R"({"type": "FlyAction"})", "type"},
        BadAction{"NoType", R"({"_time": 1})", "type"},
        BadAction{"NotAnObject", R"([1, 2])", ""},
        BadAction{"UnknownEvent", R"({"type": "IdleAction", "completeEvent": "KillEveryone"})", "completeEvent"},
        BadAction{"EventWithoutSceneObject", R"({"type": "IdleAction", "startEvent": "ShootGameOver"})", "startEvent"},
        BadAction{"EventNumberOutside", R"({"type": "IdleAction", "startEvent": 82})", "startEvent"},
        BadAction{"UnknownField", R"({"type": "IdleAction", "_tme": 1})", "_tme"},
        BadAction{"WrongKind", R"({"type": "IdleAction", "_time": "long"})", "_time"},
        BadAction{"BadEase", R"({"type": "MoveAction", "ease": "Bouncy"})", "ease"},
        BadAction{"BadAnimation", R"({"type": "RunAction", "animationName": "Dance"})", "animationName"},
        BadAction{"AnimationNumberOutside", R"({"type": "RunAction", "animationName": 10})", "animationName"},
        BadAction{"MissingSteps", R"({"type": "MoveActionBySpeed", "isLoop": true})", "moveActionProperties"},
        BadAction{"EmptySteps", R"({"type": "MoveActionBySpeed", "moveActionProperties": []})", "moveActionProperties"},
        BadAction{"BadJudge", R"({"type": "MoveActionBySpeed", "moveActionProperties": [
            {"arriveAxis": "X", "judge": 7, "arrivePoint": 1}]})", "moveActionProperties[0].judge"},
        BadAction{"BadAxis", R"({"type": "MoveActionBySpeed", "moveActionProperties": [
            {"arriveAxis": "W", "judge": "Greater", "arrivePoint": 1}]})", "moveActionProperties[0].arriveAxis"},
        BadAction{"StepWithoutPoint", R"({"type": "MoveActionBySpeed", "moveActionProperties": [
            {"arriveAxis": "X", "judge": "Greater"}]})", "moveActionProperties[0].arrivePoint"}),
    [](const testing::TestParamInfo<BadAction>& info) { return info.param.name; });

// Here the mistake sits in a template's component, either in a reference to an action file or in
// an action written in place, and the path has to lead from the template's root down to it.
TEST_F(ActionDataTest, BadActionReferencesInATemplateFailNamingTheTemplatesField) {
    // Each pair is a fragment of JSON fields and the path expected in the error. For an unknown
    // type in injuredAction the path goes one level deeper, to components[0].injuredAction.type.
    const std::vector<std::pair<std::string, std::string>> cases = {
        {R"("lineActions": ["StageConfig/Actions/Test/Missing"])", "components[0].lineActions[0]"},
        {R"("lineActions": [""])", "components[0].lineActions[0]"},
        {R"("lineActions": ["../outside"])", "components[0].lineActions[0]"},
        {R"("deathAction": 12)", "components[0].deathAction"},
        {R"("injuredAction": {"type": "Nope"})", "components[0].injuredAction.type"},
        {R"("eventStructs": [{"eventType": "OnFire", "action": null}])", "components[0].eventStructs[0].eventType"},
        {R"("eventStructs": [{"eventType": "KillEnemy", "actoin": null}])", "components[0].eventStructs[0].actoin"},
    };
    for (const auto& [fields, where] : cases) {
        // The fragment is spliced in after the component's type. The same file is overwritten on
        // every pass, so a row tests its own text only if the failed load before it left nothing
        // cached under this path.
        assets_.Write("StageConfig/Objects/Bad.json",
                      R"({"components": [{"type": "EnemyTarget", )" + fields + "}]}");
        try {
            engine::Prefab::Instantiate("StageConfig/Objects/Bad");
            // ADD_FAILURE lets the loop go on to the remaining rows, where FAIL would leave the
            // test at the first one.
            ADD_FAILURE() << fields << " loaded";
        } catch (const engine::AssetError& error) {
            // Even when the action file is what is missing, the error names the template that
            // refers to it.
            EXPECT_EQ(error.File(), "StageConfig/Objects/Bad.json") << fields;
            EXPECT_EQ(error.Field(), where) << fields << ": " << error.what();
        }
    }
    // A failed instantiation must not leave a half-built object in the scene; this covers all the
    // rows at once.
    EXPECT_TRUE(engine::World::Get().SceneRoots().empty());
}

// Guards the sharing rule: fields of one target that name the same action file get one copy
// between them, while different targets get different copies and the loaded asset stays untouched.
TEST_F(ActionDataTest, EachTargetDrivesItsOwnCopyAndOneTargetsFieldsShareTheirs) {
    assets_.Write("StageConfig/Actions/Test/Walk.json", kWalk);
    assets_.Write("StageConfig/Objects/TestStage.json", kStage);
    engine::GameObject* stage = engine::Prefab::Instantiate("StageConfig/Objects/TestStage");
    auto* first = stage->FindChildPath("Enemy1")->GetComponent<EnemyTarget>();
    auto* second = stage->FindChildPath("Enemy2")->GetComponent<EnemyTarget>();
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(first->needStep, 1);
    EXPECT_FALSE(first->FireEffect);
    // The template gives colliders as object paths starting below the stage root, and they must
    // resolve to the components on those very children.
    EXPECT_EQ(first->bodyCollider.Get(), stage->FindChildPath("Enemy1/Body")->GetComponent<engine::Collider>());
    EXPECT_EQ(first->headCollider.Get(), stage->FindChildPath("Enemy1/Head")->GetComponent<engine::Collider>());
    // Kept to the end as the reference the copies are compared with, and to show that running them
    // leaves it unchanged.
    const auto authored = engine::DataAssets::Load<TargetActionAsset>("StageConfig/Actions/Test/Walk")->action;

    StartScripts();
    const std::shared_ptr<TargetAction> mine = first->lineActions[0];
    EXPECT_NE(mine, authored);
    // The event entry and the shock action must be the very object in the line, not an equal one;
    // the inLineAction check further down depends on this identity.
    EXPECT_EQ(first->eventStructs[0].action, mine);
    EXPECT_EQ(first->shockActions, mine);
    EXPECT_NE(second->lineActions[0], mine);
    EXPECT_NE(second->lineActions[0], authored);
    EXPECT_EQ(first->currentAction, mine);
    EXPECT_EQ(second->CurrentActionName(), "MoveAction");
    EXPECT_EQ(std::dynamic_pointer_cast<MoveAction>(mine)->ease, engine::Ease::InCubic);

    // Made current by its event, the shared copy still counts as a line element.
    EventCenter::Broadcast(GameEventType::ShowSmoke, first->GetTransform());
    EXPECT_TRUE(first->inLineAction);

    // Created after the broadcast, so it counts only kills raised from here on.
    EventLog kills({GameEventType::KillEnemy});
    // The walk takes 3 s and the idle after it 1 s, so at 3.5 s Enemy1 has arrived and is still
    // idling. Enemy2 has walked for the same time.
    Seconds(3.5);
    // The walk was made current twice, by the line and by the event, yet it may report its
    // completion only once.
    EXPECT_EQ(kills.Count("KillEnemy Enemy1"), 1);
    EXPECT_EQ(kills.Count("KillEnemy Enemy2"), 1);
    EXPECT_EQ(first->GetTransform()->LocalPosition(), glm::vec3(1.0f, 0.0f, 4.0f));
    EXPECT_EQ(first->CurrentActionName(), "IdleAction");
    // The authored action never ran.
    EXPECT_FALSE(authored->HasComplete);
    EXPECT_FALSE(authored->transform);
}

// An effect's event is checked while the template loads, so an event it cannot use fails there
// with the field's path and not later in play.
TEST_F(ActionDataTest, EffectsReadTheirEventsByNameAndRefuseEventsWithoutASceneObject) {
    assets_.Write("Effects/Blood.json",
                  R"({"components": [{"type": "ShowEventEffect", "eventType": "EnemyOpenFire"}]})");
    engine::GameObject* blood = engine::Prefab::Instantiate("Effects/Blood");
    EXPECT_EQ(blood->GetComponent<ShowEventEffect>()->eventType, GameEventType::EnemyOpenFire);

    assets_.Write("Effects/Bad.json", R"({"components": [{"type": "ShowEventEffect", "eventType": "UpdateCoinTxt"}]})");
    try {
        engine::Prefab::Instantiate("Effects/Bad");
        FAIL() << "loaded";
    } catch (const engine::AssetError& error) {
        EXPECT_EQ(error.Field(), "components[0].eventType");
    }
    // An unknown propType is refused as well; only the kind of exception is checked.
    assets_.Write("Effects/BadProp.json", R"({"components": [{"type": "PropTarget", "propType": "Wall"}]})");
    EXPECT_THROW(engine::Prefab::Instantiate("Effects/BadProp"), engine::AssetError);
}

}  // namespace
}  // namespace targetstest
