// Every piece of the kit loads by name from World/Pieces and builds scenery: meshes with
// materials, marked static unless the piece moves, in sane bounds, and box colliders on the
// Default layer wherever a shot or a person could meet the piece.
#include <filesystem>
#include <set>

#include "WorldFixture.h"

#include "engine/physics/Collider.h"
#include "engine/resources/Resources.h"
#include "engine/scene/Prefab.h"
#include "game/world/Car.h"
#include "game/world/WorldPiece.h"

namespace worldtest {
namespace {

namespace fs = std::filesystem;

std::vector<std::string> PieceNames() {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(fs::path(SCOPEFORGE_ASSETS_DIR) / "World" / "Pieces")) {
        if (entry.path().extension() == ".json") {
            names.push_back(entry.path().stem().string());
        }
    }
    std::sort(names.begin(), names.end());
    return names;
}

class PieceTemplateTest : public WorldTest, public testing::WithParamInterface<std::string> {};

TEST_P(PieceTemplateTest, BuildsStaticSceneryWithCollidersOnTheDefaultLayer) {
    const std::string& name = GetParam();
    engine::GameObject* piece = engine::Prefab::Instantiate("World/Pieces/" + name);
    ASSERT_NE(piece, nullptr);
    EXPECT_EQ(piece->Name(), name);
    ASSERT_NE(piece->GetComponent<WorldPiece>(), nullptr) << name << " has no generator";

    const auto renderers = piece->GetComponentsInChildren<engine::MeshRenderer>(true);
    ASSERT_FALSE(renderers.empty()) << name;
    const bool moves = !piece->GetComponent<WorldPiece>()->IsStaticPiece();
    for (const auto* r : renderers) {
        const std::string& part = r->GetGameObject()->Name();
        EXPECT_NE(r->SharedMaterial(), nullptr) << name << "/" << part;
        const auto mesh = r->DrawnMesh();
        ASSERT_NE(mesh, nullptr) << name << "/" << part;
        EXPECT_FALSE(mesh->Indices().empty()) << name << "/" << part;
        EXPECT_EQ(mesh->Indices().size() % 3, 0u);
        // A car's door swings, a driving car moves: the rest never does.
        const auto* car = piece->GetComponent<Car>();
        const bool swings = car != nullptr && r->GetGameObject()->Parent() == car->Door();
        EXPECT_EQ(r->IsStatic(), !moves && !swings) << name << "/" << part;
        for (int axis = 0; axis < 3; ++axis) {
            EXPECT_GE(mesh->BoundsMin()[axis], -500.0f) << name << "/" << part;
            EXPECT_LE(mesh->BoundsMax()[axis], 500.0f) << name << "/" << part;
        }
    }
    // Paint on the road is the one piece nothing can bump into.
    const auto colliders = piece->GetComponentsInChildren<engine::Collider>(true);
    if (name != "Crossing") {
        EXPECT_FALSE(colliders.empty()) << name;
    }
    for (const auto* c : colliders) {
        EXPECT_EQ(c->GetGameObject()->Layer(), 0) << name << ": scenery is never a target";
        EXPECT_FALSE(c->IsTrigger()) << name;
    }
}

INSTANTIATE_TEST_SUITE_P(Kit, PieceTemplateTest, testing::ValuesIn(PieceNames()),
                         [](const testing::TestParamInfo<std::string>& info) { return info.param; });

TEST(PieceTemplates, TheKitHasEveryKindOfPieceAStageNeeds) {
    const auto names = PieceNames();
    const std::set<std::string> have(names.begin(), names.end());
    for (const char* wanted : {"Building", "SkylineBlock", "Road", "Sidewalk", "Crossing", "StreetLamp", "TrafficLight",
                               "Bench", "Tree", "Planter", "Crate", "Barrier", "BusStop", "Billboard", "ShopSign",
                               "CafeTerrace", "Car", "DrivingCar", "Van", "SniperRooftop", "WaterTank", "RoofVent",
                               "Antenna"}) {
        EXPECT_TRUE(have.contains(wanted)) << wanted;
    }
}

}  // namespace
}  // namespace worldtest
