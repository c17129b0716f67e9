// Materials as drawn: the main texture tinted by the colour with tiling and offset (repeating),
// cut-out and translucent surfaces, and the emission texture and colour while "_EMISSION" is on.
#include <stb_image_write.h>

#include <vector>

#include "engine/render/Material.h"
#include "engine/resources/Sprite.h"
#include "unit/render/RenderFixture.h"
#include "unit/render_gl/GlFixture.h"

namespace {

using engine::Color;
using engine::Material;
using engine::PrimitiveType;

class MaterialDrawTest : public rendergl::GlFixture {
protected:
    // Writes a PNG of RGBA pixels (rows from the top) and returns its sprite.
    std::shared_ptr<engine::Sprite> Picture(const std::string& name, int w, int h, const std::vector<unsigned char>& rgba) {
        const auto file = assets_.Root() / "Sprites" / (name + ".png");
        std::filesystem::create_directories(file.parent_path());
        stbi_write_png(file.string().c_str(), w, h, 4, rgba.data(), w * 4);
        return engine::Sprite::Load("Sprites/" + name);
    }
    // A 1×1 quad facing the camera 2 m ahead: it spans pixels 14..82 across and the middle
    // of the screen up and down; ScreenX(u) is where texture column u lies.
    engine::MeshRenderer* Card(float z = 2.0f) {
        return Shape(PrimitiveType::Quad, {0, 0, z}, {1, 1, 1}, Color(1, 1, 1, 1));
    }
    static int ScreenX(float u) {
        const float halfWidth = 2.0f * 0.57735f * (static_cast<float>(kWidth) / kHeight);
        return static_cast<int>(kWidth / 2 + (u - 0.5f) / halfWidth * (kWidth / 2));
    }
    rendertest::TempAssets assets_;
};

const std::vector<unsigned char> kRedGreen = {255, 0, 0, 255, 0, 255, 0, 255};

TEST_F(MaterialDrawTest, MainTextureTintedByTheColour) {
    Material* m = Card()->GetMaterial();
    m->SetMainTexture(Picture("RedGreen1", 2, 1, kRedGreen));
    Frame();
    const auto left = Pixel(ScreenX(0.25f), kHeight / 2);
    const auto right = Pixel(ScreenX(0.75f), kHeight / 2);
    EXPECT_GT(left[0], 240);
    EXPECT_LT(left[1], 15);
    EXPECT_GT(right[1], 240);
    EXPECT_LT(right[0], 15);
    m->SetColor(Color(0.5f, 0.5f, 0.5f, 1.0f));
    Frame();
    EXPECT_NEAR(Pixel(ScreenX(0.25f), kHeight / 2)[0], 128, 3);
}

TEST_F(MaterialDrawTest, TilingRepeatsAndOffsetShifts) {
    Material* m = Card()->GetMaterial();
    m->SetMainTexture(Picture("RedGreen2", 2, 1, kRedGreen));
    m->SetTiling({2, 1});
    Frame();
    // Columns 0.125, 0.375, 0.625 and 0.875 of the card: red, green, red again, green.
    EXPECT_GT(Pixel(ScreenX(0.125f), kHeight / 2)[0], 200);
    EXPECT_GT(Pixel(ScreenX(0.375f), kHeight / 2)[1], 200);
    EXPECT_GT(Pixel(ScreenX(0.625f), kHeight / 2)[0], 200);  // repeated, not stretched
    EXPECT_GT(Pixel(ScreenX(0.875f), kHeight / 2)[1], 200);
    m->SetTiling({1, 1});
    m->SetOffset({0.5f, 0});
    Frame();
    EXPECT_GT(Pixel(ScreenX(0.25f), kHeight / 2)[1], 200);
    EXPECT_GT(Pixel(ScreenX(0.75f), kHeight / 2)[0], 200);
}

TEST_F(MaterialDrawTest, CutoutDropsTheClearPartsAndShowsWhatIsBehind) {
    Shape(PrimitiveType::Quad, {0, 0, 4}, {8, 8, 1}, Color(0, 0, 1, 1));
    Material* m = Card()->GetMaterial();
    m->SetMainTexture(Picture("HalfClear", 2, 1, {255, 0, 0, 255, 255, 0, 0, 0}));
    m->SetRenderMode(Material::RenderMode::Cutout);
    m->SetCutoff(0.5f);
    Frame();
    const auto solid = Pixel(ScreenX(0.25f), kHeight / 2);
    const auto clear = Pixel(ScreenX(0.75f), kHeight / 2);
    EXPECT_GT(solid[0], 240);
    EXPECT_LT(solid[2], 15);
    EXPECT_LT(clear[0], 15);
    EXPECT_GT(clear[2], 240);
}

TEST_F(MaterialDrawTest, TranslucentSurfacesBlendFarToNear) {
    // Added near first, so drawing in the order met would be wrong.
    Card(2.0f)->GetMaterial()->SetColor(Color(0, 1, 0, 0.5f));
    Shape(PrimitiveType::Quad, {0, 0, 3}, {8, 8, 1}, Color(1, 0, 0, 0.5f));
    Frame();
    const auto p = Centre();
    // Green over (red over black): half green, a quarter red.
    EXPECT_NEAR(p[1], 128, 4);
    EXPECT_NEAR(p[0], 64, 4);
    // A transparent render mode blends even at full alpha colour... of a texture with alpha.
    Material* m = Shape(PrimitiveType::Quad, {0, 0, 1.5f}, {8, 8, 1}, Color(1, 1, 1, 1))->GetMaterial();
    m->SetRenderMode(Material::RenderMode::Transparent);
    m->SetMainTexture(Picture("HalfWhite", 1, 1, {255, 255, 255, 128}));
    Frame();
    EXPECT_NEAR(Centre()[2], 128, 4);
}

TEST_F(MaterialDrawTest, EmissionGlowsWhileTheSharedKeywordIsOn) {
    assets_.Write("Materials/Window.json", R"({ "color": "#000000", "emission": "#FF8000" })");
    engine::MeshRenderer* card = Card();
    card->SetSharedMaterial(Material::Load("Materials/Window"));
    Frame();
    EXPECT_LT(rendergl::Brightness(Centre()), 5.0);
    Material::Load("Materials/Window")->EnableKeyword("_EMISSION");
    Frame();
    EXPECT_GT(Centre()[0], 240);
    EXPECT_NEAR(Centre()[1], 128, 3);
    // The emission texture decides where it glows.
    Material::Load("Materials/Window")->SetEmissionTexture(Picture("LitLeft", 2, 1, {255, 255, 255, 255, 0, 0, 0, 255}));
    Frame();
    EXPECT_GT(Pixel(ScreenX(0.25f), kHeight / 2)[0], 240);
    EXPECT_LT(Pixel(ScreenX(0.75f), kHeight / 2)[0], 10);
    Material::Load("Materials/Window")->DisableKeyword("_EMISSION");
    Frame();
    EXPECT_LT(rendergl::Brightness(Centre()), 5.0);
}

TEST_F(MaterialDrawTest, OrderedByMaterialWithoutChangingThePicture) {
    // Many renderers sharing two materials draw the same whatever order they were added in.
    auto a = std::make_shared<Material>("Unlit");
    a->SetColor(Color(1, 0, 0, 1));
    auto b = std::make_shared<Material>("Unlit");
    b->SetColor(Color(0, 0, 1, 1));
    for (int i = 0; i < 6; ++i) {
        engine::MeshRenderer* r = Shape(PrimitiveType::Box, {-0.6f + 0.25f * i, 0, 3.0f + i * 0.01f}, {0.2f, 0.2f, 0.2f},
                                        Color(1, 1, 1, 1));
        r->SetSharedMaterial(i % 2 == 0 ? a : b);
    }
    Frame();
    EXPECT_EQ(Scene().LastStats().drawCalls, 6);
    const int y = kHeight / 2;
    for (int i = 0; i < 6; ++i) {
        const float x = -0.6f + 0.25f * i;
        const int px = static_cast<int>(kWidth / 2 + x / (3.0f * 0.57735f * 0.6f) * (kWidth / 2));
        const auto p = Pixel(px, y);
        EXPECT_GT(i % 2 == 0 ? p[0] : p[2], 240) << i;
    }
}

}  // namespace
