// The particle pass drawing for real: particles show where they are, one draw call per
// system however many particles it has, hidden behind nearer geometry, and not at all once
// their object is inactive.
#include "GlWindowFixture.h"

#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Transform.h"

namespace particletest {
namespace {

using engine::ParticleSystem;

class ParticlePassTest : public GlWindowFixture {
protected:
    // A camera at the origin looking along +z at a black sky.
    static void MakeCamera() {
        engine::GameObject* eye = engine::GameObject::Create("Main Camera");
        eye->SetTag("MainCamera");
        auto* camera = eye->AddComponent<engine::Camera>();
        camera->SetFieldOfView(40.0f);
        camera->SetBackgroundColor({0.0f, 0.0f, 0.0f, 1.0f});
    }
    // A cloud of still red dots at a point.
    static ParticleSystem* MakeCloud(const glm::vec3& where, const std::string& name) {
        ParticleSystem* s = MakeSystem(
            [](ParticleSystem& p) {
                p.bursts = {{0.0f, 100}};
                p.startSpeed = {0.0f, 0.0f};
                p.shape = ParticleSystem::Shape::Sphere;
                p.radius = 0.15f;
                p.startSize = {0.3f, 0.3f};
                p.startLifetime = {100.0f, 100.0f};
                p.startColor = p.startColorB = {1.0f, 0.1f, 0.1f, 1.0f};
                p.blend = ParticleSystem::Blend::Alpha;
            },
            name);
        s->GetTransform()->SetPosition(where);
        s->Play();
        return s;
    }
};

TEST_F(ParticlePassTest, EachSystemIsOneDrawCallAndShowsWhereItIs) {
    MakeCamera();
    // Half a metre to either side at 6 m: about 55 pixels from the centre.
    MakeCloud({-0.5f, 0.0f, 6.0f}, "Left");
    MakeCloud({0.5f, 0.0f, 6.0f}, "Right");
    const auto picture = DrawFrames(2);
    EXPECT_EQ(GetRenderer().Particles().DrawCalls(), 2);
    EXPECT_EQ(GetRenderer().Particles().ParticlesDrawn(), 200);
    // Both clouds glow red on either side of the centre; the middle and the corner stay dark.
    const glm::vec3 left = PixelAt(picture, kWidth / 2 - 55, kHeight / 2);
    const glm::vec3 right = PixelAt(picture, kWidth / 2 + 55, kHeight / 2);
    EXPECT_GT(left.r, 0.5f);
    EXPECT_GT(right.r, 0.5f);
    EXPECT_LT(left.g, left.r * 0.5f);
    EXPECT_LT(PixelAt(picture, kWidth / 2, kHeight / 2).r, 0.05f);
    EXPECT_LT(PixelAt(picture, 5, 5).r, 0.05f);
}

TEST_F(ParticlePassTest, NearerGeometryHidesParticlesAndInactiveSystemsDrawNothing) {
    MakeCamera();
    ParticleSystem* behind = MakeCloud({0.0f, 0.0f, 8.0f}, "Behind");
    engine::GameObject* wall = engine::GameObject::Create("Wall");
    wall->GetTransform()->SetPosition({0.0f, 0.0f, 4.0f});
    wall->GetTransform()->SetLocalScale({1.0f, 1.0f, 0.1f});
    auto* box = wall->AddComponent<engine::MeshRenderer>();
    box->SetPrimitive(engine::PrimitiveType::Box);
    box->GetMaterial()->SetColor({0.0f, 0.0f, 1.0f, 1.0f});

    auto picture = DrawFrames(2);
    // The blue wall, nearer than the cloud, hides it.
    const glm::vec3 middle = PixelAt(picture, kWidth / 2, kHeight / 2);
    EXPECT_LT(middle.r, 0.05f);
    EXPECT_GT(middle.b, 0.1f);
    EXPECT_EQ(GetRenderer().Particles().DrawCalls(), 1);

    behind->GetGameObject()->SetActive(false);
    picture = DrawFrames(1);
    EXPECT_EQ(GetRenderer().Particles().DrawCalls(), 0);
}

}  // namespace
}  // namespace particletest
