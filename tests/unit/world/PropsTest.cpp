// Street furniture and props: lamps light up only with their glowing material, signals light
// the lamp of their state, sign boards show their word's row of the atlas and billboards their
// poster's quarter, terraces lay out their tables, trees differ from place to place, and the
// sniper's roof puts its parapet where the camera looks over it.
#include <set>

#include "WorldFixture.h"

#include "engine/render/Material.h"
#include "engine/render/PointLight.h"
#include "engine/scene/Transform.h"
#include "game/world/SignWords.h"

namespace worldtest {
namespace {

// Builds one piece at a time from JSON written in the test and reads back what was generated:
// meshes by part name, box colliders, and lights. Expected sizes are worked out from the numbers
// in that JSON, so the two have to be edited together. A null mesh means the piece has no such
// part, which several tests use to show that an option leaves it out. The street lamp test also
// switches a material that is loaded by path, and has to put it back as it found it.
class PropsTest : public WorldTest {};

TEST_F(PropsTest, AStreetLampShinesOnlyWhileItsGlassGlows) {
    engine::GameObject* lamp = Build(R"({"components": [{"type": "StreetLamp", "height": 6, "arm": 1.5}]})");
    const auto lights = lamp->GetComponentsInChildren<engine::PointLight>(true);
    ASSERT_EQ(lights.size(), 1u);
    const auto glow = engine::Material::Load("Materials/World/LampGlow");
    // The light must hold the very material that Load returns, since the test below switches that
    // one and expects the light to follow.
    EXPECT_EQ(lights[0]->EmissionOf(), glow);
    EXPECT_EQ(PartMesh(lamp, "Glow") != nullptr, true);
    // Under the head, out over the road, below the top of the pole.
    const glm::vec3 at = lights[0]->GetTransform()->LocalPosition();
    EXPECT_NEAR(at.z, 1.5f, 0.3f);
    EXPECT_LT(at.y, 6.0f);
    EXPECT_GT(at.y, 5.0f);
    // Remembered so that the keyword can be put back at the end; a later test loading the same
    // material could otherwise find it lit.
    const bool was = glow->IsKeywordEnabled("_EMISSION");
    glow->DisableKeyword("_EMISSION");
    EXPECT_FALSE(lights[0]->Shining());
    glow->EnableKeyword("_EMISSION");
    EXPECT_TRUE(lights[0]->Shining());
    if (!was) {
        glow->DisableKeyword("_EMISSION");
    }
    engine::GameObject* post = Build(R"({"components": [{"type": "StreetLamp", "style": "Post", "height": 3.5}]})");
    EXPECT_NEAR(post->GetComponentsInChildren<engine::PointLight>(true)[0]->GetTransform()->LocalPosition().x, 0.0f, 1e-4f);
    // A range of 0 leaves the light out altogether, so there is no component to find.
    engine::GameObject* dark = Build(R"({"components": [{"type": "StreetLamp", "range": 0}]})");
    EXPECT_TRUE(dark->GetComponentsInChildren<engine::PointLight>(true).empty());
}

TEST_F(PropsTest, ASignalLightsTheLampOfItsStateOnBothHeads) {
    for (const char* state : {"Red", "Amber", "Green"}) {
        SCOPED_TRACE(state);
        engine::GameObject* signal =
            Build(std::string(R"({"components": [{"type": "TrafficLight", "state": ")") + state + "\"}]}");
        // The part's name is the state with a prefix, so Red is looked up as LampRed.
        const engine::Mesh* lit = PartMesh(signal, std::string("Lamp") + state);
        ASSERT_NE(lit, nullptr);
        EXPECT_EQ(lit->Vertices().size(), 8u) << "one lamp on each of the two heads";
        // The two lamps that are not lit share one part: 2 lamps * 2 heads * 4 corners = 16.
        EXPECT_EQ(PartMesh(signal, "LampOff")->Vertices().size(), 16u);
        // Always lit, day and night: not one of the night-switched materials.
        const auto* material = signal->FindChildPath(std::string("Lamp") + state)->GetComponent<engine::MeshRenderer>()->SharedMaterial().get();
        // The keyword is on as the piece is built, with nothing in the test enabling it.
        EXPECT_TRUE(material->IsKeywordEnabled("_EMISSION"));
    }
}

TEST_F(PropsTest, SignBoardsShowTheRowOfTheirWord) {
    const auto& words = SignWords::All();
    ASSERT_EQ(words.size(), 16u);
    // The accented letter is spelled as its two UTF-8 bytes, so the word matched does not depend
    // on how the compiler reads the source file.
    for (const std::string word : {"BAKERY", "CAF\xC3\x89", "GARAGE"}) {
        SCOPED_TRACE(word);
        engine::GameObject* sign = Build(R"({"components": [{"type": "ShopSign", "style": "Cyan", "text": ")" + word + "\"}]}");
        const engine::Mesh* face = PartMesh(sign, "SignCyan");
        ASSERT_NE(face, nullptr);
        glm::vec2 uvMin;
        glm::vec2 uvMax;
        // Fills both corners of the word's row. Only v is compared below, because v is what tells
        // one row from another.
        SignWords::RowRect(SignWords::Row(word), uvMin, uvMax);
        for (const auto& v : face->Vertices()) {
            EXPECT_GE(v.uv.y, uvMin.y - 1e-6f);
            EXPECT_LE(v.uv.y, uvMax.y + 1e-6f);
        }
        // Sixteen words share the height of the atlas, so a row is 1/16 = 0.0625 of it.
        EXPECT_NEAR(uvMax.y - uvMin.y, 1.0f / 16.0f, 1e-6f);
    }
    // Rows count from 0 to 15. The lookup minds upper and lower case and answers -1 for a word it
    // does not have.
    EXPECT_EQ(SignWords::Row("BAKERY"), 0);
    EXPECT_EQ(SignWords::Row("GARAGE"), 15);
    EXPECT_EQ(SignWords::Row("bakery"), -1);
    // A blade sign reads from both sides of the street.
    engine::GameObject* blade = Build(R"({"components": [{"type": "ShopSign", "mount": "Blade", "style": "Pink"}]})");
    const engine::Mesh* faces = PartMesh(blade, "SignPink");
    ASSERT_NE(faces, nullptr);
    std::set<int> sides;
    for (const auto& v : faces->Vertices()) {
        // Each normal becomes 1 or -1 for the two sides along x, and 0 for anything else.
        // Comparing the whole set then also fails if this part has a corner facing elsewhere.
        sides.insert(v.normal.x > 0.5f ? 1 : v.normal.x < -0.5f ? -1 : 0);
    }
    EXPECT_EQ(sides, (std::set<int>{-1, 1}));
}

TEST_F(PropsTest, BillboardsShowOneQuarterOfThePosterAtlas) {
    for (int image = 0; image < 4; ++image) {
        engine::GameObject* board = Build(R"({"components": [{"type": "Billboard", "image": )" + std::to_string(image) + "}]}");
        const engine::Mesh* poster = PartMesh(board, "Poster");
        ASSERT_NE(poster, nullptr);
        // The low corner starts at the top of the texture range and the high corner at the bottom,
        // so the first vertex replaces both.
        glm::vec2 lo(1.0f);
        glm::vec2 hi(0.0f);
        for (const auto& v : poster->Vertices()) {
            lo = glm::min(lo, v.uv);
            hi = glm::max(hi, v.uv);
        }
        // Image 0 is the atlas's top left (texture v grows upwards).
        const glm::vec2 expected(static_cast<float>(image % 2) * 0.5f, image < 2 ? 0.5f : 0.0f);
        // The image's remainder by 2 picks the column and its half picks the row: image 1 starts
        // at (0.5, 0.5), top right, and image 2 at (0, 0), bottom left.
        EXPECT_NEAR(lo.x, expected.x, 1e-6f) << image;
        EXPECT_NEAR(lo.y, expected.y, 1e-6f) << image;
        EXPECT_NEAR(hi.x - lo.x, 0.5f, 1e-6f);
        EXPECT_NEAR(hi.y - lo.y, 0.5f, 1e-6f);
    }
}

TEST_F(PropsTest, ATerraceLaysOutItsTablesUnderParasols) {
    engine::GameObject* terrace = Build(R"({"components": [{"type": "CafeTerrace", "width": 9, "depth": 2.5, "tables": 3}]})");
    const engine::Mesh* tops = PartMesh(terrace, "Tabletops");
    ASSERT_NE(tops, nullptr);
    // The terrace is centred on x, so a width of 9 gives 4.5 to each side, but its depth runs from
    // 0 forwards to 2.5.
    EXPECT_GE(tops->BoundsMin().x, -4.5f);
    EXPECT_LE(tops->BoundsMax().x, 4.5f);
    EXPECT_GE(tops->BoundsMin().z, 0.0f);
    EXPECT_LE(tops->BoundsMax().z, 2.5f);
    EXPECT_NE(PartMesh(terrace, "Parasols"), nullptr);
    EXPECT_NE(PartMesh(terrace, "ParasolsAlternate"), nullptr);
    // A table and a parasol collider per table, and a planter at each end.
    EXPECT_EQ(Boxes(terrace).size(), 3u * 2u + 2u);
    engine::GameObject* bare = Build(R"({"components": [{"type": "CafeTerrace", "tables": 2, "parasols": false, "planters": false}]})");
    EXPECT_EQ(PartMesh(bare, "Parasols"), nullptr);
    // With parasols and planters off, only the tables' own colliders remain, one for each of the
    // two.
    EXPECT_EQ(Boxes(bare).size(), 2u);
}

TEST_F(PropsTest, TreesTakeTheirShapeFromTheirPlace) {
    auto crown = [&](float x) {
        engine::GameObject* tree = Build(R"({"transform": {"position": [)" + std::to_string(x) +
                                         R"(, 0, 0]}, "components": [{"type": "Tree", "crown": 2}]})");
        // Returns a copy of the mesh, so the three crowns can be compared without holding on to
        // the trees they came from.
        return *PartMesh(tree, "Crown");
    };
    const engine::Mesh a = crown(0.0f);
    const engine::Mesh b = crown(16.0f);
    // Built at the same place as the first, this one must come out alike; the one 16 m away must
    // not.
    const engine::Mesh again = crown(0.0f);
    ASSERT_EQ(a.Vertices().size(), again.Vertices().size());
    ExpectNear(a.BoundsMax(), again.BoundsMax());
    EXPECT_NE(a.BoundsMax(), b.BoundsMax());
    EXPECT_GT(a.BoundsMin().y, 2.0f) << "the crown stands on the trunk";
}

TEST_F(PropsTest, BarrierStylesAndCratesKeepTheirSizes) {
    for (const char* style : {"Jersey", "Police", "Fence"}) {
        engine::GameObject* barrier =
            Build(std::string(R"({"components": [{"type": "Barrier", "length": 3, "style": ")") + style + "\"}]}");
        const auto boxes = Boxes(barrier);
        // Every style is a single box as long as the barrier asked for, however its visible shape
        // differs.
        ASSERT_EQ(boxes.size(), 1u) << style;
        EXPECT_NEAR(boxes[0]->Size().x, 3.0f, 1e-4f) << style;
        EXPECT_GT(boxes[0]->Size().y, 0.7f) << style;
        EXPECT_LT(boxes[0]->Size().y, 1.1f) << style;
    }
    engine::GameObject* crate = Build(R"({"components": [{"type": "Crate", "size": [1.2, 0.8, 0.6]}]})");
    ExpectNear(Boxes(crate)[0]->Size(), {1.2f, 0.8f, 0.6f});
    // The crate stands on y = 0 and is centred on x and z, so its top corner is half of 1.2, the
    // full 0.8 and half of 0.6.
    ExpectNear(PartMesh(crate, "Planks")->BoundsMax(), {0.6f, 0.8f, 0.3f});
}

TEST_F(PropsTest, TheSnipersRoofHasItsParapetAtTheFrontEdge) {
    engine::GameObject* roof = Build(R"({"components": [{"type": "SniperRooftop", "width": 20, "depth": 16,
        "height": 10.8, "parapet": 0.7, "thickness": 0.35}]})");
    const engine::Mesh* coping = PartMesh(roof, "Coping");
    ASSERT_NE(coping, nullptr);
    // The roof at 10.8 plus a parapet of 0.7 puts the coping's underside at 11.5. The block's
    // front edge is z = 0, which the coping overhangs by 4 cm.
    EXPECT_NEAR(coping->BoundsMin().y, 11.5f, 1e-4f);
    EXPECT_NEAR(coping->BoundsMax().z, 0.04f, 1e-4f);
    // A collider for the block and one for each stretch of the parapet (the front one first of
    // them), so a shot aimed into the parapet stops there.
    bool front = false;
    for (const auto* box : Boxes(roof)) {
        // Finds the front stretch by its centre and not by its index: half of the 0.35 thickness
        // behind z = 0 is -0.175, and half of the 0.7 height above the roof is 10.8 + 0.35 =
        // 11.15.
        if (std::abs(box->Center().z + 0.175f) < 1e-3f && std::abs(box->Center().y - 11.15f) < 1e-3f) {
            front = true;
            EXPECT_NEAR(box->Size().x, 20.0f, 1e-4f);
        }
    }
    // The width is compared only for a box that matched, so without this a roof lacking its front
    // collider would pass.
    EXPECT_TRUE(front);
}

}  // namespace
}  // namespace worldtest
