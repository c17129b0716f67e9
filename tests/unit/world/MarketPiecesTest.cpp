// Market pieces: a stall stands its counter, shelf and canopy where customers and shots meet
// them, lays out the wares it sells, hangs its lanterns in front of the canopy's valance and
// lights them; a lantern string sags between its ends, spaces its lanterns along the cable,
// stands on poles only where asked and never stops a shot elsewhere; bad parameters fail
// naming the field.
#include "WorldFixture.h"

#include "engine/render/Material.h"
#include "engine/render/PointLight.h"
#include "engine/scene/Transform.h"
#include "game/world/LanternString.h"
#include "game/world/MarketStall.h"

namespace worldtest {
namespace {

class MarketPiecesTest : public WorldTest {};

TEST_F(MarketPiecesTest, AStallHangsItsLanternsInFrontOfTheCanopyAndLightsThem) {
    engine::GameObject* stall =
        Build(R"({"components": [{"type": "MarketStall", "width": 3, "depth": 1.8, "height": 2.5, "lanterns": 4}]})");
    for (const char* part : {"Frame", "Canopy", "Counter", "Lanterns", "LanternsAlternate", "LanternCaps"}) {
        EXPECT_NE(PartMesh(stall, part), nullptr) << part;
    }
    // Two red and two amber, below the valance's lower edge (2.22 m) and out in front of it
    // (z 2.1), so nothing of the canopy hides them.
    const engine::Mesh* red = PartMesh(stall, "Lanterns");
    const engine::Mesh* amber = PartMesh(stall, "LanternsAlternate");
    ASSERT_NE(red, nullptr);
    ASSERT_NE(amber, nullptr);
    EXPECT_EQ(red->Vertices().size(), amber->Vertices().size());
    float front = 0.0f;
    for (const auto& v : red->Vertices()) {
        EXPECT_LT(v.position.y, 2.22f);
        EXPECT_LT(std::abs(v.position.x), 1.5f);
        front = std::max(front, v.position.z);
    }
    EXPECT_GT(front, 2.25f);
    // Counter, shelf and canopy stop shots; the lanterns do not.
    EXPECT_EQ(Boxes(stall).size(), 3u);
    const auto lights = stall->GetComponentsInChildren<engine::PointLight>(true);
    ASSERT_EQ(lights.size(), 1u);
    const auto paper = engine::Material::Load("Materials/World/LanternRed");
    EXPECT_EQ(lights[0]->EmissionOf(), paper);
    // Paper lanterns glow whatever the hour: not switched with the night's materials.
    EXPECT_TRUE(paper->IsKeywordEnabled("_EMISSION"));
    EXPECT_TRUE(lights[0]->Shining());
    EXPECT_LT(lights[0]->GetTransform()->LocalPosition().y, 2.5f);
}

TEST_F(MarketPiecesTest, AStallLaysOutTheWaresItSells) {
    struct Case {
        const char* wares;
        bool any;
    };
    for (const Case c : {Case{"Fruit", true}, Case{"Boxes", true}, Case{"Pots", true}, Case{"None", false}}) {
        SCOPED_TRACE(c.wares);
        engine::GameObject* stall = Build(std::string(R"({"components": [{"type": "MarketStall", "wares": ")") + c.wares +
                                          R"(", "counterHeight": 0.9, "lanterns": 0}]})");
        size_t wares = 0;
        for (const char* part : {"Wares", "WaresAlternate", "WaresThird"}) {
            if (const engine::Mesh* mesh = PartMesh(stall, part)) {
                wares += mesh->Vertices().size();
                for (const auto& v : mesh->Vertices()) {
                    // On the counter (a heap settles into its tray) or the shelf, inside the stall.
                    EXPECT_GE(v.position.y, 0.8f);
                    EXPECT_LT(v.position.y, 1.8f);
                    EXPECT_GE(v.position.z, 0.0f);
                    EXPECT_LT(v.position.z, 1.8f);
                }
            }
        }
        EXPECT_EQ(wares > 0, c.any);
        // Without lanterns: no lantern parts and no light.
        EXPECT_EQ(PartMesh(stall, "Lanterns"), nullptr);
        EXPECT_TRUE(stall->GetComponentsInChildren<engine::PointLight>(true).empty());
    }
}

TEST_F(MarketPiecesTest, ALanternStringSagsBetweenItsEnds) {
    engine::GameObject* string = Build(
        R"({"components": [{"type": "LanternString", "height": 4, "end": [10, 5, 2], "sag": 0.8, "lanterns": 10,
                            "lights": 3}]})");
    const auto* piece = string->GetComponent<LanternString>();
    ASSERT_NE(piece, nullptr);
    ExpectNear(piece->PointAt(0.0f), {0, 4, 0});
    ExpectNear(piece->PointAt(1.0f), {10, 5, 2});
    ExpectNear(piece->PointAt(0.5f), {5, 4.5f - 0.8f, 1});
    const engine::Mesh* cable = PartMesh(string, "Cable");
    ASSERT_NE(cable, nullptr);
    float lowest = 10.0f;
    for (const auto& v : cable->Vertices()) {
        lowest = std::min(lowest, v.position.y);
    }
    // The lowest point lies towards the lower end: y = 4 + t - 3.2 t (1 - t) is least at
    // t = 0.34375 (3.622), less the cable's half thickness.
    EXPECT_NEAR(lowest, 3.61f, 0.01f);
    // Lanterns hang under the cable all along it, five of each colour.
    const engine::Mesh* red = PartMesh(string, "Lanterns");
    const engine::Mesh* amber = PartMesh(string, "LanternsAlternate");
    ASSERT_NE(red, nullptr);
    ASSERT_NE(amber, nullptr);
    EXPECT_EQ(red->Vertices().size(), amber->Vertices().size());
    float minX = 100.0f;
    float maxX = -100.0f;
    for (const auto& v : red->Vertices()) {
        minX = std::min(minX, v.position.x);
        maxX = std::max(maxX, v.position.x);
        const float t = std::clamp(v.position.x / 10.0f, 0.0f, 1.0f);
        EXPECT_LT(v.position.y, piece->PointAt(t).y + 0.01f);
    }
    EXPECT_LT(minX, 1.0f);
    EXPECT_GT(maxX, 8.0f);
    EXPECT_EQ(string->GetComponentsInChildren<engine::PointLight>(true).size(), 3u);
    // Hung from walls: no poles, and nothing that stops a shot.
    EXPECT_EQ(PartMesh(string, "Poles"), nullptr);
    EXPECT_TRUE(Boxes(string).empty());
}

TEST_F(MarketPiecesTest, ALanternStringStandsOnThePolesAskedFor) {
    struct Case {
        bool start;
        bool end;
        size_t poles;
    };
    for (const Case c : {Case{true, false, 1}, Case{false, true, 1}, Case{true, true, 2}}) {
        engine::GameObject* string = Build(std::string(R"({"components": [{"type": "LanternString", "height": 4.5, )") +
                                           R"("end": [6, 4, 0], "startPole": )" + (c.start ? "true" : "false") +
                                           R"(, "endPole": )" + (c.end ? "true" : "false") +
                                           R"(, "lanternAlternate": null}]})");
        const auto boxes = Boxes(string);
        ASSERT_EQ(boxes.size(), c.poles);
        const engine::Mesh* poles = PartMesh(string, "Poles");
        ASSERT_NE(poles, nullptr);
        float bottom = 10.0f;
        float top = 0.0f;
        for (const auto& v : poles->Vertices()) {
            bottom = std::min(bottom, v.position.y);
            top = std::max(top, v.position.y);
        }
        EXPECT_NEAR(bottom, 0.0f, 1e-4f);
        EXPECT_NEAR(top, c.start ? 4.75f : 4.25f, 1e-3f);
        // One colour when the alternate is left out.
        EXPECT_EQ(PartMesh(string, "LanternsAlternate"), nullptr);
    }
}

TEST_F(MarketPiecesTest, BadParametersFailNamingTheField) {
    struct Case {
        const char* entry;
        const char* field;
    };
    for (const Case c : {Case{R"({"type": "MarketStall", "width": 0.5})", "width"},
                         Case{R"({"type": "MarketStall", "wares": "Bananas"})", "wares"},
                         Case{R"({"type": "MarketStall", "wares": 1})", "wares"},
                         Case{R"({"type": "MarketStall", "lanterns": -1})", "lanterns"},
                         Case{R"({"type": "MarketStall", "counterHeight": 2})", "counterHeight"},
                         Case{R"({"type": "LanternString", "sag": -1})", "sag"},
                         Case{R"({"type": "LanternString", "end": [1, 2]})", "end"},
                         Case{R"({"type": "LanternString", "lanterns": 500})", "lanterns"},
                         Case{R"({"type": "LanternString", "cable": 7})", "cable"}}) {
        SCOPED_TRACE(c.entry);
        const engine::AssetError error = FailureOf(std::string(R"({"components": [)") + c.entry + "]}");
        EXPECT_EQ(error.File(), "Test/Piece.json");
        EXPECT_EQ(error.Field(), std::string("components[0].") + c.field);
        EXPECT_TRUE(engine::World::Get().SceneRoots().empty());
    }
}

}  // namespace
}  // namespace worldtest
