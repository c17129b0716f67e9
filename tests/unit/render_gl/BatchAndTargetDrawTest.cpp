// Static batches draw what their parts drew in fewer calls, and follow their shared material;
// a camera with a target texture draws into it before the frame.
#include "engine/render/Material.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/StaticBatch.h"
#include "unit/render/RenderFixture.h"
#include "unit/render_gl/GlFixture.h"

namespace {

using engine::Color;
using engine::PrimitiveType;

class BatchAndTargetDrawTest : public rendergl::GlFixture {
protected:
    rendertest::TempAssets assets_;
};

TEST_F(BatchAndTargetDrawTest, BatchDrawsTheSamePictureInOneCall) {
    assets_.Write("Materials/Glow.json", R"({ "shader": "Unlit", "color": "#202020", "emission": "#FF0000" })");
    engine::GameObject* street = engine::GameObject::Create("Street");
    for (int i = 0; i < 5; ++i) {
        engine::GameObject* o = engine::GameObject::Create("Block", street);
        o->GetTransform()->SetPosition({-1.0f + 0.5f * i, (i % 2) * 0.4f, 4.0f});
        o->GetTransform()->SetLocalScale({0.4f, 0.3f, 0.4f});
        auto* r = o->AddComponent<engine::MeshRenderer>();
        r->SetPrimitive(PrimitiveType::Box);
        r->SetSharedMaterial(engine::Material::Load("Materials/Glow"));
        r->SetStatic(true);
    }
    Frame();  // before the batch merges (it does at the end of its first frame)
    const auto before = WindowPixels();
    EXPECT_EQ(Scene().LastStats().drawCalls, 5);
    auto* batch = street->AddComponent<engine::StaticBatch>();
    batch->SetCellSize(0.0f);  // the blocks straddle a cell edge at x = 0
    batch->Build();
    Frame();
    EXPECT_EQ(Scene().LastStats().drawCalls, 1);
    EXPECT_EQ(WindowPixels(), before);
    engine::Material::Load("Materials/Glow")->EnableKeyword("_EMISSION");
    Frame();
    EXPECT_GT(Centre()[0], 240);  // the merged mesh glows with its shared material
}

TEST_F(BatchAndTargetDrawTest, ACameraDrawsIntoItsTextureBeforeTheFrame) {
    Shape(PrimitiveType::Quad, {0, 0, 3}, {10, 10, 1}, Color(0, 0, 1, 1));    // what the main camera sees
    Shape(PrimitiveType::Quad, {0, 0, -3}, {10, 10, 1}, Color(1, 0, 0, 1))     // behind it
        ->GetTransform()->SetEulerAngles({0, 180, 0});
    engine::GameObject* scope = engine::GameObject::Create("Scope");
    scope->GetTransform()->SetEulerAngles({0, 180, 0});
    auto* scopeCamera = scope->AddComponent<engine::Camera>();
    auto texture = std::make_shared<engine::RenderTexture>(32, 16);
    scopeCamera->SetTargetTexture(texture);
    Frame();
    ASSERT_TRUE(texture->HasPicture());
    const auto pixels = texture->ReadPixels();
    ASSERT_EQ(pixels.size(), 32u * 16u * 4u);
    const size_t centre = (8u * 32u + 16u) * 4u;
    EXPECT_GT(pixels[centre], 240);      // red, seen through the scope
    EXPECT_LT(pixels[centre + 2], 15);
    EXPECT_GT(Centre()[2], 240);         // the main view is still blue
    EXPECT_LT(Centre()[0], 15);
    EXPECT_NE(texture->ColorTexture(), 0u);
}

}  // namespace
