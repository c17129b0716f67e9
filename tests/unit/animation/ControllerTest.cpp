// Controller files: what a good one holds, and malformed ones failing with the file and the
// field named (the clip's own file for a malformed clip).
#include "AnimationFixture.h"

#include "engine/animation/AnimatorController.h"

namespace animtest {
namespace {

using engine::AnimatorController;

// A small valid clip: a length and one joint with a single key. It leaves out loop, so it loops,
// and one key raises no question of the cycle closing.
constexpr const char* kClip = R"({ "length": 1, "joints": { "A": { "rotation": [[0, 0, 0, 0]] } } })";

// Each test writes its JSON into a temporary asset folder and loads it through DataAssets, so the
// path from file to controller is the one the engine uses.
class ControllerTest : public AnimationFixture {
protected:
    // The clips must be on disk before any controller loads, because loading a controller also
    // loads the clips its states name.
    void SetUp() override {
        AnimationFixture::SetUp();
        assets_.Write("Clips/Stand.json", kClip);
        assets_.Write("Clips/Wave.json", kClip);
    }
    // Loads a controller written from text as "Controller.json".
    std::shared_ptr<const AnimatorController> Load(const std::string& text) {
        assets_.Write("Controller.json", text);
        // Every text is written under the same name. Without clearing, a later load could be given
        // the controller read from an earlier text.
        engine::DataAssets::Clear();
        return engine::DataAssets::Load<AnimatorController>("Controller");
    }
    // GoogleTest makes a new fixture object for each test, so files written by one test are not
    // left for the next.
    TempAssets assets_;
};

TEST_F(ControllerTest, ReadsParametersStatesAndTransitions) {
    const auto c = Load(R"({
        "parameters": { "Wave": "bool", "Hello": "trigger" },
        "defaultState": "Stand",
        "states": [ { "name": "Wave", "clip": "Clips/Wave", "speed": 2 }, { "name": "Stand", "clip": "Clips/Stand", "hold": 5 } ],
        "transitions": [
            { "from": "Any", "to": "Wave", "conditions": { "Wave": true, "Hello": "set" }, "priority": 3, "fade": 0.5 },
            { "from": "Wave", "to": "Stand", "exitTime": 0.9 } ] })");
    // Stand is listed second, so its index is 1. This shows that the default is found by name and
    // is not simply the first state.
    EXPECT_EQ(c->DefaultState(), 1);
    ASSERT_EQ(c->Parameters().size(), 2u);
    // The index comes from FindParameter, so the test does not rely on the order in which the
    // parameters are stored.
    EXPECT_EQ(c->Parameters()[static_cast<size_t>(c->FindParameter("Hello"))].kind, AnimatorController::ParameterKind::Trigger);
    EXPECT_FLOAT_EQ(c->States()[0].speed, 2.0f);
    EXPECT_EQ(c->States()[1].hold, 5);
    ASSERT_NE(c->States()[0].clip, nullptr);
    ASSERT_EQ(c->Transitions().size(), 2u);
    const auto& any = c->Transitions()[0];
    // "Any" is kept as a special value in from, not as a state index, so code that indexes
    // States() with from has to check for it first.
    EXPECT_EQ(any.from, AnimatorController::kAnyState);
    EXPECT_EQ(any.to, 0);
    EXPECT_EQ(any.conditions.size(), 2u);
    EXPECT_EQ(any.priority, 3);
    EXPECT_FLOAT_EQ(any.fade, 0.5f);
    EXPECT_FLOAT_EQ(c->Transitions()[1].exitTime, 0.9f);
    // The second transition gives no fade, so this is the default of 0.25.
    EXPECT_FLOAT_EQ(c->Transitions()[1].fade, 0.25f);
}

TEST_F(ControllerTest, MalformedControllersNameTheField) {
    // This and the next fragment are valid, so a case built from them is wrong in one place only
    // and the field reported can be just one.
    const std::string states = R"("states": [ { "name": "Stand", "clip": "Clips/Stand" } ])";
    const std::string params = R"("parameters": { "Wave": "bool", "Hello": "trigger" })";
    struct Case {
        std::string text;
        // The path as the error gives it, with array indexes in brackets and object keys after
        // dots, such as transitions[0].conditions.Run.
        const char* field;
    };
    // Some rules are easy to miss. A bool condition takes true where a trigger takes "set", "Any"
    // may not name a state or have an exitTime, and a state may not lead to itself. A speed of
    // 1e39 is refused because a float ends near 3.4e38. Unknown keys such as "when" are errors
    // too.
    const Case cases[] = {
        {"{ " + params + R"(, "states": [] })", "states"},
        {"{ " + params + R"(, "states": [ { "name": "Stand" } ] })", "states[0].clip"},
        {"{ " + params + R"(, "states": [ { "name": "Stand", "clip": "Clips/Missing" } ] })", "states[0].clip"},
        {"{ " + params + R"(, "states": [ { "name": "Stand", "clip": "Clips/Stand" }, { "name": "Stand", "clip": "Clips/Wave" } ] })",
         "states[1].name"},
        {"{ " + params + R"(, "states": [ { "name": "Any", "clip": "Clips/Stand" } ] })", "states[0].name"},
        {"{ " + params + R"(, "states": [ { "name": "Stand", "clip": "Clips/Stand", "speed": -1 } ] })", "states[0].speed"},
        {"{ " + params + R"(, "states": [ { "name": "Stand", "clip": "Clips/Stand", "speed": 1e39 } ] })", "states[0].speed"},
        {"{ " + params + ", " + states + R"(, "defaultState": "Sit" })", "defaultState"},
        {R"({ "parameters": { "Wave": "float" }, )" + states + " }", "parameters.Wave"},
        {"{ " + params + ", " + states + R"(, "transitions": [ { "from": "Any", "to": "Sit" } ] })", "transitions[0].to"},
        {"{ " + params + ", " + states + R"(, "transitions": [ { "from": "Sit", "to": "Stand", "exitTime": 1 } ] })",
         "transitions[0].from"},
        {"{ " + params + ", " + states + R"(, "transitions": [ { "to": "Stand" } ] })", "transitions[0].from"},
        {"{ " + params + ", " + states +
             R"(, "transitions": [ { "from": "Any", "to": "Stand", "conditions": { "Run": true } } ] })",
         "transitions[0].conditions.Run"},
        {"{ " + params + ", " + states +
             R"(, "transitions": [ { "from": "Any", "to": "Stand", "conditions": { "Hello": true } } ] })",
         "transitions[0].conditions.Hello"},
        {"{ " + params + ", " + states +
             R"(, "transitions": [ { "from": "Any", "to": "Stand", "conditions": { "Wave": "set" } } ] })",
         "transitions[0].conditions.Wave"},
        {"{ " + params + ", " + states + R"(, "transitions": [ { "from": "Any", "to": "Stand", "exitTime": 1 } ] })",
         "transitions[0].exitTime"},
        {"{ " + params + ", " + states + R"(, "transitions": [ { "from": "Stand", "to": "Stand" } ] })", "transitions[0]"},
        {"{ " + params + ", " + states + R"(, "transitions": [ { "from": "Any", "to": "Stand", "fade": -0.1 } ] })",
         "transitions[0].fade"},
        {"{ " + params + ", " + states + R"(, "transitions": [ { "from": "Any", "to": "Stand", "when": {} } ] })",
         "transitions[0].when"},
    };
    for (const Case& c : cases) {
        const auto e = Failure([&] { Load(c.text); });
        EXPECT_EQ(e.File(), "Controller.json") << c.text;
        // The whole path is compared, so renaming a field or reordering the entries in a case
        // changes what is expected.
        EXPECT_EQ(e.Field(), c.field) << c.text;
    }
}

TEST_F(ControllerTest, AMalformedClipIsReportedInItsOwnFile) {
    assets_.Write("Clips/Broken.json", R"({ "length": 1, "joints": { "A": { "rotation": [[0, 0, 0]] } } })");
    const auto e = Failure([&] { Load(R"({ "states": [ { "name": "Stand", "clip": "Clips/Broken" } ] })"); });
    // The clip exists but is malformed, so the error points into the clip's file. A clip that is
    // missing is reported at states[0].clip of the controller instead.
    EXPECT_EQ(e.File(), "Clips/Broken.json");
    EXPECT_EQ(e.Field(), "joints.A.rotation[0]");
}

TEST_F(ControllerTest, ThePersonControllerLoads) {
    // The temporary folder does not hold the game's assets, so the real Animation folder is copied
    // in before the load.
    assets_.CopyFromAssets("Animation");
    const auto c = engine::DataAssets::Load<AnimatorController>("Animation/Person");
    for (const char* name : {"Injured", "Walk", "Idle", "SitPose", "Death", "Run", "AfraidRun", "Fire"}) {
        const int p = c->FindParameter(name);
        // A missing name gives a negative index, which would become a huge one in the cast below,
        // so the test stops here.
        ASSERT_GE(p, 0) << name;
        EXPECT_EQ(c->Parameters()[static_cast<size_t>(p)].kind, AnimatorController::ParameterKind::Bool) << name;
    }
    EXPECT_EQ(c->Parameters()[static_cast<size_t>(c->FindParameter("Call"))].kind, AnimatorController::ParameterKind::Trigger);
    for (const char* state : {"Idle", "Walk", "Run", "AfraidRun", "SitPose", "Call", "Fire", "Injured", "Death"}) {
        EXPECT_GE(c->FindState(state), 0) << state;
    }
    EXPECT_EQ(c->States()[static_cast<size_t>(c->DefaultState())].name, "Idle");
    // Death and Call must not loop: the animator tests rely on the body holding its last pose and
    // on a call coming to an end.
    EXPECT_FALSE(c->States()[static_cast<size_t>(c->FindState("Death"))].clip->Loop());
    EXPECT_FALSE(c->States()[static_cast<size_t>(c->FindState("Call"))].clip->Loop());
}

}  // namespace
}  // namespace animtest
