// The dock pieces: ribbed cladding lines up across the parts of one wall; a warehouse's open
// gates leave a clear way into its hall while shut ones block it, its dock stands at the
// height the lorry's bed meets, its ramps and lamps go where asked; containers stack exactly;
// the lorry carries its load in two layers and moves only when it drives; a crane raises its
// boom; a forklift lifts its load; and bad parameters fail naming the file and the field.
#include <cctype>

#include "WorldFixture.h"

#include "engine/physics/Physics.h"
#include "engine/render/PointLight.h"
#include "engine/scene/Transform.h"
#include "game/world/Cladding.h"
#include "game/world/Forklift.h"
#include "game/world/QuayCrane.h"
#include "game/world/ShippingContainer.h"
#include "game/world/Truck.h"
#include "game/world/Warehouse.h"

namespace worldtest {
namespace {

class DockPiecesTest : public WorldTest {};

// Whether any box collider of a piece contains a point given in the piece's space.
bool Blocked(const engine::GameObject* piece, const glm::vec3& p) {
    for (const auto* box : WorldTest::Boxes(piece)) {
        const glm::vec3 lo = box->Center() - box->Size() * 0.5f;
        const glm::vec3 hi = box->Center() + box->Size() * 0.5f;
        if (glm::all(glm::greaterThanEqual(p, lo)) && glm::all(glm::lessThanEqual(p, hi))) {
            return true;
        }
    }
    return false;
}

TEST_F(DockPiecesTest, CladdingRibsKeepToOneGridAcrossTheWallsParts) {
    const Cladding::Ribs ribs{0.6f, 0.24f, 0.05f};
    // Two pieces of a wall side by side hold as many ribs as the whole wall, none cut.
    EXPECT_EQ(Cladding::RibCount(-6.0f, 6.0f, ribs, -5.82f), 20);
    EXPECT_EQ(Cladding::RibCount(-6.0f, 0.0f, ribs, -5.82f) + Cladding::RibCount(0.0f, 6.0f, ribs, -5.82f), 20);
    EXPECT_EQ(Cladding::RibCount(0.0f, 0.5f, ribs, 0.3f), 0) << "a rib that would stick out is left out";
    EXPECT_EQ(Cladding::RibCount(1.0f, 0.0f, ribs, 0.0f), 0);
    // The top edge follows the line given (a gable), ribs included.
    MeshBuilder wall;
    Cladding::Upright(wall, 0.0f, 6.0f, 1.0f, 7.0f, 9.0f, ribs, 0.18f);
    const auto mesh = wall.Build();
    for (const auto& v : mesh->Vertices()) {
        EXPECT_LE(v.position.y, 7.0f + (9.0f - 7.0f) * v.position.x / 6.0f + 1e-4f);
        EXPECT_GE(v.position.y, 1.0f - 1e-4f);
        EXPECT_GE(v.position.z, -1e-6f);
        EXPECT_LE(v.position.z, ribs.depth + 1e-6f);
    }
    // A sheet and three faces per rib.
    EXPECT_EQ(mesh->Vertices().size(), 4u + 12u * static_cast<size_t>(Cladding::RibCount(0.0f, 6.0f, ribs, 0.18f)));
    // Door slats: one face per slat and a lip between each pair.
    MeshBuilder door;
    Cladding::Slats(door, 0.0f, 4.0f, 0.0f, 2.2f, 0.22f, 0.03f);
    EXPECT_EQ(door.VertexCount(), 4u * (10u + 9u));
}

TEST_F(DockPiecesTest, AWarehouseLeavesItsOpenGatesClearAndBlocksItsShutOnes) {
    engine::GameObject* shed = Build(R"({"components": [{"type": "Warehouse", "width": 24, "depth": 20, "gates": 3,
        "gateWidth": 4, "gateHeight": 4.4, "gateOpen": 0.8, "closedGates": [1], "dockHeight": 1.2, "ramp": "None"}]})");
    const auto* w = shed->GetComponent<Warehouse>();
    const auto gates = w->Gates();
    ASSERT_EQ(gates.size(), 3u);
    for (size_t i = 0; i < gates.size(); ++i) {
        SCOPED_TRACE(i);
        const Warehouse::Gate& g = gates[i];
        EXPECT_NEAR(g.x1 - g.x0, 4.0f, 1e-4f);
        EXPECT_NEAR((g.x0 + g.x1) * 0.5f, -12.0f + 8.0f * (static_cast<float>(i) + 0.5f), 1e-4f);
        EXPECT_NEAR(g.bottom, 1.2f, 1e-5f);
        EXPECT_NEAR(g.top, 5.6f, 1e-5f);
        const float cx = (g.x0 + g.x1) * 0.5f;
        // Walking in at a person's chest height through the opening, from the dock to the hall.
        const bool shut = i == 1;
        EXPECT_NEAR(g.doorFoot, shut ? g.bottom : g.bottom + 4.4f * 0.8f, 1e-4f);
        for (const float z : {0.5f, -0.15f, -2.0f}) {
            EXPECT_EQ(Blocked(shed, {cx, g.bottom + 1.4f, z}), shut && z == -0.15f) << z;
        }
        // The wall between the gates and over them is solid.
        EXPECT_TRUE(Blocked(shed, {g.x1 + 1.0f, 3.0f, -0.1f}));
        EXPECT_TRUE(Blocked(shed, {cx, g.top + 0.5f, -0.1f}));
    }
    // The dock stands in front at its height; the hall's floor behind at the same height.
    EXPECT_TRUE(Blocked(shed, {0.0f, 1.1f, 2.0f}));
    EXPECT_FALSE(Blocked(shed, {0.0f, 1.3f, 2.0f}));
    EXPECT_TRUE(Blocked(shed, {-4.0f, 1.1f, -5.0f}));
    // Each lamp shines only while the lamp glass glows.
    const auto lights = shed->GetComponentsInChildren<engine::PointLight>(true);
    ASSERT_EQ(lights.size(), 3u);
    for (const auto* light : lights) {
        EXPECT_EQ(light->EmissionOf(), engine::Material::Load("Materials/World/LampGlow"));
        EXPECT_GT(light->GetTransform()->LocalPosition().z, 0.5f) << "over the dock";
    }
    engine::GameObject* dark = Build(R"({"components": [{"type": "Warehouse", "lampRange": 0}]})");
    EXPECT_TRUE(dark->GetComponentsInChildren<engine::PointLight>(true).empty());
}

TEST_F(DockPiecesTest, GatesTooBigForTheirShareOfTheFrontAreNarrowedAndLowered) {
    engine::GameObject* shed = Build(R"({"components": [{"type": "Warehouse", "width": 12, "gates": 3,
        "gateWidth": 8, "gateHeight": 9, "wallHeight": 6, "dockHeight": 1}]})");
    const auto gates = shed->GetComponent<Warehouse>()->Gates();
    ASSERT_EQ(gates.size(), 3u);
    for (size_t i = 0; i + 1 < gates.size(); ++i) {
        EXPECT_LT(gates[i].x1 + 0.5f, gates[i + 1].x0) << "a pier stands between every two gates";
    }
    EXPECT_GE(gates.front().x0, -6.0f + 0.49f);
    EXPECT_LE(gates.back().x1, 6.0f - 0.49f);
    EXPECT_LE(gates.front().top, 6.0f - 0.79f) << "the wall goes on over the gates";
    // No gates at all when none would fit.
    EXPECT_TRUE(Build(R"({"components": [{"type": "Warehouse", "width": 6, "gates": 6}]})")
                    ->GetComponent<Warehouse>()
                    ->Gates()
                    .empty());
}

TEST_F(DockPiecesTest, RampsRunDownFromTheEndsOfTheDockThatAreAskedFor) {
    struct Case {
        const char* ramp;
        bool plusX;  // the left seen from in front
        bool minusX;
    };
    for (const Case c : {Case{"None", false, false}, Case{"Left", true, false}, Case{"Right", false, true},
                         Case{"Both", true, true}}) {
        SCOPED_TRACE(c.ramp);
        engine::GameObject* shed = Build(std::string(R"({"components": [{"type": "Warehouse", "width": 20, "dockHeight": 1.26, "ramp": ")") +
                                         c.ramp + "\"}]}");
        const engine::Mesh* dock = PartMesh(shed, "Dock");
        ASSERT_NE(dock, nullptr);
        const float run = shed->GetComponent<Warehouse>()->RampLength();
        EXPECT_NEAR(run, 7.0f, 1e-4f);
        EXPECT_NEAR(dock->BoundsMax().x, c.plusX ? 10.0f + run : 10.0f, 1e-3f);
        EXPECT_NEAR(dock->BoundsMin().x, c.minusX ? -10.0f - run : -10.0f, 1e-3f);
        EXPECT_NEAR(dock->BoundsMax().y, 1.26f, 1e-4f);
    }
    // Without a dock there is no ramp and the front stands on a plinth.
    engine::GameObject* flat = Build(R"({"components": [{"type": "Warehouse", "dockHeight": 0, "ramp": "Both"}]})");
    EXPECT_EQ(PartMesh(flat, "Dock"), nullptr);
    EXPECT_NE(PartMesh(flat, "Plinth"), nullptr);
    EXPECT_NEAR(flat->GetComponent<Warehouse>()->Gates().front().bottom, 0.0f, 1e-6f);
}

TEST_F(DockPiecesTest, AWarehouseSignAndBaysAreThereOnlyWhenAskedFor) {
    engine::GameObject* signed_ = Build(R"({"components": [{"type": "Warehouse", "sign": "DOCKS", "bayLines": 6}]})");
    EXPECT_NE(PartMesh(signed_, "SignWarm"), nullptr);
    const engine::Mesh* bays = PartMesh(signed_, "BayLines");
    ASSERT_NE(bays, nullptr);
    // A line at each end and one between each pair of the three gates, on the yard in front.
    EXPECT_EQ(bays->Vertices().size(), 4u * 4u);
    EXPECT_NEAR(bays->BoundsMax().z, 3.6f + 0.2f + 6.0f, 1e-4f);
    engine::GameObject* plain = Build(R"({"components": [{"type": "Warehouse"}]})");
    EXPECT_EQ(PartMesh(plain, "SignWarm"), nullptr);
    EXPECT_EQ(PartMesh(plain, "BayLines"), nullptr);
    // The roof reaches the ridge over the middle and overhangs the walls.
    const engine::Mesh* roof = PartMesh(plain, "Roof");
    ASSERT_NE(roof, nullptr);
    EXPECT_NEAR(roof->BoundsMax().y, 7.5f + 1.6f + 0.06f, 0.02f);
    EXPECT_GT(roof->BoundsMax().x, 12.0f);
    EXPECT_LT(roof->BoundsMin().z, -20.0f);
}

TEST_F(DockPiecesTest, ContainersStackExactlyAndTheirDoorsSwingOut) {
    for (const char* size : {"Twenty", "Forty"}) {
        SCOPED_TRACE(size);
        engine::GameObject* box = Build(std::string(R"({"components": [{"type": "ShippingContainer", "size": ")") + size + "\"}]}");
        const glm::vec3 dims = ShippingContainer::SizeOf(box->GetComponent<ShippingContainer>()->size);
        EXPECT_NEAR(dims.x, std::string(size) == "Twenty" ? 6.06f : 12.19f, 1e-4f);
        const auto boxes = Boxes(box);
        ASSERT_EQ(boxes.size(), 1u);
        ExpectNear(boxes[0]->Center(), {0.0f, 1.295f, 0.0f});
        ExpectNear(boxes[0]->Size(), dims);
        // Nothing of it rises above its roof, where the next one stands.
        glm::vec3 hi(-1e9f);
        for (const char* part : {"Paint", "Frame", "Bars"}) {
            const engine::Mesh* mesh = PartMesh(box, part);
            ASSERT_NE(mesh, nullptr) << part;
            hi = glm::max(hi, mesh->BoundsMax());
        }
        EXPECT_NEAR(hi.y, dims.y, 1e-4f);
        EXPECT_NEAR(hi.x, dims.x * 0.5f, 0.2f);
    }
    engine::GameObject* open = Build(R"({"components": [{"type": "ShippingContainer", "size": "Twenty", "doorsOpen": 90}]})");
    const engine::Mesh* paint = PartMesh(open, "Paint");
    EXPECT_GT(paint->BoundsMax().x, 3.03f + 1.0f) << "the leaves stand out of the door end";
    EXPECT_NEAR(paint->BoundsMax().z, 1.22f, 0.1f) << "and no wider than the container";
}

TEST_F(DockPiecesTest, ALorryCarriesItsLoadInTwoLayersAtDockHeight) {
    EXPECT_NEAR(Truck::DeckHeight(), 1.2f, 0.05f) << "the bed meets a loading dock";
    engine::GameObject* empty = Build(R"({"components": [{"type": "Truck"}]})");
    EXPECT_EQ(PartMesh(empty, "Cargo"), nullptr);
    EXPECT_EQ(Boxes(empty).size(), 2u) << "cab and bed";
    engine::GameObject* ten = Build(R"({"components": [{"type": "Truck", "load": 10}]})");
    engine::GameObject* twelve = Build(R"({"components": [{"type": "Truck", "load": 12}]})");
    const engine::Mesh* one = PartMesh(ten, "Cargo");
    const engine::Mesh* two = PartMesh(twelve, "Cargo");
    ASSERT_NE(one, nullptr);
    ASSERT_NE(two, nullptr);
    EXPECT_EQ(one->Vertices().size(), 10u * 20u) << "five faces a crate";
    EXPECT_EQ(two->Vertices().size(), 12u * 20u);
    EXPECT_NEAR(one->BoundsMin().y, Truck::DeckHeight(), 1e-4f);
    EXPECT_NEAR(two->BoundsMax().y - one->BoundsMax().y, one->BoundsMax().y - Truck::DeckHeight(), 1e-3f);
    // The load stays on the bed, behind the cab.
    const glm::vec3 size = Truck::Size();
    EXPECT_GE(one->BoundsMin().z, -size.z * 0.5f);
    EXPECT_LE(one->BoundsMax().z, 2.1f);
    EXPECT_LE(std::abs(one->BoundsMin().x), size.x * 0.5f);
    EXPECT_EQ(Boxes(ten).size(), 3u) << "the load stops shots too";
    // Parked it is static and dark; driving it moves and lights the road ahead.
    for (const auto* r : ten->GetComponentsInChildren<engine::MeshRenderer>(true)) {
        EXPECT_TRUE(r->IsStatic()) << r->GetGameObject()->Name();
    }
    EXPECT_TRUE(ten->GetComponentsInChildren<engine::PointLight>(true).empty());
    engine::GameObject* driving = Build(R"({"components": [{"type": "Truck", "driving": true, "load": 4}]})");
    for (const auto* r : driving->GetComponentsInChildren<engine::MeshRenderer>(true)) {
        EXPECT_FALSE(r->IsStatic()) << r->GetGameObject()->Name();
    }
    const auto lights = driving->GetComponentsInChildren<engine::PointLight>(true);
    ASSERT_EQ(lights.size(), 2u);
    EXPECT_GT(lights[0]->GetTransform()->LocalPosition().z, size.z * 0.5f);
}

TEST_F(DockPiecesTest, ACraneRaisesItsBoomAboutTheHinge) {
    engine::GameObject* level = Build(R"({"components": [{"type": "QuayCrane", "height": 30, "gauge": 16, "outreach": 36}]})");
    const glm::vec3 tip = level->GetComponent<QuayCrane>()->BoomTip();
    ExpectNear(tip, {0.0f, 30.0f, 8.0f + 36.0f});
    engine::GameObject* raised = Build(R"({"components": [{"type": "QuayCrane", "height": 30, "gauge": 16, "outreach": 36, "boomAngle": 80}]})");
    const glm::vec3 up = raised->GetComponent<QuayCrane>()->BoomTip();
    EXPECT_NEAR(glm::distance(up, glm::vec3(0.0f, 30.0f, 8.0f)), 36.0f, 1e-3f);
    EXPECT_GT(up.y, 30.0f + 35.0f);
    EXPECT_GT(PartMesh(raised, "Paint")->BoundsMax().y, 60.0f);
    EXPECT_LT(PartMesh(raised, "Paint")->BoundsMax().z, 16.0f);
    EXPECT_EQ(Boxes(raised).size(), 5u) << "four legs and the house";
}

TEST_F(DockPiecesTest, AForkliftLiftsItsLoadWithTheForks) {
    engine::GameObject* low = Build(R"({"components": [{"type": "Forklift", "forkHeight": 0.1, "load": true}]})");
    engine::GameObject* high = Build(R"({"components": [{"type": "Forklift", "forkHeight": 1.6, "load": true}]})");
    const engine::Mesh* a = PartMesh(low, "Load");
    const engine::Mesh* b = PartMesh(high, "Load");
    ASSERT_NE(a, nullptr);
    ASSERT_NE(b, nullptr);
    EXPECT_NEAR(b->BoundsMin().y - a->BoundsMin().y, 1.5f, 1e-4f);
    EXPECT_GT(a->BoundsMin().z, 0.7f) << "in front of the mast";
    EXPECT_EQ(Boxes(high).size(), 3u);
    EXPECT_EQ(PartMesh(Build(R"({"components": [{"type": "Forklift"}]})"), "Load"), nullptr);
}

struct BadDockCase {
    const char* what;
    const char* component;
};

class BadDockParametersTest : public WorldTest, public testing::WithParamInterface<BadDockCase> {};

TEST_P(BadDockParametersTest, FailNamingTheFileAndTheField) {
    const std::string entry = GetParam().component;
    const engine::AssetError error = FailureOf(R"({"children": [{"name": "Ok"}, {"components": [)" + entry + "]}]}");
    EXPECT_EQ(error.File(), "Test/Piece.json");
    std::string named;
    const nlohmann::json parsed = nlohmann::json::parse(entry);
    for (const auto& [key, value] : parsed.items()) {
        if (key != "type") {
            named = key;
        }
    }
    EXPECT_EQ(error.Field().rfind("children[1].components[0]." + named, 0), 0u) << error.what();
    EXPECT_TRUE(engine::World::Get().SceneRoots().empty());
}

INSTANTIATE_TEST_SUITE_P(
    Dock, BadDockParametersTest,
    testing::Values(BadDockCase{"gate open past the top", R"({"type": "Warehouse", "gateOpen": 1.5})"},
                    BadDockCase{"gates in part", R"({"type": "Warehouse", "gates": 2.5})"},
                    BadDockCase{"closed gate out of range", R"({"type": "Warehouse", "closedGates": [0, 99]})"},
                    BadDockCase{"closed gates not a list", R"({"type": "Warehouse", "closedGates": 1})"},
                    BadDockCase{"unknown ramp", R"({"type": "Warehouse", "ramp": "Front"})"},
                    BadDockCase{"dock in the ground", R"({"type": "Warehouse", "dockHeight": -1})"},
                    BadDockCase{"misspelt sign", R"({"type": "Warehouse", "sign": "DOKCS"})"},
                    BadDockCase{"missing cladding", R"({"type": "Warehouse", "cladding": "Materials/World/NoSuchSteel"})"},
                    BadDockCase{"unknown container", R"({"type": "ShippingContainer", "size": "Thirty"})"},
                    BadDockCase{"doors past their hinges", R"({"type": "ShippingContainer", "doorsOpen": 270})"},
                    BadDockCase{"overloaded lorry", R"({"type": "Truck", "load": 21})"},
                    BadDockCase{"lorry load as text", R"({"type": "Truck", "load": "full"})"},
                    BadDockCase{"boom past upright", R"({"type": "QuayCrane", "boomAngle": 95})"},
                    BadDockCase{"forks through the roof", R"({"type": "Forklift", "forkHeight": 4})"},
                    BadDockCase{"flat drum", R"({"type": "Drum", "height": 0})"}),
    [](const testing::TestParamInfo<BadDockCase>& info) {
        std::string name = info.param.what;
        for (char& c : name) {
            c = std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
        }
        return name;
    });

}  // namespace
}  // namespace worldtest
