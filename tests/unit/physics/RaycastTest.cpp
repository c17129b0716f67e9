// Ray casts: the nearest surface, reach, layer masks, colliders that follow their transforms,
// colliders that do not take part, the three shapes, and layer names.
#include <cmath>
#include <optional>

#include <nlohmann/json.hpp>

#include "PhysicsFixture.h"
#include "engine/resources/AssetError.h"
#include "engine/scene/LoadContext.h"
#include "engine/scene/Prefab.h"
#include "engine/ui/RectTransform.h"

namespace physicstest {
namespace {

using engine::GameObject;
using engine::LayerMask;
using engine::Physics;
using engine::Ray;
using engine::RaycastHit;
using testing::ElementsAre;

// Builds a small scene in each test, casts rays into it and compares names, distances, points and
// normals with values worked out from the shapes. Most rays come from Forward, which sends them
// along +z from the given point, so the expected distance is simply the z of the surface minus
// that of the origin. NearestName reduces a cast to the name of the object hit, or an empty string
// for a miss. The scene lives in one global World, so a test that builds several scenes in turn
// has to clear it between them.
constexpr float kTolerance = 1e-4f;

// The tolerance applies to the length of the difference, not to each component. A NaN in the
// argument makes the comparison false, so it fails the match.
MATCHER_P(NearVec, expected, "") {
    return glm::length(arg - expected) < kTolerance;
}

class RaycastTest : public PhysicsFixture {};

TEST_F(RaycastTest, RayHitsTheNearestSurfaceAndAllHitsComeNearestFirst) {
    // The boxes are created out of distance order, so hits returned in creation order would fail
    // the list check below.
    Box("Far", {0, 0, 15});
    Box("Near", {0, 0, 5});
    Box("Middle", {0, 0, 10});
    // Spans x 2.5 to 3.5, so a ray along x = 0 misses it although its depth lies between Near and
    // Middle.
    Box("Aside", {3, 0, 7});

    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast(Forward({0, 0, 0}), hit));
    EXPECT_EQ(hit.GetGameObject()->Name(), "Near");
    EXPECT_EQ(hit.GetTransform(), hit.GetGameObject()->GetTransform());
    // The centre is at 5 and half the box is 0.5, so the front face is at 4.5.
    EXPECT_NEAR(hit.distance, 4.5f, kTolerance);
    EXPECT_THAT(hit.point, NearVec(glm::vec3(0, 0, 4.5f)));
    // The normal points out of the face, back against the ray.
    EXPECT_THAT(hit.normal, NearVec(glm::vec3(0, 0, -1)));

    std::vector<std::string> names;
    for (const RaycastHit& h : Physics::RaycastAll(Forward({0, 0, 0}))) {
        names.push_back(h.GetGameObject()->Name());
    }
    EXPECT_THAT(names, ElementsAre("Near", "Middle", "Far"));
}

TEST_F(RaycastTest, MaximumDistanceExcludesFartherSurfaces) {
    Box("Near", {0, 0, 5});
    Box("Far", {0, 0, 25});
    struct Case {
        float maxDistance;
        const char* expected;
    };
    // The near face is at 4.5, so 4.4 falls short and 4.6 reaches it. A zero, negative or NaN
    // reach gives no hit; it is not taken to mean an unlimited one.
    for (const Case& c : {Case{4.4f, ""}, Case{4.6f, "Near"}, Case{0.0f, ""}, Case{-1.0f, ""},
                          Case{std::nanf(""), ""}}) {
        EXPECT_EQ(NearestName(Forward({0, 0, 0}), c.maxDistance), c.expected) << c.maxDistance;
    }
    // Far's front face is at 24.5, beyond the reach of 20, so Near is the one hit left.
    EXPECT_EQ(Physics::RaycastAll(Forward({0, 0, 0}), 20.0f).size(), 1u);
    // The merge board's reach of 20 from behind the near box finds the far one only within it.
    EXPECT_EQ(NearestName(Forward({0, 0, 6}), 20.0f), "Far");
    // From z = 6 the far face is 24.5 - 6 = 18.5 away: within 20, but not within 18.
    EXPECT_EQ(NearestName(Forward({0, 0, 6}), 18.0f), "");
}

TEST_F(RaycastTest, LayerMaskChoosesWhichCollidersTheRaySees) {
    GameObject* plain = Box("Plain", {0, 0, 5})->GetGameObject();
    GameObject* target = Box("Enemy", {0, 0, 10})->GetGameObject();
    target->SetLayer(LayerMask::NameToLayer("Target"));
    struct Case {
        int plainLayer;
        int mask;
        const char* expected;
    };
    const int ignore = LayerMask::NameToLayer("Ignore Raycast");
    // Plain stands in front of Enemy, so "Enemy" means that the ray went through Plain. The
    // default mask leaves out the Ignore Raycast layer while AllLayers includes it, a mask of 0
    // sees nothing, and layer 40 has no bit in a 32-bit mask, so even AllLayers misses it.
    for (const Case& c : {Case{0, LayerMask::GetMask({"Target"}), "Enemy"}, Case{0, LayerMask::GetMask({"Default"}), "Plain"},
                          Case{0, LayerMask::GetMask({"Default", "Target"}), "Plain"}, Case{0, 0, ""},
                          Case{ignore, Physics::DefaultRaycastLayers, "Enemy"}, Case{ignore, Physics::AllLayers, "Plain"},
                          Case{40, Physics::AllLayers, "Enemy"}}) {
        plain->SetLayer(c.plainLayer);
        EXPECT_EQ(NearestName(Forward({0, 0, 0}), Physics::Infinity, c.mask), c.expected)
            << "layer " << c.plainLayer << " mask " << c.mask;
    }
}

TEST_F(RaycastTest, LayerNamesAndMasks) {
    EXPECT_EQ(LayerMask::NameToLayer("Default"), 0);
    EXPECT_EQ(LayerMask::NameToLayer("Ignore Raycast"), 2);
    EXPECT_EQ(LayerMask::NameToLayer("UI"), 5);
    EXPECT_EQ(LayerMask::NameToLayer("Target"), 8);
    EXPECT_EQ(LayerMask::NameToLayer("Nothing"), -1);
    // Unnamed layers report an empty name, as layer 3 does below, so looking up an empty string
    // must not match one of them.
    EXPECT_EQ(LayerMask::NameToLayer(""), -1);
    EXPECT_EQ(LayerMask::LayerToName(4), "Water");
    EXPECT_EQ(LayerMask::LayerToName(3), "");
    EXPECT_EQ(LayerMask::LayerToName(-1), "");
    EXPECT_EQ(LayerMask::LayerToName(32), "");
    EXPECT_EQ(LayerMask::GetMask({"Target"}), 1 << 8);
    // The unknown name adds no bit: 1 + 32 = 33. Its index of -1 must not reach the shift.
    EXPECT_EQ(LayerMask::GetMask({"Default", "UI", "Nothing"}), (1 << 0) | (1 << 5));
    EXPECT_EQ(LayerMask::GetMask(std::vector<std::string>{}), 0);
    // Layer 31 is the sign bit of an int, so the mask is negative. The expected value is shifted
    // as unsigned and then cast.
    EXPECT_EQ(LayerMask::LayerBit(31), static_cast<int>(1u << 31));
    LayerMask::SetLayerName(31, "Props");
    // Layer 99 is outside 0 to 31, so the call changes nothing and the name cannot be found
    // afterwards.
    LayerMask::SetLayerName(99, "Ignored");
    EXPECT_EQ(LayerMask::NameToLayer("Props"), 31);
    EXPECT_EQ(LayerMask::NameToLayer("Ignored"), -1);
}

TEST_F(RaycastTest, ColliderIsHitWhereItsTransformPutsItNow) {
    engine::BoxCollider* box = Box("Box", {0, 0, 10}, {2, 2, 2});
    engine::Transform* t = box->GetTransform();
    EXPECT_EQ(NearestName(Forward({0, 0, 0})), "Box");

    // Moved aside: the old place is empty, the new one is hit.
    t->SetPosition({5, 0, 10});
    EXPECT_EQ(NearestName(Forward({0, 0, 0})), "");
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast(Forward({5, 0, 0}), hit));
    // Half of the depth of 2 is 1, so the front face is at 10 - 1 = 9.
    EXPECT_NEAR(hit.distance, 9.0f, kTolerance);

    // Turned 45 degrees about y: the front is now an edge, sqrt(2) from the centre.
    t->SetEulerAngles({0, 45, 0});
    ASSERT_TRUE(Physics::Raycast(Forward({5, 0, 0}), hit));
    // Half the diagonal of a 2 by 2 square is about 1.414, which puts the edge about 8.586 away.
    EXPECT_NEAR(hit.distance, 10.0f - std::sqrt(2.0f), kTolerance);
    EXPECT_TRUE(Physics::Raycast(Ray({5, 0, 0}, {0, 0, 1}), hit));

    // Scaled through a parent and offset by the collider's centre (scaled too).
    t->SetEulerAngles({0, 0, 0});
    GameObject* parent = GameObject::Create("Parent");
    parent->GetTransform()->SetLocalScale({3, 1, 1});
    box->GetGameObject()->SetParent(parent, false);
    // The parent's x scale of 3 turns 5/3 back into 5, so the object's own position stays at world
    // x = 5 and only the box's width and centre offset grow.
    t->SetLocalPosition({5.0f / 3.0f, 0, 10});
    box->SetCenter({1, 0, 0});
    // World x span: centre 5 + 3, half width 3: [5, 11].
    EXPECT_EQ(NearestName(Forward({4.9f, 0, 0})), "");
    EXPECT_EQ(NearestName(Forward({5.1f, 0, 0})), "Box");
    EXPECT_EQ(NearestName(Forward({10.9f, 0, 0})), "Box");
    EXPECT_EQ(NearestName(Forward({11.1f, 0, 0})), "");
}

TEST_F(RaycastTest, UiWidgetWithAFlatBoxIsHitUnderAScaledCanvas) {
    GameObject* canvas = GameObject::Create("Canvas");
    canvas->GetTransform()->SetPosition({0, 0, 10});
    // At this scale the cell's offset of 200 becomes 2 and its size of 100 becomes 1, so the box
    // covers x 1.5 to 2.5 and y -0.5 to 0.5 in the plane z = 10.
    canvas->GetTransform()->SetLocalScale({0.01f, 0.01f, 0.01f});
    GameObject* cell = GameObject::Create("Cell", canvas, true);
    // The cast is unchecked and relies on the last argument of Create above giving the cell a
    // RectTransform.
    static_cast<engine::RectTransform*>(cell->GetTransform())->SetAnchoredPosition({200, 0});
    // A depth of zero makes the box a flat sheet, which a ray must still hit, at exactly the
    // canvas distance of 10.
    cell->AddComponent<engine::BoxCollider>()->SetSize({100, 100, 0});

    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast(Forward({2.3f, 0.4f, 0}), hit, 20.0f));
    EXPECT_EQ(hit.GetGameObject(), cell);
    EXPECT_NEAR(hit.distance, 10.0f, kTolerance);
    EXPECT_EQ(NearestName(Forward({2.6f, 0, 0}), 20.0f), "");
    EXPECT_EQ(NearestName(Forward({2.0f, 0.6f, 0}), 20.0f), "");
}

TEST_F(RaycastTest, CollidersThatDoNotTakePartAreMissed) {
    struct Case {
        const char* what;
        std::function<void(engine::BoxCollider*)> off;
        // Empty when the object cannot come back. The loop tests it first, because calling an
        // empty std::function throws.
        std::function<void(engine::BoxCollider*)> on;
    };
    const std::vector<Case> cases = {
        {"collider disabled", [](auto* b) { b->SetEnabled(false); }, [](auto* b) { b->SetEnabled(true); }},
        {"object inactive", [](auto* b) { b->GetGameObject()->SetActive(false); },
         [](auto* b) { b->GetGameObject()->SetActive(true); }},
        {"parent inactive", [](auto* b) { b->GetGameObject()->Parent()->SetActive(false); },
         [](auto* b) { b->GetGameObject()->Parent()->SetActive(true); }},
        {"object being destroyed", [](auto* b) { GameObject::Destroy(b->GetGameObject()); }, nullptr},
    };
    for (const Case& c : cases) {
        // Only Front goes under the parent, so deactivating the parent leaves Back to be hit.
        GameObject* parent = GameObject::Create("Parent");
        engine::BoxCollider* front = Box("Front", {0, 0, 5}, glm::vec3(1.0f), parent);
        Box("Back", {0, 0, 10});
        // Front has to block Back before the change, or the check after it would prove nothing.
        ASSERT_EQ(NearestName(Forward({0, 0, 0})), "Front") << c.what;
        c.off(front);
        // No frame runs between the change and this cast, so the collider must drop out at once,
        // even when its object is only marked for destruction.
        EXPECT_EQ(NearestName(Forward({0, 0, 0})), "Back") << c.what;
        EXPECT_EQ(Physics::RaycastAll(Forward({0, 0, 0})).size(), 1u) << c.what;
        if (c.on) {
            c.on(front);
            EXPECT_EQ(NearestName(Forward({0, 0, 0})), "Front") << c.what;
        }
        // Boxes left from this case would stand in the same places as the next case's and upset
        // its hit count. The pointers taken above are not used after this.
        engine::World::Get().Clear();
    }
}

TEST_F(RaycastTest, SpheresAndCapsulesAreHitOnTheirSurfaces) {
    // A sphere stretched by its largest scale axis.
    engine::SphereCollider* sphere = Sphere("Ball", {0, 0, 10}, 0.5f);
    // The largest scale, 4, makes the radius 0.5 × 4 = 2 on every axis; the ball does not become
    // an ellipsoid. At height 1.2 the surface is sqrt(4 - 1.44) = 1.6 before the centre, so the
    // distance is 8.4.
    sphere->GetTransform()->SetLocalScale({1, 4, 2});
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast(Forward({0, 1.2f, 0}), hit));
    EXPECT_NEAR(hit.distance, 10.0f - std::sqrt(4.0f - 1.44f), kTolerance);
    EXPECT_THAT(hit.normal, NearVec(glm::normalize(hit.point - glm::vec3(0, 0, 10))));

    // A capsule along x, 4 long with radius 0.5: its side, its cap, and past its end.
    GameObject* pill = GameObject::Create("Pill");
    pill->GetTransform()->SetPosition({10, 0, 10});
    auto* capsule = pill->AddComponent<engine::CapsuleCollider>();
    capsule->SetRadius(0.5f);
    capsule->SetHeight(4.0f);
    // Direction 0 lays the capsule along x. The height includes the caps, so the straight part
    // runs from x 8.5 to 11.5 and the caps end at 8 and 12.
    capsule->SetDirection(0);
    ASSERT_TRUE(Physics::Raycast(Forward({11.0f, 0.3f, 0}), hit));
    // On the straight part, 0.3 off the axis, the surface is sqrt(0.25 - 0.09) = 0.4 in front of
    // it, which gives 9.6.
    EXPECT_NEAR(hit.distance, 10.0f - std::sqrt(0.25f - 0.09f), kTolerance);
    EXPECT_THAT(hit.normal, NearVec(glm::normalize(glm::vec3(0, 0.3f, -0.4f))));
    // x = 11.8 is 0.3 beyond the cap's centre at 11.5, so the round end gives the same 9.6.
    ASSERT_TRUE(Physics::Raycast(Forward({11.8f, 0, 0}), hit));
    EXPECT_NEAR(hit.distance, 10.0f - std::sqrt(0.25f - 0.09f), kTolerance);
    EXPECT_EQ(NearestName(Forward({12.6f, 0, 0})), "");
    // Turned upright by its object, the same capsule is 0.5 wide in x.
    pill->GetTransform()->SetEulerAngles({0, 0, 90});
    // The capsule now spans x 9.5 to 10.5 and y -2 to 2, so x = 11 misses where it hit before, and
    // y = 1.8 hits.
    EXPECT_EQ(NearestName(Forward({11.0f, 0, 0})), "");
    EXPECT_EQ(NearestName(Forward({10.0f, 1.8f, 0})), "Pill");
}

TEST_F(RaycastTest, RayStartingInsideAColliderPassesThroughIt) {
    // An enemy's forward ray from inside its own body finds the obstacle ahead.
    Box("Body", {0, 0, 0}, {1, 2, 1});
    Box("Obstacle", {0, 0, 3});
    // The inner side of Body's far wall must not count as a hit either.
    EXPECT_EQ(NearestName(Forward({0, 0.2f, 0})), "Obstacle");
    Sphere("Head", {0, 0.2f, 0}, 0.3f);
    EXPECT_EQ(NearestName(Forward({0, 0.2f, 0})), "Obstacle");
}

TEST_F(RaycastTest, TriggersAreHitUnlessTheQueryLeavesThemOut) {
    Box("Zone", {0, 0, 5})->SetIsTrigger(true);
    Box("Wall", {0, 0, 10});
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast(Forward({0, 0, 0}), hit));
    EXPECT_EQ(hit.GetGameObject()->Name(), "Zone");
    // The last argument, false, leaves triggers out, so the ray goes on to the wall behind the
    // zone.
    ASSERT_TRUE(Physics::Raycast(Forward({0, 0, 0}), hit, Physics::Infinity, Physics::AllLayers, false));
    EXPECT_EQ(hit.GetGameObject()->Name(), "Wall");
    EXPECT_EQ(Physics::RaycastAll(Forward({0, 0, 0}), 100.0f, Physics::AllLayers, false).size(), 1u);
}

TEST_F(RaycastTest, BadRaysAndBadTransformsHitNothingAndAKeptHitForgetsADestroyedCollider) {
    engine::BoxCollider* box = Box("Box", {0, 0, 5});
    RaycastHit hit;
    const float nan = std::nanf("");
    // Each bad ray spoils one field and leaves the other at its default, so either fault alone has
    // to be enough for a miss.
    Ray zero;
    zero.direction = glm::vec3(0.0f);
    Ray notANumber;
    notANumber.origin = glm::vec3(nan, 0, 0);
    EXPECT_FALSE(Physics::Raycast(zero, hit));
    EXPECT_FALSE(Physics::Raycast(notANumber, hit));
    EXPECT_TRUE(Physics::RaycastAll(zero).empty());

    // Unnormalised directions are fine.
    Ray longDirection;
    longDirection.direction = glm::vec3(0, 0, 7);
    ASSERT_TRUE(Physics::Raycast(longDirection, hit));
    // The distance is in world units and not in multiples of the direction's length, which would
    // give 4.5 / 7, about 0.64.
    EXPECT_NEAR(hit.distance, 4.5f, kTolerance);

    // A transform gone to infinity takes the collider out instead of breaking the world.
    box->GetTransform()->SetPosition({0, 0, std::numeric_limits<float>::infinity()});
    EXPECT_FALSE(Physics::Raycast(Forward({0, 0, 0}), hit));
    // The hit still held the box from the cast before, so a miss has to clear it.
    EXPECT_EQ(hit.GetCollider(), nullptr);
    box->GetTransform()->SetPosition({0, 0, 5});
    ASSERT_TRUE(Physics::Raycast(Forward({0, 0, 0}), hit));
    EXPECT_EQ(hit.GetCollider(), box);

    // Destroys the object at once, so box dangles from here on. The kept hit must notice this by
    // itself and return null.
    engine::World::Get().DestroyNow(box->GetGameObject());
    EXPECT_EQ(hit.GetCollider(), nullptr);
    EXPECT_EQ(hit.GetGameObject(), nullptr);
    EXPECT_FALSE(Physics::Raycast(Forward({0, 0, 0}), hit));
}

TEST_F(RaycastTest, TemplatesSetColliderFieldsAndRejectBadOnes) {
    // Builds straight from parsed JSON with no template file on disk, then wakes the tree, which
    // is a separate call from building it.
    const auto build = [](const nlohmann::json& description) {
        engine::LoadContext ctx;
        ctx.file = "Test.json";
        GameObject* object = engine::Prefab::Build(description, nullptr, ctx, "");
        engine::World::Get().WakeTree(object);
        return object;
    };
    GameObject* cell = build(nlohmann::json::parse(R"({
        "name": "Cell", "layer": 8, "transform": {"position": [0, 0, 10]},
        "components": [{"type": "BoxCollider", "center": [2, 0, 0], "size": [1, 1, 0], "isTrigger": true}]})"));
    auto* box = cell->GetComponent<engine::BoxCollider>();
    ASSERT_NE(box, nullptr);
    EXPECT_TRUE(box->IsTrigger());
    // The ray at x = 2 hits only if the centre was read, as an uncentred box would end at 0.5. The
    // mask also needs layer 8, the Target layer, to have been set.
    EXPECT_EQ(NearestName(Forward({2, 0, 0}), 20.0f, LayerMask::GetMask({"Target"})), "Cell");

    GameObject* others = build(nlohmann::json::parse(R"({
        "name": "Others", "components": [
            {"type": "SphereCollider", "center": [0, 1, 0], "radius": 0.25, "isTrigger": false},
            {"type": "CapsuleCollider", "center": [0, 0, 0], "radius": 0.1, "height": 3, "direction": 2}]})"));
    // Exact comparison works because 0.25 has an exact binary form.
    EXPECT_EQ(others->GetComponent<engine::SphereCollider>()->Radius(), 0.25f);
    EXPECT_EQ(others->GetComponent<engine::CapsuleCollider>()->Direction(), 2);
    EXPECT_EQ(others->GetComponent<engine::CapsuleCollider>()->Height(), 3.0f);

    // A string where a vector belongs has to raise an asset error and not fall back to a default
    // size.
    EXPECT_THROW(build(nlohmann::json::parse(R"({"name": "Bad", "components": [{"type": "BoxCollider", "size": "big"}]})")),
                 engine::AssetError);
}

}  // namespace
}  // namespace physicstest
