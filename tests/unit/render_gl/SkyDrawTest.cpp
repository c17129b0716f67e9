// The sky as drawn behind the scene: the gradient from zenith to horizon to ground, the sun
// disc where the light comes from, the night with its stars, and surfaces in front of it.
#include "engine/render/DirectionalLight.h"
#include "engine/render/Sky.h"
#include "unit/render_gl/GlFixture.h"

namespace {

using engine::Color;
using engine::Sky;

class SkyDrawTest : public rendergl::GlFixture {
protected:
    void SetUp() override {
        GlFixture::SetUp();
        if (IsSkipped()) {
            return;
        }
        sky_ = engine::GameObject::Create("Sky")->AddComponent<Sky>();
        sky_->SetZenith(Color(0, 0, 1, 1));
        sky_->SetHorizon(Color(0, 1, 0, 1));
        sky_->SetGround(Color(1, 0, 0, 1));
        sky_->SetNightZenith(Color(0, 0, 0.1f, 1));
        sky_->SetNightHorizon(Color(0, 0.1f, 0, 1));
        sky_->SetNightGround(Color(0.1f, 0, 0, 1));
        sky_->SetSunGlow(0.0f);
        camera_->SetFieldOfView(90.0f);
    }
    Sky* sky_ = nullptr;
};

TEST_F(SkyDrawTest, GradientFromZenithToHorizonToGround) {
    sky_->SetMode(Sky::Mode::Day);
    camera_->GetTransform()->SetEulerAngles({0, 0, 0});
    Frame();
    const auto top = Pixel(kWidth / 2, 0);
    const auto middle = Centre();
    const auto bottom = Pixel(kWidth / 2, kHeight - 1);
    EXPECT_GT(top[2], top[1]);      // toward the zenith
    EXPECT_GT(middle[1], 230);      // the horizon
    EXPECT_LT(middle[2], 10);
    EXPECT_GT(bottom[0], 245);      // the ground colour below
    // Straight up is the zenith.
    camera_->GetTransform()->SetEulerAngles({-90, 0, 0});
    Frame();
    EXPECT_GT(Centre()[2], 245);
    EXPECT_LT(Centre()[1], 10);
}

TEST_F(SkyDrawTest, TheSunDiscIsWhereTheLightComesFrom) {
    engine::GameObject* sunObject = engine::GameObject::Create("Sun");
    sunObject->GetTransform()->SetEulerAngles({30, 90, 0});  // travelling east and down
    auto* sun = sunObject->AddComponent<engine::DirectionalLight>();
    sky_->SetSunColor(Color(1, 1, 1, 1));
    camera_->GetTransform()->SetEulerAngles({-30, 270, 0});  // looking west and up: at it
    Frame();
    EXPECT_GT(rendergl::Brightness(Centre()), 245.0);
    camera_->GetTransform()->SetEulerAngles({-30, 90, 0});  // the other way
    Frame();
    EXPECT_LT(rendergl::Brightness(Centre()), 200.0);
    (void)sun;
}

TEST_F(SkyDrawTest, NightIsDarkWithStarsAndFollowsTheSun) {
    engine::GameObject* sunObject = engine::GameObject::Create("Sun");
    sunObject->GetTransform()->SetEulerAngles({50, 0, 0});
    sunObject->AddComponent<engine::DirectionalLight>();
    sky_->SetMoonElevation(-30.0f);  // keep the moon out of the picture
    camera_->GetTransform()->SetEulerAngles({-60, 30, 0});
    // Stars are points much brighter than the sky a few pixels beside them.
    auto stars = [&] {
        const auto pixels = WindowPixels();
        auto at = [&](int x, int y) {
            const size_t i = (static_cast<size_t>(y) * kWidth + static_cast<size_t>(x)) * 4;
            return rendergl::Brightness({pixels[i], pixels[i + 1], pixels[i + 2], 255});
        };
        int points = 0;
        for (int y = 0; y < kHeight; ++y) {
            for (int x = 3; x < kWidth; ++x) {
                points += at(x, y) > at(x - 3, y) + 25.0 ? 1 : 0;
            }
        }
        return points;
    };
    Frame();
    EXPECT_EQ(stars(), 0);  // none by day
    const double day = rendergl::Brightness(Centre());
    sunObject->SetActive(false);  // night falls
    Frame();
    EXPECT_GT(stars(), 0);
    EXPECT_LT(rendergl::Brightness(Centre()), day);
    sky_->SetStars(0);
    Frame();
    EXPECT_EQ(stars(), 0);
}

TEST_F(SkyDrawTest, SurfacesHideTheSky) {
    sky_->SetMode(Sky::Mode::Day);
    Shape(engine::PrimitiveType::Quad, {0, 0, 5}, {1, 1, 1}, Color(1, 1, 1, 1));
    Frame();
    EXPECT_GT(rendergl::Brightness(Centre()), 250.0);
    EXPECT_GT(Pixel(2, kHeight / 2)[1], 200);  // the horizon beside it
}

}  // namespace
