// A camera that draws into a texture: its aspect and screen points are the texture's, the
// frame's main camera is never such a camera, and templates give it a texture by size.
#include <gmock/gmock.h>

#include "engine/render/Camera.h"
#include "engine/render/RenderList.h"
#include "engine/render/RenderTexture.h"
#include "engine/resources/AssetError.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Prefab.h"
#include "engine/scene/Transform.h"
#include "unit/render/RenderFixture.h"

namespace {

using engine::Camera;
using engine::GameObject;
using engine::RenderTexture;
using ::testing::HasSubstr;

// Checks cameras that draw into a RenderTexture: their aspect and pixel coordinates come from the
// texture, and RenderList gathers them apart from the main camera. Cameras are built through Make
// or from JSON templates written into assets_. The last test covers how Camera::Main chooses among
// several tagged cameras.
class CameraTargetTest : public rendertest::RenderFixture {
protected:
    Camera* Make(const char* name, const char* tag) {
        GameObject* o = GameObject::Create(name);
        o->SetTag(tag);
        return o->AddComponent<Camera>();
    }
    rendertest::TempAssets assets_;
};

TEST_F(CameraTargetTest, AspectAndScreenPointsFollowTheTexture) {
    Camera* scope = Make("Scope", "Untagged");
    // Without a texture the aspect is that of the 1080 by 1920 screen; with the 256 by 128 one
    // below it becomes 2.
    EXPECT_FLOAT_EQ(scope->Aspect(), 1080.0f / 1920.0f);
    scope->SetTargetTexture(std::make_shared<RenderTexture>(256, 128));
    EXPECT_FLOAT_EQ(scope->Aspect(), 2.0f);
    EXPECT_EQ(scope->PixelWidth(), 256);
    const glm::vec3 centre = scope->WorldToScreenPoint({0, 0, 10});
    EXPECT_NEAR(centre.x, 128.0f, 1e-3f);
    EXPECT_NEAR(centre.y, 64.0f, 1e-3f);
    // x = 256 is the texture's right edge, so the round trip also covers a point away from the
    // centre.
    const glm::vec3 back = scope->ScreenToWorldPoint({256, 128, 10});
    EXPECT_NEAR(scope->WorldToScreenPoint(back).x, 256.0f, 1e-2f);
}

TEST_F(CameraTargetTest, TextureCamerasAreGatheredApartFromTheMainOne) {
    // It is created first and tagged MainCamera, so only its texture can keep it from being chosen
    // as the main one.
    Camera* scope = Make("Scope", "MainCamera");
    scope->SetTargetTexture(std::make_shared<RenderTexture>(64, 64));
    Camera* main = Make("Eye", "MainCamera");
    const engine::RenderList list = engine::RenderList::Gather();
    EXPECT_EQ(list.camera, main);
    ASSERT_EQ(list.textureCameras.size(), 1u);
    EXPECT_EQ(list.textureCameras[0], scope);
}

TEST_F(CameraTargetTest, SizesAreClampedAndPixelsEmptyBeforeAPicture) {
    // Zero and negative sizes are raised to 1, and the 100000 below is cut to 4096.
    RenderTexture tiny(0, -5);
    EXPECT_EQ(tiny.Width(), 1);
    EXPECT_EQ(tiny.Height(), 1);
    RenderTexture huge(100000, 10);
    EXPECT_EQ(huge.Width(), 4096);
    EXPECT_FALSE(huge.HasPicture());
    EXPECT_TRUE(huge.ReadPixels().empty());
}

TEST_F(CameraTargetTest, TemplatesGiveATextureBySize) {
    assets_.Write("Cams/Scope.json", R"({ "name": "Scope", "components": [ { "type": "Camera", "targetTexture": [320, 240] } ] })");
    Camera* c = engine::Prefab::Instantiate("Cams/Scope")->GetComponent<Camera>();
    ASSERT_NE(c->TargetTexture(), nullptr);
    EXPECT_EQ(c->TargetTexture()->Width(), 320);
    EXPECT_EQ(c->TargetTexture()->Height(), 240);
    // A template with a zero side is refused, although the constructor would raise it to 1, and
    // the message has to name the field.
    assets_.Write("Cams/Bad.json", R"({ "name": "Bad", "components": [ { "type": "Camera", "targetTexture": [0, 240] } ] })");
    try {
        engine::Prefab::Instantiate("Cams/Bad");
        FAIL() << "expected an asset error";
    } catch (const engine::AssetError& e) {
        EXPECT_THAT(e.what(), HasSubstr("targetTexture"));
    }
}

TEST_F(CameraTargetTest, MainFindsTheTaggedCameraAmongSeveral) {
    EXPECT_EQ(Camera::Main(), nullptr);
    Make("Other", "Untagged");
    Camera* a = Make("A", "MainCamera");
    EXPECT_EQ(Camera::Main(), a);
    Camera* b = Make("B", "MainCamera");
    EXPECT_EQ(Camera::Main(), a);  // the first in hierarchy order
    // Disabling the first camera passes the role to the next tagged one. With that one's object
    // inactive too, the untagged Other is no fallback and the result is null.
    a->SetEnabled(false);
    EXPECT_EQ(Camera::Main(), b);
    b->GetGameObject()->SetActive(false);
    EXPECT_EQ(Camera::Main(), nullptr);
}

}  // namespace
