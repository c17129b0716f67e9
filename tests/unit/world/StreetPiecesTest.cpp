// The street's flat pieces: a road's surface and painted lines follow its lanes, a pavement's
// kerb stands on the side asked for at its height, and a zebra crossing's bars lie across the
// road within its width.
#include "WorldFixture.h"

namespace worldtest {
namespace {

// Builds flat pieces from JSON and checks them by their extents and by how many corners their
// painted parts have. A piece is centred on its origin with its length along x and, for roads and
// pavements, its width along z, so expected bounds are half the sizes given. A painted rectangle
// has four corners, which lets the tests tell layouts apart by counting.
class StreetPiecesTest : public WorldTest {};

TEST_F(StreetPiecesTest, RoadSurfaceCoversItsAreaAndItsColliderIsTheGround) {
    engine::GameObject* road = Build(R"({"components": [{"type": "Road", "length": 60, "width": 12}]})");
    const engine::Mesh* surface = PartMesh(road, "Surface");
    ASSERT_NE(surface, nullptr);
    ExpectNear(surface->BoundsMin(), {-30, 0, -6});
    ExpectNear(surface->BoundsMax(), {30, 0, 6});
    const auto boxes = Boxes(road);
    ASSERT_EQ(boxes.size(), 1u);
    // The box's centre plus half its height is its top, which has to meet the surface at y = 0
    // whatever the box's thickness.
    EXPECT_NEAR(boxes[0]->Center().y + boxes[0]->Size().y * 0.5f, 0.0f, 1e-5f) << "the ground's top is the road";
}

TEST_F(StreetPiecesTest, MarkingsFollowTheLanes) {
    // Corners of the painted lines for a few layouts of a 40 m road.
    auto markings = [&](const std::string& fields) {
        engine::GameObject* road = Build(R"({"components": [{"type": "Road", "length": 40, "width": 14, )" + fields + "}]}");
        const engine::Mesh* paint = PartMesh(road, "Markings");
        // A road with no paint has no markings part at all, so a null mesh counts as zero corners.
        return paint == nullptr ? size_t{0} : paint->Vertices().size();
    };
    EXPECT_EQ(markings(R"("lanes": 0)"), 0u);
    const size_t two = markings(R"("lanes": 2, "centreLine": "Dashed")");
    const size_t none = markings(R"("lanes": 2, "centreLine": "None")");
    const size_t doubled = markings(R"("lanes": 2, "centreLine": "Double")");
    const size_t four = markings(R"("lanes": 4, "centreLine": "Double")");
    // The centre line is left to its default here, unlike in the layouts above.
    const size_t parking = markings(R"("lanes": 2, "parkingLanes": true)");
    // Two lines of 4 corners make 8. A double centre line adds two more for 16, and dashes must
    // come to more than that.
    EXPECT_EQ(none, 8u) << "two edge lines";
    EXPECT_GT(two, none + 8u) << "dashes down the middle";
    EXPECT_EQ(doubled, none + 8u) << "two solid centre lines";
    EXPECT_GT(four, doubled) << "lane lines on both halves";
    EXPECT_GT(parking, two) << "bay ends along the kerbs";
    // Paint lies on the asphalt, inside the road.
    engine::GameObject* road = Build(R"({"components": [{"type": "Road", "length": 40, "width": 14, "parkingLanes": true}]})");
    const engine::Mesh* paint = PartMesh(road, "Markings");
    EXPECT_GT(paint->BoundsMin().y, -1e-4f);
    EXPECT_LT(paint->BoundsMax().y, 0.05f);
    EXPECT_GE(paint->BoundsMin().x, -20.0f - 1e-4f);
    EXPECT_LE(paint->BoundsMax().z, 7.0f + 1e-4f);
}

TEST_F(StreetPiecesTest, KerbStandsOnTheSideAskedForAtThePavementsHeight) {
    struct Case {
        const char* kerb;
        bool front;
        bool back;
    };
    for (const Case c : {Case{"Front", true, false}, Case{"Back", false, true}, Case{"Both", true, true},
                         Case{"None", false, false}}) {
        SCOPED_TRACE(c.kerb);
        engine::GameObject* walk = Build(std::string(R"({"components": [{"type": "Sidewalk", "length": 20, "width": 4,
            "height": 0.15, "kerbWidth": 0.25, "kerb": ")") + c.kerb + "\"}]}");
        const engine::Mesh* kerb = PartMesh(walk, "Kerb");
        const engine::Mesh* paving = PartMesh(walk, "Paving");
        ASSERT_NE(paving, nullptr);
        EXPECT_NEAR(paving->BoundsMax().y, 0.15f, 1e-5f);
        if (!c.front && !c.back) {
            EXPECT_EQ(kerb, nullptr);
        } else {
            ASSERT_NE(kerb, nullptr);
            EXPECT_NEAR(kerb->BoundsMax().y, 0.15f, 1e-5f);
            // A width of 4 puts the edges at 2 and -2, and a kerb 0.25 wide ends at 1.75 on the
            // inside. A front kerb thus spans 1.75 to 2, a back one -2 to -1.75, and with both the
            // shared mesh spans -2 to 2.
            EXPECT_NEAR(kerb->BoundsMax().z, c.front ? 2.0f : -1.75f, 1e-4f);
            EXPECT_NEAR(kerb->BoundsMin().z, c.back ? -2.0f : 1.75f, 1e-4f);
        }
        const auto boxes = Boxes(walk);
        ASSERT_EQ(boxes.size(), 1u);
        // One box covers the whole pavement, kerb included, whichever side the kerb is on.
        ExpectNear(boxes[0]->Size(), {20, 0.15f, 4});
        // Destroying is completed by the flush, so each pass starts without the previous pavement
        // in the world.
        engine::GameObject::Destroy(walk);
        engine::World::Get().FlushDestroyed();
    }
}

TEST_F(StreetPiecesTest, ZebraBarsLieAcrossTheRoadWithinItsWidth) {
    engine::GameObject* zebra = Build(R"({"components": [{"type": "Crossing", "roadWidth": 12, "length": 4,
        "stripeWidth": 0.5, "gap": 0.5, "stopLines": false}]})");
    const engine::Mesh* bars = PartMesh(zebra, "Markings");
    ASSERT_NE(bars, nullptr);
    // 11 bars fit in 12 m less the gutters; each one face of four corners.
    EXPECT_EQ(bars->Vertices().size(), 11u * 4u);
    EXPECT_NEAR(bars->BoundsMin().x, -2.0f, 1e-4f);
    EXPECT_NEAR(bars->BoundsMax().x, 2.0f, 1e-4f);
    // Eleven bars and the ten gaps between them take 5.5 + 5 = 10.5 m, which leaves 0.75 m free at
    // each side of the 12 m road.
    EXPECT_GT(bars->BoundsMin().z, -6.0f);
    EXPECT_LT(bars->BoundsMax().z, 6.0f);
    EXPECT_NEAR(bars->BoundsMax().z + bars->BoundsMin().z, 0.0f, 1e-4f) << "centred across the road";
    engine::GameObject* withStops = Build(R"({"components": [{"type": "Crossing", "length": 4}]})");
    // Stop lines are on unless turned off. The bars alone end at -2, so reaching past -3.4 shows
    // that a line stands out before them.
    EXPECT_LT(PartMesh(withStops, "Markings")->BoundsMin().x, -3.4f);
}

}  // namespace
}  // namespace worldtest
