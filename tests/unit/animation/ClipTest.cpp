// Keyframe clips: sampling at and between keys, looping and once clips, smoothness, and
// malformed files failing with the file and the field named.
#include "AnimationFixture.h"

#include "engine/animation/AnimationClip.h"

namespace animtest {
namespace {

using engine::AnimationClip;
using engine::JointPose;

AnimationClip Parse(const std::string& text) { return AnimationClip::FromJson(nlohmann::json::parse(text), "Clip.json"); }

JointPose At(const AnimationClip& clip, float time) {
    JointPose pose;
    clip.Sample(0, clip.LocalTime(time), pose);
    return pose;
}

// The angle about x of a pose made only of x rotations.
float Pitch(const JointPose& pose) {
    const glm::vec3 forward = pose.rotation * glm::vec3(0, 0, 1);
    return glm::degrees(std::atan2(-forward.y, forward.z));
}

class ClipTest : public AnimationFixture {};

TEST_F(ClipTest, KeysAreHitExactlyAndTheCurveRunsBetweenThem) {
    const auto clip = Parse(R"({ "length": 1, "loop": false,
        "joints": { "Arm": { "rotation": [[0, 0, 0, 0], [0.5, 40, 0, 0], [1, 10, 0, 0]],
                             "position": [[0, 0, 1, 0], [1, 0, 2, 0]] } } })");
    EXPECT_NEAR(Pitch(At(clip, 0.0f)), 0.0f, 1e-3f);
    EXPECT_NEAR(Pitch(At(clip, 0.5f)), 40.0f, 1e-3f);
    EXPECT_NEAR(Pitch(At(clip, 1.0f)), 10.0f, 1e-3f);
    const float quarter = Pitch(At(clip, 0.25f));
    EXPECT_GT(quarter, 0.0f);
    EXPECT_LT(quarter, 40.0f);
    // Once clips start and end at rest: halfway between two end keys is the midpoint.
    EXPECT_NEAR(At(clip, 0.5f).position.y, 1.5f, 1e-4f);
    EXPECT_NEAR(At(clip, 0.0f).position.y, 1.0f, 1e-5f);
}

TEST_F(ClipTest, OnceClipHoldsItsLastKeyAfterTheEnd) {
    const auto clip = Parse(R"({ "length": 2, "loop": false,
        "joints": { "Arm": { "rotation": [[0, 0, 0, 0], [2, 0, 90, 0]] } } })");
    EXPECT_FLOAT_EQ(clip.LocalTime(5.0f), 2.0f);
    EXPECT_LT(AngleBetween(At(clip, 5.0f).rotation, engine::Transform::EulerToQuat({0, 90, 0})), 0.01f);
    // Close to the end the curve settles onto the key (no overshoot past it).
    EXPECT_LT(AngleBetween(At(clip, 1.99f).rotation, engine::Transform::EulerToQuat({0, 90, 0})), 0.1f);
}

TEST_F(ClipTest, LoopingClipWrapsSmoothlyThroughItsEnd) {
    // The end key repeats the first, as authors write cycles.
    const auto clip = Parse(R"({ "length": 1,
        "joints": { "Leg": { "rotation": [[0, -20, 0, 0], [0.25, 0, 0, 0], [0.5, 20, 0, 0], [0.75, 0, 0, 0], [1, -20, 0, 0]] } } })");
    EXPECT_TRUE(clip.Loop());
    EXPECT_FLOAT_EQ(clip.LocalTime(1.25f), 0.25f);
    EXPECT_NEAR(Pitch(At(clip, 3.5f)), 20.0f, 1e-3f);
    // Continuous in value and in slope across the wrap and across a key.
    for (float t : {0.0f, 0.25f, 0.5f}) {
        const float h = 1e-3f;
        const float before = Pitch(At(clip, t - h + 1.0f));
        const float at = Pitch(At(clip, t + 1.0f));
        const float after = Pitch(At(clip, t + h + 1.0f));
        EXPECT_NEAR(before, at, 0.2f) << t;
        EXPECT_NEAR((at - before) / h, (after - at) / h, 5.0f) << t;  // degrees per second
    }
}

TEST_F(ClipTest, RotationsTakeTheShortWay) {
    // 170 to -170 degrees of yaw is 20 degrees through 180, not 340 through 0.
    const auto clip = Parse(R"({ "length": 1, "loop": false,
        "joints": { "Head": { "rotation": [[0, 0, 170, 0], [1, 0, -170, 0]] } } })");
    EXPECT_LT(AngleBetween(At(clip, 0.5f).rotation, engine::Transform::EulerToQuat({0, 180, 0})), 0.5f);
}

TEST_F(ClipTest, MalformedClipsNameTheFileAndTheField) {
    struct Case {
        const char* text;
        const char* field;
    };
    const Case cases[] = {
        {R"({ "joints": { "A": { "rotation": [[0, 0, 0, 0]] } } })", "length"},
        {R"({ "length": -1, "joints": { "A": { "rotation": [[0, 0, 0, 0]] } } })", "length"},
        {R"({ "length": 1, "joints": {} })", "joints"},
        {R"({ "length": 1, "joints": { "A": { "rotation": [[0, 0, 0]] } } })", "joints.A.rotation[0]"},
        {R"({ "length": 1, "joints": { "A": { "rotation": [[0, 0, "x", 0]] } } })", "joints.A.rotation[0]"},
        // Finite in the file but beyond what a float holds.
        {R"({ "length": 1, "joints": { "A": { "position": [[0, 0, 1e39, 0]] } } })", "joints.A.position[0]"},
        {R"({ "length": 1e39, "joints": { "A": { "rotation": [[0, 0, 0, 0]] } } })", "length"},
        {R"({ "length": 1, "joints": { "A": { "rotation": [[0, 0, 0, 0], [2, 0, 0, 0]] } } })", "joints.A.rotation[1]"},
        {R"({ "length": 1, "joints": { "A": { "position": [[0.5, 0, 0, 0], [0.2, 0, 0, 0]] } } })", "joints.A.position[1]"},
        {R"({ "length": 1, "joints": { "A": { "rotation": [] } } })", "joints.A.rotation"},
        {R"({ "length": 1, "joints": { "A": { "scale": [[0, 1, 1, 1]] } } })", "joints.A.scale"},
        {R"({ "length": 1, "joints": { "A": {} } })", "joints.A"},
        {R"({ "length": 1, "speed": 2, "joints": { "A": { "rotation": [[0, 0, 0, 0]] } } })", "speed"},
        {R"({ "length": 1, "loop": "yes", "joints": { "A": { "rotation": [[0, 0, 0, 0]] } } })", "loop"},
        // A looping clip's end key must close the cycle.
        {R"({ "length": 1, "joints": { "A": { "rotation": [[0, 0, 0, 0], [1, 30, 0, 0]] } } })", "joints.A.rotation[1]"},
    };
    for (const Case& c : cases) {
        const auto e = Failure([&] { Parse(c.text); });
        EXPECT_EQ(e.File(), "Clip.json") << c.text;
        EXPECT_EQ(e.Field(), c.field) << c.text;
    }
}

}  // namespace
}  // namespace animtest
