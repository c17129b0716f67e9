// Buildings from their numbers: the walls and the body's collider fill the footprint up to the
// parapet, the window grid follows bays and storeys on the walls asked for, lit windows come
// in the share asked for and stay put for one place, and the shop front's parts come and go
// with their fields.
#include "WorldFixture.h"

#include "game/world/Building.h"

namespace worldtest {
namespace {

// Panes of a part (each a four-cornered panel).
size_t Panes(const engine::GameObject* building, const char* part) {
    // Counts panes as corners divided by four. A part that was not built has no mesh and counts as
    // zero, so callers can add "Windows" and "WindowsLit" without checking which of them exists.
    const engine::Mesh* mesh = WorldTest::PartMesh(building, part);
    return mesh == nullptr ? 0 : mesh->Vertices().size() / 4;
}

std::string BuildingText(const std::string& fields, const std::string& place = "[0, 0, 0]") {
    // The fields are pasted in after the type and a comma, so they must be at least one valid JSON
    // member with no trailing comma.
    return R"({"name": "B", "transform": {"position": )" + place +
           R"(}, "components": [{"type": "Building", )" + fields + "}]}";
}

class BuildingTest : public WorldTest {};

TEST_F(BuildingTest, WallsAndColliderFillTheFootprintUpToTheParapet) {
    engine::GameObject* b = Build(BuildingText(R"("width": 14, "depth": 10, "storeys": 5, "storeyHeight": 3,
        "groundFloorHeight": 4, "parapet": 1)"));
    const auto* building = b->GetComponent<Building>();
    // The roof lies at 4 + 4 * 3 = 16, since the ground floor is one of the five storeys; the
    // parapet takes the walls to 17.
    EXPECT_FLOAT_EQ(building->RoofHeight(), 16.0f);
    const engine::Mesh* walls = PartMesh(b, "Walls");
    ASSERT_NE(walls, nullptr);
    // The building's origin is at the middle of the front wall's foot: the width spreads 7 to
    // either side and the depth runs back to z = -10.
    ExpectNear(walls->BoundsMin(), {-7, 0, -10});
    ExpectNear(walls->BoundsMax(), {7, 17, 0});
    const auto boxes = Boxes(b);
    ASSERT_FALSE(boxes.empty());
    // The first box is taken to be the body's collider, so the order in which colliders are added
    // matters here. Its centre is half of 17 up and half of 10 back.
    ExpectNear(boxes[0]->Center(), {0, 8.5f, -5});
    ExpectNear(boxes[0]->Size(), {14, 17, 10});
    const engine::Mesh* roof = PartMesh(b, "Roof");
    ASSERT_NE(roof, nullptr);
    EXPECT_NEAR(roof->BoundsMax().y, 16.0f, 1e-4f);
}

TEST_F(BuildingTest, WindowGridFollowsBaysStoreysAndSides) {
    struct Case {
        const char* sides;
        size_t panes;
    };
    // 12 m front and 9 m sides at 3 m bays: 4 and 3 bays; 6 storeys of which the ground floor
    // keeps its windows but the front's middle bay, which is the entrance.
    for (const Case c : {Case{"Front", 4 * 6 - 1}, Case{"FrontAndSides", (4 + 3 + 3) * 6 - 1},
                         Case{"All", (4 + 3 + 3 + 4) * 6 - 1}}) {
        SCOPED_TRACE(c.sides);
        engine::GameObject* b = Build(BuildingText(std::string(R"("width": 12, "depth": 9, "storeys": 6, "shopFront": false,
            "litShare": 0.5, "windowSides": ")") + c.sides + "\""));
        // Lit and dark panes are separate parts, and a share of 0.5 divides them between the two.
        // Only their sum is fixed by the grid: 23 for the front, 59 with the sides and 83 for all
        // four walls.
        EXPECT_EQ(Panes(b, "Windows") + Panes(b, "WindowsLit"), c.panes);
        EXPECT_EQ(Panes(b, "Entrance"), 1u);
        engine::GameObject::Destroy(b);
        // No frame runs in this test, so the flush is called by hand to clear the old building
        // before the next round.
        engine::World::Get().FlushDestroyed();
    }
}

TEST_F(BuildingTest, LitShareIsKeptAndTheSamePlaceLightsTheSameWindows) {
    const std::string fields = R"("width": 30, "depth": 30, "storeys": 20, "windowSides": "All", "litShare": 0.3, "seed": 4)";
    engine::GameObject* a = Build(BuildingText(fields));
    const double lit = static_cast<double>(Panes(a, "WindowsLit"));
    const double all = lit + static_cast<double>(Panes(a, "Windows"));
    // The share of a small sample would stray too far for the tolerance below. If each of 500
    // panes were lit independently at 0.3, the share's standard deviation would be about 0.02, and
    // 0.06 is three times that.
    ASSERT_GT(all, 500.0);
    EXPECT_NEAR(lit / all, 0.3, 0.06);

    engine::GameObject* again = Build(BuildingText(fields));
    EXPECT_EQ(PartMesh(again, "WindowsLit")->Vertices().size(), PartMesh(a, "WindowsLit")->Vertices().size());
    // Checks a sample of the corners. As 97 leaves 1 when divided by 4, successive samples also
    // move through the four corners of a pane.
    for (size_t i = 0; i < PartMesh(a, "WindowsLit")->Vertices().size(); i += 97) {
        ExpectNear(PartMesh(again, "WindowsLit")->Vertices()[i].position, PartMesh(a, "WindowsLit")->Vertices()[i].position);
    }
    // A copy standing elsewhere lights other windows.
    engine::GameObject* elsewhere = Build(BuildingText(fields, "[40, 0, 0]"));
    const auto& here = PartMesh(a, "WindowsLit")->Vertices();
    const auto& there = PartMesh(elsewhere, "WindowsLit")->Vertices();
    // Different sizes already prove a different choice, and the loop is then skipped, so there[i]
    // cannot run past its end. With equal sizes the loop stops at the first corner that differs.
    bool differs = here.size() != there.size();
    for (size_t i = 0; !differs && i < here.size(); ++i) {
        differs = here[i].position != there[i].position;
    }
    EXPECT_TRUE(differs);
}

TEST_F(BuildingTest, NoLitShareMeansDarkWindowsAndAFullShareAllLit) {
    engine::GameObject* dark = Build(BuildingText(R"("storeys": 4, "litShare": 0)"));
    // A part with no panes gets no mesh at all, so the test is for null and not for an empty mesh.
    EXPECT_EQ(PartMesh(dark, "WindowsLit"), nullptr);
    EXPECT_GT(Panes(dark, "Windows"), 0u);
    engine::GameObject* bright = Build(BuildingText(R"("storeys": 4, "litShare": 1)"));
    EXPECT_EQ(PartMesh(bright, "Windows"), nullptr);
    EXPECT_GT(Panes(bright, "WindowsLit"), 0u);
}

TEST_F(BuildingTest, ShopFrontPartsFollowTheirFields) {
    engine::GameObject* shop = Build(BuildingText(R"("sign": "BAKERY", "signStyle": "Pink")"));
    EXPECT_NE(PartMesh(shop, "ShopWindows"), nullptr);
    EXPECT_NE(PartMesh(shop, "Awning"), nullptr);
    EXPECT_NE(PartMesh(shop, "SignPink"), nullptr);
    // One box for the body and at least one more for the awning.
    EXPECT_EQ(Boxes(shop).size() >= 2, true) << "the awning stops shots too";

    // The first shop got its awning without asking for one, so leaving the field out does not
    // remove it; an explicit null does.
    engine::GameObject* plain = Build(BuildingText(R"("awning": null, "sign": "", "shopFront": true)"));
    EXPECT_NE(PartMesh(plain, "ShopWindows"), nullptr);
    EXPECT_EQ(PartMesh(plain, "Awning"), nullptr);
    // No style is given here, so both sign parts are checked for absence.
    EXPECT_EQ(PartMesh(plain, "SignWarm"), nullptr);
    EXPECT_EQ(PartMesh(plain, "SignPink"), nullptr);

    engine::GameObject* house = Build(BuildingText(R"("shopFront": false, "sign": "HOTEL")"));
    EXPECT_EQ(PartMesh(house, "ShopWindows"), nullptr);
    EXPECT_EQ(PartMesh(house, "SignWarm"), nullptr) << "a sign belongs to a shop front";
}

TEST_F(BuildingTest, ASimpleFarBlockHasFrontWindowsOnlyAndFewCorners) {
    // Windows are asked for on every wall, so the checks below show that "simple" overrides that
    // choice.
    const std::string size = R"("width": 16, "depth": 16, "storeys": 10, "windowSides": "All")";
    engine::GameObject* simple = Build(BuildingText(size + R"(, "simple": true)"));
    engine::GameObject* full = Build(BuildingText(size));
    // The simple block must have fewer than a third of the full one's vertices.
    EXPECT_LT(Vertices(simple) * 3, Vertices(full));
    for (const char* part : {"Windows", "WindowsLit"}) {
        // Depending on the lit share either part may be missing, so an absent one is skipped.
        if (const engine::Mesh* panes = PartMesh(simple, part)) {
            for (const auto& v : panes->Vertices()) {
                // The front wall stands at z = 0 and its panes sit just before it, while panes on
                // the side or back walls would have corners behind that plane.
                EXPECT_GT(v.position.z, 0.0f) << "a pane off the front wall";
            }
        }
    }
    EXPECT_EQ(PartMesh(simple, "ShopWindows"), nullptr);
    EXPECT_EQ(PartMesh(simple, "Props"), nullptr);
}

TEST_F(BuildingTest, RoofPropsStandOnTheRoofInsideTheParapet) {
    engine::GameObject* b = Build(BuildingText(R"("width": 12, "depth": 12, "storeys": 3, "waterTank": true, "vents": 4,
        "antenna": true)"));
    // Read from the component because the storey heights are left at their defaults here.
    const float roof = b->GetComponent<Building>()->RoofHeight();
    for (const char* part : {"Props", "PropDetails"}) {
        const engine::Mesh* mesh = PartMesh(b, part);
        ASSERT_NE(mesh, nullptr) << part;
        // The small slack absorbs float rounding for props that stand exactly on the roof.
        EXPECT_GE(mesh->BoundsMin().y, roof - 1e-3f) << part;
        // The limits are the footprint of a 12 by 12 building: x from -6 to 6 and z from -12 to 0.
        EXPECT_GE(mesh->BoundsMin().x, -6.0f) << part;
        EXPECT_LE(mesh->BoundsMax().x, 6.0f) << part;
        EXPECT_GE(mesh->BoundsMin().z, -12.0f) << part;
        EXPECT_LE(mesh->BoundsMax().z, 0.0f) << part;
    }
}

}  // namespace
}  // namespace worldtest
