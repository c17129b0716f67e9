// Light as drawn: the sun on the faces turned to it, the hemispheric ambient, point lights
// with their range and their material switch, the limit of eight, and fog toward the sky.
#include "engine/render/DirectionalLight.h"
#include "engine/render/Material.h"
#include "engine/render/PointLight.h"
#include "engine/render/Sky.h"
#include "unit/render/RenderFixture.h"
#include "unit/render_gl/GlFixture.h"

namespace {

using engine::Color;
using engine::PrimitiveType;

class LightingTest : public rendergl::GlFixture {
protected:
    engine::MeshRenderer* Lit(PrimitiveType type, const glm::vec3& at, const glm::vec3& scale) {
        return Shape(type, at, scale, Color(1, 1, 1, 1), "Standard");
    }
    engine::PointLight* Bulb(const glm::vec3& at, float range, float intensity = 1.0f) {
        engine::GameObject* o = engine::GameObject::Create("Bulb");
        o->GetTransform()->SetPosition(at);
        auto* light = o->AddComponent<engine::PointLight>();
        light->SetColor(Color(1, 1, 1, 1));
        light->SetRange(range);
        light->SetIntensity(intensity);
        return light;
    }
    rendertest::TempAssets assets_;
};

TEST_F(LightingTest, TheSunLightsFacesTurnedToIt) {
    Lit(PrimitiveType::Quad, {0, 0, 2}, {4, 4, 1});  // faces the camera (−z)
    engine::GameObject* sun = engine::GameObject::Create("Sun");
    auto* light = sun->AddComponent<engine::DirectionalLight>();
    light->SetColor(Color(1, 1, 1, 1));
    Frame();  // travelling +z: straight onto the card's face
    EXPECT_GT(rendergl::Brightness(Centre()), 245.0);
    sun->GetTransform()->SetEulerAngles({0, 60, 0});  // at 60° off the face: half
    Frame();
    EXPECT_NEAR(rendergl::Brightness(Centre()), 128.0, 4.0);
    sun->GetTransform()->SetEulerAngles({0, 180, 0});  // from behind
    Frame();
    EXPECT_LT(rendergl::Brightness(Centre()), 3.0);
    sun->SetActive(false);
    Frame();
    EXPECT_LT(rendergl::Brightness(Centre()), 3.0);
}

TEST_F(LightingTest, AmbientComesFromTheSkyAboveAndTheGroundBelow) {
    environment_->SetAmbient(Color(1, 1, 1, 1));
    environment_->SetAmbientGround(Color(0.2f, 0.2f, 0.2f, 1));
    camera_->GetTransform()->SetPosition({0, 0, -3});
    // A box seen from the front and a little above: its top, its front wall.
    camera_->GetTransform()->SetPosition({0, 2.5f, -2.5f});
    camera_->GetTransform()->SetEulerAngles({45, 0, 0});
    Lit(PrimitiveType::Box, {0, 0, 0}, {1.5f, 1.5f, 1.5f});
    Frame();
    const double top = rendergl::Brightness(Pixel(kWidth / 2, kHeight / 2 - 14));
    const double front = rendergl::Brightness(Pixel(kWidth / 2, kHeight / 2 + 14));
    EXPECT_GT(top, 245.0);
    EXPECT_NEAR(front, 0.6 * 255.0, 5.0);  // halfway between sky and ground
    // By night the night colours take over (no sun shines here at all).
    environment_->SetNightAmbient(Color(0.1f, 0.1f, 0.1f, 1));
    Frame();
    EXPECT_NEAR(rendergl::Brightness(Pixel(kWidth / 2, kHeight / 2 - 14)), 0.1 * 255.0, 3.0);
}

TEST_F(LightingTest, APointLightMakesAPoolThatEndsAtItsRange) {
    camera_->GetTransform()->SetPosition({0, 6, 0});
    camera_->GetTransform()->SetEulerAngles({90, 0, 0});
    Lit(PrimitiveType::Box, {0, -0.05f, 0}, {20, 0.1f, 20});
    Bulb({0, 1, 0}, 3.0f, 1.5f);
    Frame();
    EXPECT_EQ(Scene().LastStats().pointLights, 1);
    const double under = rendergl::Brightness(Centre());
    // The floor is 6 m below: 1 m on it is about 23 pixels.
    const double near = rendergl::Brightness(Pixel(kWidth / 2, kHeight / 2 + 20));   // 1.3 m from the bulb
    const double far = rendergl::Brightness(Pixel(kWidth / 2, kHeight / 2 + 75));    // 3.4 m from it
    EXPECT_GT(under, 200.0);
    EXPECT_GT(under, near + 20.0);
    EXPECT_GT(near, 10.0);
    EXPECT_LT(far, 2.0);
}

TEST_F(LightingTest, LightsTiedToAMaterialShineOnlyWhileItGlows) {
    assets_.Write("Materials/Lamp.json", R"({ "emission": "#FFD08A" })");
    camera_->GetTransform()->SetPosition({0, 6, 0});
    camera_->GetTransform()->SetEulerAngles({90, 0, 0});
    Lit(PrimitiveType::Box, {0, -0.05f, 0}, {20, 0.1f, 20});
    Bulb({0, 1, 0}, 4.0f)->SetEmissionOf(engine::Material::Load("Materials/Lamp"));
    Frame();
    EXPECT_EQ(Scene().LastStats().pointLights, 0);
    EXPECT_LT(rendergl::Brightness(Centre()), 2.0);
    engine::Material::Load("Materials/Lamp")->EnableKeyword("_EMISSION");
    Frame();
    EXPECT_EQ(Scene().LastStats().pointLights, 1);
    EXPECT_GT(rendergl::Brightness(Centre()), 100.0);
}

TEST_F(LightingTest, AtMostEightLightsTheStrongestNearTheCamera) {
    camera_->GetTransform()->SetPosition({0, 6, 0});
    camera_->GetTransform()->SetEulerAngles({90, 0, 0});
    Lit(PrimitiveType::Box, {0, -0.05f, 0}, {20, 0.1f, 20});
    for (int i = 0; i < 9; ++i) {
        Bulb({-3.0f + 0.7f * i, 1, 1.5f}, 2.0f, 0.3f);  // faint, in a row above the centre
    }
    engine::PointLight* strong = Bulb({0, 1, -1.5f}, 2.0f, 2.0f);
    Frame();
    EXPECT_EQ(Scene().LastStats().pointLights, 8);
    // The strong one is among the eight: its pool is there, under it.
    EXPECT_GT(rendergl::Brightness(Pixel(kWidth / 2, kHeight / 2 + 34)), 200.0);
    strong->SetEnabled(false);
    Frame();
    EXPECT_LT(rendergl::Brightness(Pixel(kWidth / 2, kHeight / 2 + 34)), 5.0);
}

TEST_F(LightingTest, FogTakesTheSkysHorizonColour) {
    environment_->SetFog(true);
    environment_->SetFogStart(5.0f);
    environment_->SetFogEnd(20.0f);
    environment_->SetFogColor(Color(1, 0, 0, 1));
    Shape(PrimitiveType::Quad, {0, 0, 40}, {200, 200, 1}, Color(0, 0, 0, 1));
    Frame();
    EXPECT_GT(Centre()[0], 245);  // the environment's colour without a sky
    engine::Sky* sky = engine::GameObject::Create("Sky")->AddComponent<engine::Sky>();
    sky->SetMode(engine::Sky::Mode::Day);
    sky->SetHorizon(Color(0, 0.5f, 1, 1));
    sky->SetSunGlow(0.0f);
    Frame();
    EXPECT_LT(Centre()[0], 5);
    EXPECT_NEAR(Centre()[1], 128, 3);
    EXPECT_GT(Centre()[2], 245);
    // Halfway through the fog, halfway to the haze.
    Shape(PrimitiveType::Quad, {0, 0, 12.5f}, {200, 200, 1}, Color(0, 0, 0, 1));
    Frame();
    EXPECT_NEAR(Centre()[2], 128, 4);
}

}  // namespace
