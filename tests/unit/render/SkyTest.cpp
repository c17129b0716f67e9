// The sky and the scene's air as data: day or night from the mode and the sun, where the sun
// and moon stand, the hemispheric and night ambient, and how templates describe them.
#include <gmock/gmock.h>

#include <glm/geometric.hpp>

#include "engine/render/DirectionalLight.h"
#include "engine/render/RenderEnvironment.h"
#include "engine/render/Sky.h"
#include "engine/render/SkyPass.h"
#include "engine/resources/AssetError.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Prefab.h"
#include "engine/scene/Transform.h"
#include "support/EngineState.h"
#include "unit/render/RenderFixture.h"

namespace {

using engine::Color;
using engine::GameObject;
using engine::Sky;
using ::testing::HasSubstr;

// Adds a reset of engine state around each test, inside the screen and world handling of the base
// fixture, and gives templates a temporary assets folder.
class SkyTest : public rendertest::RenderFixture {
protected:
    void SetUp() override {
        // GoogleTest calls only the override, so the base version must be called by hand or the
        // screen size would not be set. TearDown runs the two steps in reverse.
        RenderFixture::SetUp();
        ResetEngineState();
    }
    void TearDown() override {
        ResetEngineState();
        RenderFixture::TearDown();
    }
    // Creates a light turned by the given angles. Tests pass the result to Resolve themselves, so
    // the same scene can be resolved with or without a sun.
    engine::DirectionalLight* Sun(const glm::vec3& euler) {
        GameObject* o = GameObject::Create("Sun");
        o->GetTransform()->SetEulerAngles(euler);
        return o->AddComponent<engine::DirectionalLight>();
    }
    rendertest::TempAssets assets_;
};

// The sky's mode is left at its default here. The light object still exists at the second Resolve,
// so the null argument alone decides that it is night.
TEST_F(SkyTest, AutoIsNightExactlyWhenNoSunShines) {
    Sky* sky = GameObject::Create("Sky")->AddComponent<Sky>();
    sky->SetHorizon(Color(0.8f, 0.9f, 1.0f, 1.0f));
    sky->SetNightHorizon(Color(0.1f, 0.1f, 0.3f, 1.0f));
    engine::DirectionalLight* sun = Sun({40, 30, 0});
    const Sky::Look day = sky->Resolve(sun);
    EXPECT_FALSE(day.night);
    EXPECT_FLOAT_EQ(day.horizon.r, 0.8f);
    EXPECT_EQ(day.stars, 0);
    const Sky::Look night = sky->Resolve(nullptr);
    EXPECT_TRUE(night.night);
    EXPECT_FLOAT_EQ(night.horizon.b, 0.3f);
    EXPECT_GT(night.stars, 0);
}

// Each forced mode is paired with the argument that would give the opposite result in automatic
// mode: night with a sun, day without one.
TEST_F(SkyTest, ForcedModesIgnoreTheSun) {
    Sky* sky = GameObject::Create("Sky")->AddComponent<Sky>();
    engine::DirectionalLight* sun = Sun({40, 30, 0});
    sky->SetMode(Sky::Mode::Night);
    EXPECT_TRUE(sky->Resolve(sun).night);
    sky->SetMode(Sky::Mode::Day);
    EXPECT_FALSE(sky->Resolve(nullptr).night);
}

TEST_F(SkyTest, TheSunStandsWhereItsLightComesFrom) {
    Sky* sky = GameObject::Create("Sky")->AddComponent<Sky>();
    engine::DirectionalLight* sun = Sun({30, 60, 0});
    const Sky::Look look = sky->Resolve(sun);
    // Both vectors have unit length, so a dot product of 1 means they point the same way: toLight
    // is the light's travel direction reversed.
    EXPECT_NEAR(glm::dot(look.toLight, -sun->Direction()), 1.0f, 1e-5f);
    EXPECT_GT(look.toLight.y, 0.0f);  // light travelling down comes from above
    // Without a sun light (a forced day) the fields place it.
    sky->SetMode(Sky::Mode::Day);
    // At 90 degrees the sun is straight overhead whatever its azimuth, so the check needs no
    // azimuth to be set.
    sky->SetSunElevation(90.0f);
    EXPECT_NEAR(sky->Resolve(nullptr).toLight.y, 1.0f, 1e-5f);
}

// The arguments are elevation, then azimuth, in degrees. Azimuth 0 is +z and turns toward +x; at
// elevation 90 the azimuth no longer matters, which is why an arbitrary 123 still gives straight
// up.
TEST_F(SkyTest, DirectionsFromElevationAndAzimuth) {
    EXPECT_NEAR(glm::distance(Sky::Direction(0, 0), glm::vec3(0, 0, 1)), 0.0f, 1e-5f);
    EXPECT_NEAR(glm::distance(Sky::Direction(0, 90), glm::vec3(1, 0, 0)), 0.0f, 1e-5f);
    EXPECT_NEAR(glm::distance(Sky::Direction(90, 123), glm::vec3(0, 1, 0)), 0.0f, 1e-5f);
    EXPECT_NEAR(glm::length(Sky::Direction(33, 201)), 1.0f, 1e-5f);
}

TEST_F(SkyTest, CurrentIsTheFirstEnabledSky) {
    // Relies on the fixture leaving no sky behind from an earlier test.
    EXPECT_EQ(Sky::Current(), nullptr);
    Sky* first = GameObject::Create("A")->AddComponent<Sky>();
    Sky* second = GameObject::Create("B")->AddComponent<Sky>();
    EXPECT_EQ(Sky::Current(), first);
    // The two skies are switched off in different ways, the first through its object and the
    // second through the component, and Current must skip both.
    first->GetGameObject()->SetActive(false);
    EXPECT_EQ(Sky::Current(), second);
    second->SetEnabled(false);
    EXPECT_EQ(Sky::Current(), nullptr);
}

TEST_F(SkyTest, StarFieldIsFixedAndAboveTheHorizon) {
    const auto a = engine::SkyPass::StarDirections(200);
    const auto b = engine::SkyPass::StarDirections(200);
    ASSERT_EQ(a.size(), 200u);
    // Exact equality, with no tolerance: the directions must be reproducible from one call to the
    // next, so the stars do not jump when they are rebuilt.
    EXPECT_EQ(a, b);
    for (const glm::vec3& d : a) {
        EXPECT_GT(d.y, 0.0f);
        EXPECT_NEAR(glm::length(d), 1.0f, 1e-4f);
    }
}

TEST_F(SkyTest, TemplateFieldsReachTheSky) {
    assets_.Write("World/Sky.json", R"({ "name": "Sky", "components": [ { "type": "Sky", "mode": "Night",
        "zenith": "#102030", "nightHorizon": "#203040", "moonElevation": 90, "stars": 5000, "fogFromSky": false } ] })");
    Sky* sky = engine::Prefab::Instantiate("World/Sky")->GetComponent<Sky>();
    ASSERT_NE(sky, nullptr);
    // Checked separately because Resolve(nullptr) would also give night in automatic mode and so
    // could not show that the field was read.
    EXPECT_EQ(sky->GetMode(), Sky::Mode::Night);
    EXPECT_FALSE(sky->FogFromSky());
    const Sky::Look look = sky->Resolve(nullptr);
    // At night the look takes its horizon from "nightHorizon", whose green byte 0x30 gives 48 /
    // 255, about 0.188. The zenith's green is 0x20, so mixing up the two fields would show.
    EXPECT_NEAR(look.horizon.g, 0x30 / 255.0f, 1e-5f);
    // At night toLight points to the moon, and an elevation of 90 puts it straight up.
    EXPECT_NEAR(look.toLight.y, 1.0f, 1e-5f);
    EXPECT_EQ(look.stars, 2000);  // clamped
}

// The message must name both the template and the field, so that an author can find the bad value.
TEST_F(SkyTest, UnknownModeFailsNamingTheField) {
    assets_.Write("World/Bad.json", R"({ "name": "Bad", "components": [ { "type": "Sky", "mode": "Dusk" } ] })");
    try {
        engine::Prefab::Instantiate("World/Bad");
        FAIL() << "expected an asset error";
    } catch (const engine::AssetError& e) {
        EXPECT_THAT(e.what(), HasSubstr("World/Bad"));
        EXPECT_THAT(e.what(), HasSubstr("mode"));
    }
}

// The steps build on one another, each setter replacing one fallback, so their order matters.
// Night falls back to the day's colours until a night ambient is set, and an unset ground colour
// is 0.55 of the sky colour, here 0.6 * 0.55 = 0.33 for red.
TEST_F(SkyTest, AmbientIsHemisphericWithNightColoursWhenSet) {
    engine::RenderEnvironment env;
    env.SetAmbient(Color(0.6f, 0.7f, 0.8f, 1.0f));
    EXPECT_NEAR(env.GroundLight(false).r, 0.6f * 0.55f, 1e-5f);  // derived bounce
    EXPECT_EQ(env.SkyLight(true), env.SkyLight(false));          // no night colours: the day's
    env.SetAmbientGround(Color(0.2f, 0.2f, 0.2f, 1.0f));
    EXPECT_FLOAT_EQ(env.GroundLight(false).g, 0.2f);
    // With no night ambient yet, the ground colour set for the day serves the night as well.
    EXPECT_FLOAT_EQ(env.GroundLight(true).g, 0.2f);
    env.SetNightAmbient(Color(0.1f, 0.1f, 0.3f, 1.0f));
    EXPECT_FLOAT_EQ(env.SkyLight(true).b, 0.3f);
    // Once a night ambient exists, the day's ground of 0.2 no longer applies at night; the value
    // is 0.3 * 0.55 = 0.165 until a night ground is set.
    EXPECT_NEAR(env.GroundLight(true).b, 0.3f * 0.55f, 1e-5f);  // bounce of the night sky
    env.SetNightAmbientGround(Color(0.05f, 0.05f, 0.05f, 1.0f));
    EXPECT_FLOAT_EQ(env.GroundLight(true).b, 0.05f);
    // The night setters must leave the day's sky light as it was.
    EXPECT_FLOAT_EQ(env.SkyLight(false).b, 0.8f);
}

}  // namespace
