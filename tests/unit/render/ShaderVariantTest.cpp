// Render-mode variants of the mesh shaders: a name per mode, built from the base body with
// the mode's switch, and rebuilt when the base is registered again.
#include <gmock/gmock.h>

#include "engine/render/ShaderLibrary.h"

namespace {

using engine::Material;
using engine::ShaderLibrary;
using ::testing::HasSubstr;
using ::testing::StartsWith;

// Opaque keeps the plain name because it is the base body itself; the other modes add a suffix
// after "#", which Find uses to work out the variant.
TEST(ShaderVariantTest, NamesPerRenderMode) {
    EXPECT_EQ(ShaderLibrary::VariantName("Standard", Material::RenderMode::Opaque), "Standard");
    EXPECT_EQ(ShaderLibrary::VariantName("Standard", Material::RenderMode::Cutout), "Standard#cutout");
    EXPECT_EQ(ShaderLibrary::VariantName("Unlit", Material::RenderMode::Transparent), "Unlit#blend");
}

TEST(ShaderVariantTest, VariantsAreTheBaseBodyWithTheirSwitch) {
    const std::string* base = ShaderLibrary::Find(ShaderLibrary::Kind::Mesh, "Standard");
    const std::string* cutout = ShaderLibrary::Find(ShaderLibrary::Kind::Mesh, "Standard#cutout");
    const std::string* blend = ShaderLibrary::Find(ShaderLibrary::Kind::Mesh, "Standard#blend");
    ASSERT_NE(base, nullptr);
    ASSERT_NE(cutout, nullptr);
    ASSERT_NE(blend, nullptr);
    // The switch must be the very first text of the variant, ahead of the base body, which follows
    // unchanged.
    EXPECT_THAT(*cutout, StartsWith("#define ALPHA_TEST"));
    EXPECT_THAT(*blend, StartsWith("#define ALPHA_BLEND"));
    EXPECT_THAT(*cutout, HasSubstr(*base));
    // The full source puts the switch after the version line, where GLSL wants it.
    const std::string source = ShaderLibrary::FragmentSource(ShaderLibrary::Kind::Mesh, *cutout);
    EXPECT_THAT(source, StartsWith("#version 300 es"));
    // A preprocessor condition sees only the defines above it, so the switch must come before the
    // first such test. If the switch were lost, find would return npos, the largest value, and the
    // comparison would fail.
    EXPECT_LT(source.find("#define ALPHA_TEST"), source.find("#if defined(ALPHA_BLEND)"));
}

// A suffix alone is not enough: the base must exist, the kind must be Mesh, and the part before
// "#" must not be empty. Otherwise Find returns null.
TEST(ShaderVariantTest, UnknownBasesAndUiShadersHaveNoVariants) {
    EXPECT_EQ(ShaderLibrary::Find(ShaderLibrary::Kind::Mesh, "Nothing#cutout"), nullptr);
    EXPECT_EQ(ShaderLibrary::Find(ShaderLibrary::Kind::Ui, "UI/Default#cutout"), nullptr);
    EXPECT_EQ(ShaderLibrary::Find(ShaderLibrary::Kind::Mesh, "#cutout"), nullptr);
}

TEST(ShaderVariantTest, RegisteringABodyAgainRebuildsItsVariants) {
    // A name of its own keeps the replacement away from the Standard body that other tests read.
    ShaderLibrary::Register(ShaderLibrary::Kind::Mesh, "TestTint", "vec4 Shade() { return vec4(1.0); }");
    // This lookup makes sure the variant has been built from the first body. Without it, the last
    // check could pass even if old variants were kept after a new registration.
    ASSERT_NE(ShaderLibrary::Find(ShaderLibrary::Kind::Mesh, "TestTint#blend"), nullptr);
    ShaderLibrary::Register(ShaderLibrary::Kind::Mesh, "TestTint", "vec4 Shade() { return vec4(0.5); }");
    EXPECT_THAT(*ShaderLibrary::Find(ShaderLibrary::Kind::Mesh, "TestTint#blend"), HasSubstr("vec4(0.5)"));
}

}  // namespace
