// Contact shadows: a soft dark disc on the ground under its object, all of them in one draw.
#include "engine/render/ContactShadow.h"
#include "unit/render_gl/GlFixture.h"

namespace {

using engine::Color;
using engine::PrimitiveType;

class ContactShadowTest : public rendergl::GlFixture {
protected:
    void SetUp() override {
        GlFixture::SetUp();
        if (IsSkipped()) {
            return;
        }
        // Looking straight down at a white floor 5 m below.
        camera_->GetTransform()->SetPosition({0, 5, 0});
        camera_->GetTransform()->SetEulerAngles({90, 0, 0});
        Shape(PrimitiveType::Box, {0, -0.05f, 0}, {40, 0.1f, 40}, Color(1, 1, 1, 1));
    }
    engine::ContactShadow* Caster(const glm::vec3& at, float ground) {
        engine::GameObject* o = engine::GameObject::Create("Caster");
        o->GetTransform()->SetPosition(at);
        auto* s = o->AddComponent<engine::ContactShadow>();
        s->SetSize({0.6f, 0.6f});
        s->SetStrength(0.8f);
        s->SetGroundHeight(ground);
        return s;
    }
};

TEST_F(ContactShadowTest, DarkensTheGroundUnderItsObjectOnly) {
    Caster({0, 0, 0}, 0.0f);
    Frame();
    EXPECT_LT(rendergl::Brightness(Centre()), 120.0);
    EXPECT_GT(rendergl::Brightness(Pixel(4, 4)), 240.0);
    EXPECT_EQ(Scene().LastStats().shadows, 1);
}

TEST_F(ContactShadowTest, ManyShadowsDrawInOneCall) {
    Caster({0, 0, 0}, 0.0f);
    Caster({1.5f, 0, 0}, 0.0f);
    Caster({-1.5f, 0, 1}, 0.0f);
    Frame();
    EXPECT_EQ(Scene().LastStats().shadows, 3);
    // The floor, one call for the shadows.
    EXPECT_EQ(Scene().LastStats().drawCalls, 2);
    EXPECT_LT(rendergl::Brightness(Centre()), 120.0);
}

TEST_F(ContactShadowTest, FadesAsTheObjectRisesAndGoesHigh) {
    engine::ContactShadow* s = Caster({0, 0, 0}, 0.0f);
    Frame();
    const double onGround = rendergl::Brightness(Centre());
    s->GetTransform()->SetPosition({0, 1.0f, 0});
    Frame();
    const double raised = rendergl::Brightness(Centre());
    s->GetTransform()->SetPosition({0, 3.0f, 0});
    Frame();
    EXPECT_LT(onGround, raised);
    EXPECT_EQ(Scene().LastStats().shadows, 0);
    EXPECT_GT(rendergl::Brightness(Centre()), 250.0);
}

TEST_F(ContactShadowTest, LiesAlongItsObjectsHeading) {
    // A long shadow turned a quarter: long across the screen, short up and down it.
    engine::ContactShadow* s = Caster({0, 0, 0}, 0.0f);
    s->SetSize({0.5f, 2.0f});
    s->GetTransform()->SetEulerAngles({0, 90, 0});
    Frame();
    const int dx = kWidth / 2 - 18;  // about 1.8 m to the side
    const int dy = 18;
    EXPECT_LT(rendergl::Brightness(Pixel(kWidth / 2 + dx / 2, kHeight / 2)), 200.0);
    EXPECT_GT(rendergl::Brightness(Pixel(kWidth / 2, kHeight / 2 + dy)), 240.0);
}

TEST_F(ContactShadowTest, DisabledShadowsAreNotDrawn) {
    engine::ContactShadow* s = Caster({0, 0, 0}, 0.0f);
    s->SetEnabled(false);
    Frame();
    EXPECT_EQ(Scene().LastStats().shadows, 0);
    EXPECT_GT(rendergl::Brightness(Centre()), 250.0);
}

}  // namespace
