/*
 * Builds a tree from a tapered trunk, an optional grate and a crown that is either a cone or a
 * group of lumps. All heights derive from trunkHeight and the crown radius. The crown branch also
 * records how high the crown reaches, and the second collider is sized from that.
 */
#include "game/world/Tree.h"

#include <cmath>

#include "engine/scene/ComponentRegistry.h"
#include "game/world/WorldFields.h"

namespace {
const bool treeRegistered = engine::ComponentRegistry::Register<Tree>("Tree", [](auto& t) {
    using F = WorldFields;
    t.Custom("trunkHeight", F::InRange<Tree>(&Tree::trunkHeight, 0.3f, 20.0f))
        .Custom("crown", F::InRange<Tree>(&Tree::crown, 0.3f, 10.0f))
        .Custom("style", F::Named<Tree>(&Tree::style, "Round, Cone"))
        .Field("grate", &Tree::grate)
        .Field("bark", &Tree::bark)
        .Field("leaves", &Tree::leaves)
        .Field("metal", &Tree::metal)
        .Field("seed", &Tree::seed);
});
}  // namespace

bool EnumFromName(const std::string& name, Tree::Style& out) {
    if (name == "Round") {
        out = Tree::Style::Round;
    } else if (name == "Cone") {
        out = Tree::Style::Cone;
    } else {
        return false;
    }
    return true;
}

void Tree::Assemble(PieceAssembly& out) const {
    const float r = crown;
    if (!bark.None()) {
        MeshBuilder& wood = out.Part("Trunk", bark.Get());
        // The trunk runs half a crown radius up into the leaves, so no gap shows where the two
        // meet.
        wood.Frustum({0, 0, 0}, 0.16f, 0.0f, 0.1f, trunkHeight + r * 0.5f, 6, false);
    }
    if (grate && !metal.None()) {
        out.Part("Grate", metal.Get()).Box({-0.6f, 0.0f, -0.6f}, {0.6f, 0.02f, 0.6f}, MeshBuilder::kTop);
    }
    float top = trunkHeight;
    if (!leaves.None()) {
        MeshBuilder& crownMesh = out.Part("Crown", leaves.Get());
        if (style == Style::Cone) {
            crownMesh.Frustum({0, 0, 0}, r, trunkHeight, 0.0f, trunkHeight + r * 3.0f, 7, true);
            top = trunkHeight + r * 3.0f;
        } else {
            // A main lump and two smaller ones, placed by the tree's variety.
            const float lift = trunkHeight + r * 0.85f;
            // The lump's half height is 0.9 r around a centre 0.85 r above the trunk height, so it
            // dips 0.05 r below that height.
            crownMesh.Ball({0.0f, lift, 0.0f}, {r, r * 0.9f, r}, 4, 7);
            for (int i = 0; i < 2; ++i) {
                // The second lump's angle gets an extra half turn. The separate salts 11, 23 and
                // 37 give angle, size and height their own variety values.
                const float a = 6.2831853f * (VarietyUnit(11u + i) + 0.5f * static_cast<float>(i));
                const float s = r * (0.55f + 0.2f * VarietyUnit(23u + i));
                const glm::vec3 at(std::sin(a) * r * 0.6f, lift + r * (0.25f + 0.3f * VarietyUnit(37u + i)),
                                   std::cos(a) * r * 0.6f);
                crownMesh.Ball(at, {s, s * 0.9f, s}, 3, 6);
            }
            // With trunkHeight 2.4 and crown 1.8, lift is 3.93 and the crown's collider ends at
            // 6.09.
            top = lift + r * 1.2f;
        }
    }
    out.Collider({0.0f, trunkHeight * 0.5f, 0.0f}, {0.32f, trunkHeight, 0.32f});
    out.Collider({0.0f, (trunkHeight + top) * 0.5f, 0.0f}, {r * 1.8f, top - trunkHeight, r * 1.8f});
}
