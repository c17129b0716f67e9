// The sun's shadow map: what stands between the sun and a surface darkens it (by the
// environment's strength, leaving the ambient), see-through things cast nothing, and the
// environment can switch it off.
#include "engine/render/DirectionalLight.h"
#include "unit/render_gl/GlFixture.h"

namespace {

using engine::Color;
using engine::PrimitiveType;

class SunShadowTest : public rendergl::GlFixture {
protected:
    void SetUp() override {
        GlFixture::SetUp();
        if (IsSkipped()) {
            return;
        }
        // A lit white floor, the sun straight above.
        engine::GameObject* sun = engine::GameObject::Create("Sun");
        sun->GetTransform()->SetEulerAngles({90, 0, 0});
        sun->AddComponent<engine::DirectionalLight>()->SetColor(Color(1, 1, 1, 1));
        Shape(PrimitiveType::Box, {0, -0.05f, 0}, {40, 0.1f, 40}, Color(1, 1, 1, 1), "Standard");
        environment_->SetShadowStrength(1.0f);
    }
    // A thin slab 2 m above the floor; the camera set by each test sees the floor under it
    // from the side.
    engine::MeshRenderer* Block(const Color& color) {
        return Shape(PrimitiveType::Box, {0, 2, 1.5f}, {1.2f, 0.2f, 1.2f}, color, "Standard");
    }
    // Brightness of the floor point straight under the slab (seen past it from the camera)
    // and of one well away from it.
    double Under() { return At({0, 0, 1.5f}); }
    double Away() { return At({2.5f, 0, 1.5f}); }
    double At(const glm::vec3& world) {
        const glm::vec3 p = camera_->WorldToScreenPoint(world);
        return rendergl::Brightness(Pixel(static_cast<int>(p.x), kHeight - 1 - static_cast<int>(p.y)));
    }
};

TEST_F(SunShadowTest, WhatStandsInTheSunShadowsTheGroundBelow) {
    camera_->GetTransform()->SetPosition({0, 5, -4});
    camera_->GetTransform()->SetEulerAngles({50, 0, 0});
    Frame();
    EXPECT_GT(Under(), 245.0);
    Block(Color(1, 0, 0, 1));
    Frame();
    EXPECT_EQ(Scene().LastStats().shadowCasters, 2);
    EXPECT_LT(Under(), 10.0);
    EXPECT_GT(Away(), 245.0);
}

TEST_F(SunShadowTest, StrengthLeavesPartOfTheSunAndOffMeansNone) {
    camera_->GetTransform()->SetPosition({0, 5, -4});
    camera_->GetTransform()->SetEulerAngles({50, 0, 0});
    Block(Color(1, 0, 0, 1));
    environment_->SetShadowStrength(0.5f);
    Frame();
    EXPECT_NEAR(Under(), 128.0, 8.0);
    environment_->SetShadows(false);
    Frame();
    EXPECT_GT(Under(), 245.0);
    EXPECT_EQ(Scene().LastStats().shadowCasters, 0);
}

TEST_F(SunShadowTest, SeeThroughThingsAndNightCastNothing) {
    camera_->GetTransform()->SetPosition({0, 5, -4});
    camera_->GetTransform()->SetEulerAngles({50, 0, 0});
    engine::MeshRenderer* glass = Block(Color(1, 1, 1, 0.3f));
    Frame();
    EXPECT_EQ(Scene().LastStats().shadowCasters, 1);  // the floor only
    glass->GetMaterial()->SetColor(Color(1, 1, 1, 1));
    engine::GameObject::Find("Sun")->SetActive(false);
    Frame();
    EXPECT_EQ(Scene().LastStats().shadowCasters, 0);
}

}  // namespace
