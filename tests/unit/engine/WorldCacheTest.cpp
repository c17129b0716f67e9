// Cached world values: whatever mixture of changes and partial reads happens, every world
// value read equals the one composed from the chain of parents at that moment, bit for bit,
// and UI layout driven through the transforms still lands in the right place.
#include <random>

#include <glm/gtc/quaternion.hpp>

#include "EngineFixture.h"

#include "engine/scene/Transform.h"
#include "engine/ui/RectTransform.h"

namespace enginetest {
namespace {

using engine::GameObject;
using engine::Transform;

// The world values as the chain of parents gives them, computed afresh.
glm::mat4 ChainMatrix(const Transform* t) {
    return t->Parent() ? ChainMatrix(t->Parent()) * t->LocalMatrix() : t->LocalMatrix();
}
glm::quat ChainRotation(const Transform* t) {
    return t->Parent() ? ChainRotation(t->Parent()) * t->LocalRotation() : t->LocalRotation();
}
glm::vec3 ChainScale(const Transform* t) {
    return t->Parent() ? ChainScale(t->Parent()) * t->LocalScale() : t->LocalScale();
}
glm::vec3 ChainPosition(const Transform* t) {
    return t->Parent() ? glm::vec3(ChainMatrix(t->Parent()) * glm::vec4(t->LocalPosition(), 1.0f)) : t->LocalPosition();
}

// Compares every cached world value of t with the composed one, exactly.
void ExpectFresh(const Transform* t, const std::string& context) {
    EXPECT_EQ(t->LocalToWorldMatrix(), ChainMatrix(t)) << context << " " << t->Name();
    EXPECT_EQ(t->WorldToLocalMatrix(), glm::inverse(ChainMatrix(t))) << context << " " << t->Name();
    EXPECT_EQ(t->Position(), ChainPosition(t)) << context << " " << t->Name();
    EXPECT_EQ(t->Rotation(), ChainRotation(t)) << context << " " << t->Name();
    EXPECT_EQ(t->LossyScale(), ChainScale(t)) << context << " " << t->Name();
}

class WorldCacheTest : public EngineFixture {};

TEST_F(WorldCacheTest, RandomChangesAndPartialReadsAlwaysReadFreshValues) {
    // Two trees of six objects; a fixed seed keeps the sequence the same on every run.
    std::vector<Transform*> nodes;
    for (int tree = 0; tree < 2; ++tree) {
        GameObject* root = GameObject::Create("Root" + std::to_string(tree));
        nodes.push_back(root->GetTransform());
        for (int i = 1; i < 6; ++i) {
            GameObject* parent = nodes[static_cast<size_t>(tree * 6 + (i - 1) / 2)]->GetGameObject();
            nodes.push_back(GameObject::Create("N" + std::to_string(tree) + std::to_string(i), parent)->GetTransform());
        }
    }
    std::mt19937 rng(20261201u);
    const auto pick = [&](size_t n) { return static_cast<size_t>(rng() % n); };
    const auto value = [&] { return static_cast<float>(static_cast<int>(rng() % 2001) - 1000) / 250.0f; };
    for (int op = 0; op < 600; ++op) {
        Transform* t = nodes[pick(nodes.size())];
        const glm::vec3 v(value(), value(), value());
        std::string what;
        switch (pick(8)) {
            case 0: t->SetLocalPosition(v); what = "local position"; break;
            case 1: t->SetLocalEulerAngles(v * 40.0f); what = "local angles"; break;
            case 2: t->SetLocalScale(glm::vec3(0.5f) + glm::abs(v) * 0.2f); what = "local scale"; break;
            case 3: t->SetPosition(v); what = "world position"; break;
            case 4: t->SetEulerAngles(v * 40.0f); what = "world angles"; break;
            case 5: t->Translate(v * 0.1f); what = "translate"; break;
            case 6: t->Rotate(v * 10.0f, op % 2 ? engine::Space::Self : engine::Space::World); what = "rotate"; break;
            default: {
                Transform* parent = nodes[pick(nodes.size())];
                if (!parent->IsChildOf(t)) {
                    t->SetParent(op % 3 == 0 ? nullptr : parent, op % 2 == 0);
                }
                what = "parent";
            }
        }
        // Read a few, leaving the rest stale: the next change meets a mixed tree.
        for (int r = 0; r < 3; ++r) {
            ExpectFresh(nodes[pick(nodes.size())], "op " + std::to_string(op) + " after " + what);
        }
        if (HasFailure()) {
            return;
        }
    }
    for (const Transform* t : nodes) {
        ExpectFresh(t, "end");
    }
}

TEST_F(WorldCacheTest, ChangingAParentAfterAChildWasReadReachesTheChildOnly) {
    Transform* root = GameObject::Create("Root")->GetTransform();
    Transform* arm = GameObject::Create("Arm", root->GetGameObject())->GetTransform();
    Transform* hand = GameObject::Create("Hand", arm->GetGameObject())->GetTransform();
    Transform* other = GameObject::Create("Other", root->GetGameObject())->GetTransform();
    hand->SetLocalPosition({0, 1, 0});
    other->SetLocalPosition({2, 0, 0});
    EXPECT_EQ(hand->Position(), glm::vec3(0, 1, 0));
    EXPECT_EQ(other->Position(), glm::vec3(2, 0, 0));

    arm->SetLocalEulerAngles({0, 0, 90});  // turns the hand to -x, leaves the sibling
    EXPECT_NEAR(hand->Position().x, -1.0f, 1e-6f);
    EXPECT_NEAR(hand->Position().y, 0.0f, 1e-6f);
    EXPECT_EQ(other->Position(), glm::vec3(2, 0, 0));

    // Re-parenting without keeping the world place moves the whole subtree.
    arm->SetParent(other, false);
    EXPECT_NEAR(hand->Position().x, 1.0f, 1e-6f);
    ExpectFresh(hand, "re-parented");
    // An inverse read after a change is fresh too.
    root->SetLocalScale(glm::vec3(2.0f));
    EXPECT_EQ(hand->InverseTransformPoint(hand->Position()), glm::vec3(glm::inverse(ChainMatrix(hand)) *
                                                                       glm::vec4(ChainPosition(hand), 1.0f)));
}

TEST_F(WorldCacheTest, UiLayoutStillPlacesChildrenThroughTheTransforms) {
    GameObject* canvas = GameObject::Create("Canvas", nullptr, true);
    auto* canvasRect = static_cast<engine::RectTransform*>(canvas->GetTransform());
    canvasRect->SetSizeDelta({1080, 1920});
    canvasRect->SetAnchoredPosition({540, 960});
    GameObject* panel = GameObject::Create("Panel", canvas, true);
    auto* panelRect = static_cast<engine::RectTransform*>(panel->GetTransform());
    panelRect->SetAnchorMin({0, 0});
    panelRect->SetAnchorMax({1, 1});
    panelRect->SetSizeDelta({0, 0});
    GameObject* button = GameObject::Create("Button", panel, true);
    auto* buttonRect = static_cast<engine::RectTransform*>(button->GetTransform());
    buttonRect->SetSizeDelta({200, 100});
    std::array<glm::vec3, 4> corners{};
    buttonRect->GetWorldCorners(corners);
    EXPECT_EQ(corners[0], glm::vec3(440, 910, 0));

    // The canvas moves and grows: the stretched panel and its centred button follow at once.
    canvasRect->SetAnchoredPosition({600, 1000});
    canvasRect->SetSizeDelta({1200, 2000});
    buttonRect->GetWorldCorners(corners);
    EXPECT_EQ(corners[0], glm::vec3(500, 950, 0));
    EXPECT_EQ(corners[2], glm::vec3(700, 1050, 0));
    canvas->GetTransform()->SetLocalScale(glm::vec3(0.5f));
    buttonRect->GetWorldCorners(corners);
    EXPECT_EQ(corners[0], glm::vec3(550, 975, 0));
}

}  // namespace
}  // namespace enginetest
