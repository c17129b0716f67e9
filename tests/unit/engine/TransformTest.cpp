// Transforms and the hierarchy: the Euler convention, world values through parents,
// re-parenting, sibling order and the ways objects are found.
#include <glm/gtc/quaternion.hpp>

#include "EngineFixture.h"

#include "engine/scene/Transform.h"

namespace enginetest {
namespace {

using engine::GameObject;
using engine::Transform;

// Small object trees are built and their local and world values compared with numbers worked out
// by hand; later tests cover child order and the ways of finding objects. Vectors are compared per
// component within a tolerance. Rotations are compared as quaternions where different angles may
// name the same turn. The parameterised fixture below adds a table of angles to the same base, and
// the tests use the engine's plain pointers without ever deleting them.
class TransformTest : public EngineFixture {
protected:
    static Transform* Make(const char* name, GameObject* parent = nullptr) {
        return GameObject::Create(name, parent)->GetTransform();
    }
    static std::vector<std::string> ChildNames(const GameObject* o) {
        std::vector<std::string> names;
        for (const auto& c : o->Children()) {
            names.push_back(c->Name());
        }
        return names;
    }
};

// Uses EXPECT, so all three components are compared even if the first is off. Angles are treated
// as plain numbers: 0 and 360 would count as different.
void ExpectVecNear(const glm::vec3& actual, const glm::vec3& expected, float tolerance = 1e-4f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

bool SameRotation(const glm::quat& a, const glm::quat& b) {
    // A quaternion and its negative are the same rotation, hence the absolute value. The dot
    // product is the cosine of half the angle between the two, so this limit allows about half a
    // degree.
    return std::abs(glm::dot(glm::normalize(a), glm::normalize(b))) > 1.0f - 1e-5f;
}

struct EulerCase {
    glm::vec3 set;
    glm::vec3 forward;  // where (0, 0, 1) points afterwards
};

class EulerTest : public TransformTest, public testing::WithParamInterface<EulerCase> {};

TEST_P(EulerTest, AnglesTurnTheForwardAxisByTheEngineConvention) {
    Transform* t = Make("T");
    t->SetEulerAngles(GetParam().set);
    ExpectVecNear(t->Forward(), GetParam().forward);
}

// Sine of 30 degrees; the next constant is its cosine.
const float kHalf = 0.5f;
const float kRoot3Half = 0.8660254f;
// The last case pins the order of the turns. Pitch 30 first takes forward to (0, -0.5, 0.866),
// then yaw 90 carries z over to x, giving (0.866, -0.5, 0). Yaw first, then pitch about the world
// x axis, would leave (1, 0, 0).
INSTANTIATE_TEST_SUITE_P(
    PitchDownYawRight, EulerTest,
    testing::Values(EulerCase{{30, 0, 0}, {0, -kHalf, kRoot3Half}},  // pitch 30 looks down
                    EulerCase{{-30, 0, 0}, {0, kHalf, kRoot3Half}},
                    EulerCase{{0, 90, 0}, {1, 0, 0}},  // yaw 90 looks right
                    EulerCase{{0, -90, 0}, {-1, 0, 0}},
                    EulerCase{{0, 0, 45}, {0, 0, 1}},  // roll keeps the forward axis
                    EulerCase{{30, 90, 0}, {kRoot3Half, -kHalf, 0}}));

TEST_F(TransformTest, ReportedAnglesLieInZeroTo360AndRebuildTheSameRotation) {
    // The tiny negative roll is an edge case: -1e-6 + 360 rounds to exactly 360 in a float, which
    // the upper bound below rejects. 725 needs more than one full turn taken off.
    const glm::vec3 cases[] = {{0, -90, 0},   {10, 20, 30},  {-45, 0, 0},  {0, 0, -1e-6f}, {350, 725, -10},
                               {120, 30, 0},  {89, 10, 0},   {0, 360, 0},  {-10, -20, -30}};
    for (const glm::vec3& set : cases) {
        SCOPED_TRACE(testing::Message() << set.x << "," << set.y << "," << set.z);
        Transform* t = Make("T");
        t->SetLocalEulerAngles(set);
        const glm::vec3 got = t->LocalEulerAngles();
        for (int i = 0; i < 3; ++i) {
            EXPECT_GE(got[i], 0.0f);
            EXPECT_LT(got[i], 360.0f);
        }
        // The angles themselves may differ from those set: (120, 30, 0) is the same rotation as
        // (60, 210, 180).
        EXPECT_TRUE(SameRotation(Transform::EulerToQuat(got), t->LocalRotation()));
    }
    Transform* yawLeft = Make("Y");
    yawLeft->SetEulerAngles({0, -90, 0});
    ExpectVecNear(yawLeft->EulerAngles(), {0, 270, 0});
}

TEST_F(TransformTest, ChildWorldValuesComposeThroughTheParent) {
    Transform* parent = Make("Parent");
    Transform* child = Make("Child", parent->GetGameObject());
    parent->SetPosition({10, 0, 0});
    parent->SetEulerAngles({0, 90, 0});
    parent->SetLocalScale(glm::vec3(2.0f));
    child->SetLocalPosition({0, 0, 1});
    child->SetLocalEulerAngles({0, 90, 0});
    // One unit forward of a parent yawed right is +x; scaled by 2.
    ExpectVecNear(child->Position(), {12, 0, 0});
    // The two yaws add up: 90 from the parent and 90 of its own.
    ExpectVecNear(child->EulerAngles(), {0, 180, 0});
    ExpectVecNear(child->LossyScale(), glm::vec3(2.0f));
    child->SetPosition({10, 4, 0});
    // The child sits 4 above the parent in world space; the yaw leaves y alone and the parent's
    // scale of 2 halves it.
    ExpectVecNear(child->LocalPosition(), {0, 2, 0});
    ExpectVecNear(parent->InverseTransformPoint(child->Position()), child->LocalPosition());
}

TEST_F(TransformTest, SetParentKeepsWorldValuesOnlyWhenAsked) {
    Transform* parent = Make("Parent");
    parent->SetPosition({5, 0, 0});
    parent->SetEulerAngles({0, 90, 0});
    parent->SetLocalScale({2, 2, 2});
    Transform* stays = Make("Stays");
    stays->SetPosition({1, 2, 3});
    stays->SetEulerAngles({0, 45, 0});
    Transform* moves = Make("Moves");
    moves->SetPosition({1, 2, 3});

    // To keep a world scale of 1 under a parent scaled by 2, the local scale has to become one
    // half.
    stays->SetParent(parent, true);
    moves->SetParent(parent, false);
    ExpectVecNear(stays->Position(), {1, 2, 3});
    ExpectVecNear(stays->EulerAngles(), {0, 45, 0});
    ExpectVecNear(stays->LossyScale(), glm::vec3(1.0f));
    ExpectVecNear(moves->LocalPosition(), {1, 2, 3});
    // The local values stay, so the object moves in the world: (1, 2, 3) doubled is (2, 4, 6), yaw
    // 90 makes it (6, 4, -2), and the parent's position brings it to (11, 4, -2).
    ExpectVecNear(moves->Position(), parent->TransformPoint({1, 2, 3}));
    EXPECT_EQ(stays->Parent(), parent);
    // Of the three objects only the parent is still a root.
    EXPECT_EQ(engine::World::Get().SceneRoots().size(), 1u);

    // Back to the root, and a cycle is refused.
    stays->SetParent(nullptr, true);
    ExpectVecNear(stays->Position(), {1, 2, 3});
    // The new parent is this object's own child. The call leaves the hierarchy as it was and does
    // not throw.
    parent->SetParent(moves, true);
    EXPECT_EQ(parent->Parent(), nullptr);
}

TEST_F(TransformTest, SetParentUnderAMirroredParentKeepsTheWorldScale) {
    Transform* mirror = Make("Mirror");
    mirror->SetLocalScale({-1, 2, 1});
    Transform* t = Make("T");
    t->SetLocalScale({3, 3, 3});
    t->SetParent(mirror, true);
    ExpectVecNear(t->LossyScale(), {3, 3, 3});
    // World scale divided by the parent's, per component: 3 / -1, 3 / 2 and 3 / 1. If the parent's
    // sign were dropped, x would be stored as 3 and come out as -3 in the world.
    ExpectVecNear(t->LocalScale(), {-3, 1.5f, 3});
}

TEST_F(TransformTest, SiblingOrderMovesAndClamps) {
    GameObject* parent = GameObject::Create("Parent");
    for (const char* n : {"A", "B", "C", "D"}) {
        GameObject::Create(n, parent);
    }
    Transform* a = parent->FindChildPath("A")->GetTransform();
    a->SetAsLastSibling();
    EXPECT_EQ(ChildNames(parent), (std::vector<std::string>{"B", "C", "D", "A"}));
    EXPECT_EQ(a->GetSiblingIndex(), 3);
    // The index is the place in the finished list: A leaves the end and stands at 1, pushing C and
    // D back.
    a->SetSiblingIndex(1);
    EXPECT_EQ(ChildNames(parent), (std::vector<std::string>{"B", "A", "C", "D"}));
    // Below 0 counts as 0, and the 99 further down as the last place, 3.
    a->SetSiblingIndex(-5);
    EXPECT_EQ(ChildNames(parent), (std::vector<std::string>{"A", "B", "C", "D"}));
    a->SetSiblingIndex(99);
    EXPECT_EQ(ChildNames(parent), (std::vector<std::string>{"B", "C", "D", "A"}));
    parent->FindChildPath("D")->GetTransform()->SetAsFirstSibling();
    EXPECT_EQ(ChildNames(parent), (std::vector<std::string>{"D", "B", "C", "A"}));
    EXPECT_EQ(parent->GetTransform()->GetChild(2)->Name(), "C");
    // Four children have indices 0 to 3; one past the end gives null and no error.
    EXPECT_EQ(parent->GetTransform()->GetChild(4), nullptr);
    // Re-parenting to the same parent moves to the end.
    parent->FindChildPath("B")->SetParent(parent);
    EXPECT_EQ(ChildNames(parent), (std::vector<std::string>{"D", "C", "A", "B"}));
}

TEST_F(TransformTest, FindingByPathByNameAndByType) {
    GameObject* root = GameObject::Create("Root");
    GameObject* panel = GameObject::Create("Panel", root);
    GameObject* hidden = GameObject::Create("Button", panel);
    // Active itself but under a hidden parent, which separates an object's own state from its
    // state in the hierarchy.
    GameObject* hiddenDeep = GameObject::Create("Deep", hidden);
    hidden->SetActive(false);
    GameObject* shown = GameObject::Create("Button", root);
    GameObject* kept = GameObject::Create("Kept");
    GameObject::DontDestroyOnLoad(kept);
    GameObject* keptChild = GameObject::Create("Only", kept);

    // Paths are of direct children, active or not.
    EXPECT_EQ(root->GetTransform()->Find("Panel/Button"), hidden->GetTransform());
    EXPECT_EQ(root->GetTransform()->Find("Panel/Button/Deep"), hiddenDeep->GetTransform());
    // Follows the root's own child "Button", which has no children; the button under the panel is
    // not tried instead.
    EXPECT_EQ(root->GetTransform()->Find("Button/Deep"), nullptr);
    EXPECT_EQ(root->GetTransform()->Find("Panel/Nope"), nullptr);
    EXPECT_EQ(root->FindDescendant("Deep"), hiddenDeep);
    // The panel's subtree is searched before the root's second child, so the hidden button is met
    // first.
    EXPECT_EQ(root->FindDescendant("Button"), hidden) << "depth first, inactive included";
    // The search starts below the object and does not consider the object itself.
    EXPECT_EQ(root->FindDescendant("Root"), nullptr);

    // Find skips inactive objects and those under them, and reaches kept-alive objects.
    EXPECT_EQ(GameObject::Find("Button"), shown);
    EXPECT_EQ(GameObject::Find("Deep"), nullptr);
    EXPECT_EQ(GameObject::Find("Only"), keptChild);

    auto* hiddenProbe = hiddenDeep->AddComponent<Probe>();
    // The only probe so far sits under the hidden button; passing true in the next call lets
    // inactive objects count.
    EXPECT_EQ(GameObject::FindObjectOfType<Probe>(), nullptr);
    EXPECT_EQ(GameObject::FindObjectOfType<Probe>(true), hiddenProbe);
    auto* keptProbe = keptChild->AddComponent<Probe>();
    EXPECT_EQ(GameObject::FindObjectOfType<Probe>(), keptProbe);
}

}  // namespace
}  // namespace enginetest
