// Materials and the mesh components as templates describe them: inline and shared materials,
// the colour and emission shortcuts, keywords, and errors that name the file and field.
#include <gmock/gmock.h>

#include <functional>
#include <vector>

#include "engine/render/Material.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/resources/AssetError.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Prefab.h"
#include "unit/render/RenderFixture.h"

namespace {

using engine::Material;
using engine::MeshRenderer;
using ::testing::HasSubstr;

// Every test gets a fresh fixture object, so the temporary folder exists before SetUp runs and
// outlasts TearDown. The world is therefore cleared while the folder is still the resources root.
class MaterialTest : public rendertest::RenderFixture {
protected:
    // Construction and destruction both clear the material cache, so a path such as
    // "Materials/Paint" cannot bring back a material loaded by an earlier test.
    rendertest::TempAssets assets_;
};

TEST_F(MaterialTest, DefaultsAreWhiteWithoutGlow) {
    const Material m;
    EXPECT_EQ(m.ShaderName(), "Standard");
    EXPECT_EQ(m.GetColor(), engine::Color(1.0f));
    EXPECT_EQ(m.EmissionColor(), engine::Color(0.0f, 0.0f, 0.0f, 1.0f));
    EXPECT_FALSE(m.IsKeywordEnabled("_EMISSION"));
    // The second argument is the fallback returned for an input the material does not hold; a new
    // material has no "_Power", so 0.55 comes back.
    EXPECT_FLOAT_EQ(m.GetFloat("_Power", 0.55f), 0.55f);
}

// One file sets a value of every kind, and each is read back through its own getter. The load path
// leaves out the ".json" that the written file carries.
TEST_F(MaterialTest, FileDescribesShaderColoursKeywordsAndInputs) {
    assets_.Write("Materials/Window.json", R"({ "shader": "Unlit", "color": "#102030", "emission": "#FF8A1F",
        "keywords": ["_EMISSION"], "floats": { "_Power": 0.5 }, "vectors": { "_Center": [1, 2, 3, 4] } })");
    const auto m = Material::Load("Materials/Window");
    EXPECT_EQ(m->ShaderName(), "Unlit");
    // The blue byte of "#102030" is 0x30, or 48, so the channel is 48 / 255, about 0.188. The
    // bytes are only scaled, with no gamma conversion.
    EXPECT_NEAR(m->GetColor().b, 0x30 / 255.0f, 1e-6f);
    EXPECT_NEAR(m->EmissionColor().g, 0x8A / 255.0f, 1e-6f);
    EXPECT_TRUE(m->IsKeywordEnabled("_EMISSION"));
    EXPECT_FLOAT_EQ(m->GetFloat("_Power"), 0.5f);
    EXPECT_EQ(m->GetVector("_Center"), glm::vec4(1, 2, 3, 4));
}

// Both renderers must hold the same object, not equal copies, because game code switches a keyword
// once on the loaded material and expects every user to follow.
TEST_F(MaterialTest, LoadedMaterialsAreSharedSoAKeywordReachesEveryUser) {
    assets_.Write("Materials/Sign.json", R"({ "emission": "#00FFFF" })");
    assets_.Write("Props/Signs.json", R"({ "name": "Signs", "children": [
        { "name": "A", "components": [ { "type": "MeshRenderer", "mesh": "Box", "material": "Materials/Sign" } ] },
        { "name": "B", "components": [ { "type": "MeshRenderer", "mesh": "Box", "material": "Materials/Sign" } ] } ] })");
    engine::GameObject* signs = engine::Prefab::Instantiate("Props/Signs");
    auto* a = signs->FindChildPath("A")->GetComponent<MeshRenderer>();
    auto* b = signs->FindChildPath("B")->GetComponent<MeshRenderer>();
    ASSERT_EQ(a->SharedMaterial(), b->SharedMaterial());
    // This second Load has to return the cached object the renderers already hold. A newly read
    // material would take the keyword alone, and both checks below would fail.
    Material::Load("Materials/Sign")->EnableKeyword("_EMISSION");  // night falls
    EXPECT_TRUE(a->SharedMaterial()->IsKeywordEnabled("_EMISSION"));
    EXPECT_TRUE(b->SharedMaterial()->IsKeywordEnabled("_EMISSION"));
}

// Colour and emission given on the component override the named material for this renderer only.
// They are applied to a copy, since writing them into the cached material would repaint every
// other object that uses it.
TEST_F(MaterialTest, ColourShortcutCopiesTheMaterialInsteadOfChangingTheShared) {
    assets_.Write("Materials/Paint.json", R"({ "color": "#FFFFFF", "floats": { "_Gloss": 0.25 } })");
    assets_.Write("Props/Crate.json", R"({ "name": "Crate", "components": [
        { "type": "MeshRenderer", "mesh": "Box", "material": "Materials/Paint", "color": "#FF0000",
          "emission": "#202020" } ] })");
    auto* r = engine::Prefab::Instantiate("Props/Crate")->GetComponent<MeshRenderer>();
    const auto shared = Material::Load("Materials/Paint");
    EXPECT_NE(r->SharedMaterial(), shared);
    EXPECT_EQ(r->SharedMaterial()->GetColor(), engine::Color(1, 0, 0, 1));
    // Paint.json lists no keywords, so this one comes from the component's "emission" field:
    // giving an emission colour also switches the glow on.
    EXPECT_TRUE(r->SharedMaterial()->IsKeywordEnabled("_EMISSION"));
    EXPECT_FLOAT_EQ(r->SharedMaterial()->GetFloat("_Gloss"), 0.25f);  // the rest is kept
    EXPECT_EQ(shared->GetColor(), engine::Color(1.0f));
    EXPECT_FALSE(shared->IsKeywordEnabled("_EMISSION"));
}

// The first GetMaterial call replaces the shared material with a private copy, and later calls
// return that same copy. Copying again on each call would leave pointers such as own referring to
// a material that is no longer drawn.
TEST_F(MaterialTest, GetMaterialGivesTheRendererItsOwnCopyOnce) {
    auto shared = std::make_shared<Material>();
    engine::GameObject* object = engine::GameObject::Create("Thing");
    auto* r = object->AddComponent<MeshRenderer>();
    r->SetSharedMaterial(shared);
    Material* own = r->GetMaterial();
    own->SetColor({0, 1, 0, 1});
    EXPECT_EQ(r->GetMaterial(), own);
    EXPECT_EQ(shared->GetColor(), engine::Color(1.0f));
    // After the split, SharedMaterial returns the private copy too, so it shows the green set
    // through own while the original stays white.
    EXPECT_EQ(r->SharedMaterial()->GetColor(), engine::Color(0, 1, 0, 1));
}

// With a MeshFilter on the same object, its mesh is drawn and the renderer's "mesh" field gives
// way. The comparison works because primitives are shared: asking for Cylinder twice yields the
// same mesh.
TEST_F(MaterialTest, MeshFilterWinsOverTheRenderersOwnMesh) {
    assets_.Write("Props/Post.json", R"({ "name": "Post", "components": [
        { "type": "MeshFilter", "mesh": "Cylinder" }, { "type": "MeshRenderer", "mesh": "Sphere" } ] })");
    auto* r = engine::Prefab::Instantiate("Props/Post")->GetComponent<MeshRenderer>();
    EXPECT_EQ(r->DrawnMesh(), engine::Mesh::Primitive(engine::PrimitiveType::Cylinder));
}

// One broken template and the text its error must contain.
struct BadCase {
    // Becomes the last part of the test's name, so it must be unique and made of letters, digits
    // or underscores, as GoogleTest requires.
    const char* name;
    // The JSON text itself, not a path; the test writes it to Props/Bad.json.
    const char* file;
    // A piece of text looked for in the message. It is usually a field, dotted when nested as in
    // "material.glow", but for a missing material it is the path with its extension.
    const char* field;
};

// Adds parameters to the existing fixture through WithParamInterface, because MaterialTest already
// derives from a Test class and TestWithParam would bring in a second one.
class MaterialErrorTest : public MaterialTest, public ::testing::WithParamInterface<BadCase> {};

TEST_P(MaterialErrorTest, FailsNamingTheFileAndField) {
    // Only the BrokenFile case refers to this material. Its misspelt "colour" key must be refused,
    // and the error must come through the template that uses it.
    assets_.Write("Materials/Bad.json", R"({ "colour": "#FFFFFF" })");
    assets_.Write("Props/Bad.json", GetParam().file);
    try {
        engine::Prefab::Instantiate("Props/Bad");
        // Reached only if loading did not throw. An exception of another type is not caught below,
        // so GoogleTest reports it as a failure as well.
        FAIL() << "loaded";
    } catch (const engine::AssetError& e) {
        EXPECT_THAT(e.what(), HasSubstr(GetParam().field));
    }
}

// The Camera and DirectionalLight cases hold those components to the same error style. To cover
// another bad input, add a BadCase; the lambda at the end turns its name into the test name.
INSTANTIATE_TEST_SUITE_P(
    Cases, MaterialErrorTest,
    ::testing::Values(
        BadCase{"UnknownMesh", R"({ "components": [ { "type": "MeshRenderer", "mesh": "Cone" } ] })", "mesh"},
        BadCase{"BadColour", R"({ "components": [ { "type": "MeshRenderer", "color": "red" } ] })", "color"},
        BadCase{"InlineUnknownField",
                R"({ "components": [ { "type": "MeshRenderer", "material": { "glow": 1 } } ] })", "material.glow"},
        BadCase{"InlineBadKeywords",
                R"({ "components": [ { "type": "MeshRenderer", "material": { "keywords": "_EMISSION" } } ] })",
                "material.keywords"},
        BadCase{"MissingFile",
                R"({ "components": [ { "type": "MeshRenderer", "material": "Materials/Nowhere" } ] })",
                "Materials/Nowhere.json"},
        BadCase{"BrokenFile", R"({ "components": [ { "type": "MeshRenderer", "material": "Materials/Bad" } ] })",
                "colour"},
        BadCase{"BadClip", R"({ "components": [ { "type": "Camera", "clip": [10, 1] } ] })", "clip"},
        BadCase{"LightIntensity",
                R"({ "components": [ { "type": "DirectionalLight", "intensity": "bright" } ] })", "intensity"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace

namespace {

// Starts from a material with its own colour and tiling, checks that a clone matches, then changes
// one property at a time. Each change alone must break the match. A new property that affects
// drawing needs an entry here, or SameLook could ignore it unnoticed.
TEST(MaterialLookTest, SameLookComparesEverythingThatDraws) {
    Material a;
    a.SetColor({1, 0, 0, 1});
    a.SetTiling({2, 3});
    EXPECT_TRUE(a.SameLook(*a.Clone()));
    const auto changes = std::vector<std::function<void(Material&)>>{
        [](Material& m) { m.SetColor({1, 0, 0.01f, 1}); },
        [](Material& m) { m.SetShaderName("Unlit"); },
        [](Material& m) { m.EnableKeyword("_EMISSION"); },
        [](Material& m) { m.SetFloat("_Gloss", 0.5f); },
        [](Material& m) { m.SetRenderMode(Material::RenderMode::Cutout); },
        [](Material& m) { m.SetCutoff(0.3f); },
        [](Material& m) { m.SetTiling({2, 4}); },
        [](Material& m) { m.SetOffset({0.5f, 0}); },
        [](Material& m) { m.SetMainTexture(engine::Sprite::Load("Sprites/Any")); },
        [](Material& m) { m.SetEmissionTexture(engine::Sprite::Load("Sprites/Any")); },
    };
    for (size_t i = 0; i < changes.size(); ++i) {
        // A fresh clone each round keeps the changes from adding up; otherwise the first
        // difference would hide a later property that is not compared.
        auto b = a.Clone();
        changes[i](*b);
        EXPECT_FALSE(a.SameLook(*b)) << "change " << i;
    }
}

// The path identifies the loaded, shared object, so a clone, which may be changed freely, must not
// carry it. The last check shows that SameLook leaves the path out of its comparison.
TEST_F(MaterialTest, LoadedMaterialsKnowTheirPathAndClonesDoNot) {
    assets_.Write("Materials/Brick.json", R"({ "color": "#884422" })");
    const auto brick = Material::Load("Materials/Brick");
    EXPECT_EQ(brick->ResourcePath(), "Materials/Brick");
    EXPECT_EQ(brick->Clone()->ResourcePath(), "");
    EXPECT_TRUE(brick->SameLook(*brick->Clone()));
}

}  // namespace
