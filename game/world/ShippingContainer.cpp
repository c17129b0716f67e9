/*
 * Builds a container as painted skin, steel frame and door bars, plus one collider, from the outer
 * size that SizeOf gives. Walls and door leaves are made in a local frame whose +z looks outwards,
 * and PlacedSkin moves that frame to each side of the box. The frame set on a builder stays in
 * force for what is added next, so Assemble puts it back to identity before it works in container
 * coordinates again. Doors and bars belong to the painted part: without paint neither is built.
 */
#include "game/world/ShippingContainer.h"

#include <cmath>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/scene/ComponentRegistry.h"
#include "game/world/Cladding.h"
#include "game/world/WorldFields.h"

namespace {

const bool shippingContainerRegistered = engine::ComponentRegistry::Register<ShippingContainer>("ShippingContainer", [](auto& t) {
    using F = WorldFields;
    t.Custom("size", F::Named<ShippingContainer>(&ShippingContainer::size, "Twenty, Forty"))
        .Custom("doorsOpen", F::InRange<ShippingContainer>(&ShippingContainer::doorsOpen, 0.0f, 180.0f))
        .Field("seed", &ShippingContainer::seed)
        .Field("paint", &ShippingContainer::paint)
        .Field("frame", &ShippingContainer::frame)
        .Field("bars", &ShippingContainer::bars);
});

constexpr float kPost = 0.16f;  // corner posts and rails

// The rotation applies first and the move second, so the wall turns about its own origin. A yaw of
// 0 faces +z, 90 faces +x and -90 faces -x.
glm::mat4 PlacedSkin(const glm::vec3& at, float yawDegrees) {
    return glm::rotate(glm::translate(glm::mat4(1.0f), at), glm::radians(yawDegrees), glm::vec3(0, 1, 0));
}

}  // namespace

// Returns false for an unknown name and does not touch `out`.
bool EnumFromName(const std::string& name, ShippingContainer::Size& out) {
    if (name == "Twenty") {
        out = ShippingContainer::Size::Twenty;
    } else if (name == "Forty") {
        out = ShippingContainer::Size::Forty;
    } else {
        return false;
    }
    return true;
}

// Two short ones end to end measure 12.12 m, 0.07 m less than a long one.
glm::vec3 ShippingContainer::SizeOf(Size s) {
    return {s == Size::Twenty ? 6.06f : 12.19f, 2.59f, 2.44f};
}

void ShippingContainer::Assemble(PieceAssembly& out) const {
    const glm::vec3 dims = SizeOf(size);
    const float hl = dims.x * 0.5f;
    const float hw = dims.z * 0.5f;
    const float h = dims.y;
    // The skin fills the height between `foot` and `head`, and the rails below use the same two
    // values, so changing either moves both together.
    const float foot = kPost;
    const float head = h - 0.12f;
    if (!paint.None()) {
        MeshBuilder& skin = out.Part("Paint", paint.Get());
        const Cladding::Ribs ribs{0.42f, 0.2f, 0.045f};
        // The two long sides, the blind end and the roof.
        for (const float side : {1.0f, -1.0f}) {
            // The x range is symmetric about the middle, so the same numbers serve the far side
            // after the half turn.
            skin.SetFrame(PlacedSkin({0.0f, 0.0f, hw * side}, side > 0.0f ? 0.0f : 180.0f));
            const float x0 = -hl + kPost;
            Cladding::Upright(skin, x0, hl - kPost, foot, head, head, ribs, x0 + 0.1f);
        }
        skin.SetFrame(PlacedSkin({-hl, 0.0f, 0.0f}, -90.0f));
        Cladding::Upright(skin, -hw + kPost, hw - kPost, foot, head, head, ribs, -hw + kPost + 0.1f);
        skin.SetFrame(glm::mat4(1.0f));
        // The roof lies 2 cm below the rails' tops; at full height the two would share a plane and
        // flicker.
        skin.Box({-hl, head, -hw}, {hl, h - 0.02f, hw}, MeshBuilder::kTop);
        // The doors: two leaves at the +x end, each hinged at its outer edge.
        const float leaf = hw - kPost;
        for (const float side : {1.0f, -1.0f}) {
            // At 0 degrees both leaves have a yaw of 90 and meet at z = 0. At 90 degrees the +z
            // leaf has a yaw of 0 and the -z leaf 180, so both point straight out along +x.
            const glm::vec3 hinge(hl, 0.0f, (hw - kPost) * side);
            const float turn = -doorsOpen * side;  // both leaves swing out of the end
            skin.SetFrame(PlacedSkin(hinge, 90.0f + turn));
            // In the leaf's frame the face looks out of the end; the leaf runs from its hinge inwards.
            const float a = side > 0.0f ? 0.0f : -leaf;
            const float b = side > 0.0f ? leaf : 0.0f;
            // Both faces are needed, as an open leaf shows its inner side.
            skin.Box({a, foot, -0.03f}, {b, head, 0.03f}, MeshBuilder::kFront | MeshBuilder::kBack);
            if (!bars.None()) {
                MeshBuilder& rods = out.Part("Bars", bars.Get());
                // The bars take over the leaf's frame, so they swing with the door.
                rods.SetFrame(skin.Frame());
                for (const float u : {0.25f, 0.7f}) {
                    const float x = a + (b - a) * u;
                    rods.Prism({x, 0.0f, 0.07f}, 0.03f, foot + 0.1f, head - 0.1f, 4, false);
                    rods.Box({x - 0.05f, foot + 1.0f, 0.03f}, {x + 0.05f, foot + 1.25f, 0.12f}, MeshBuilder::kAllButBottom);
                }
                rods.SetFrame(glm::mat4(1.0f));
            }
        }
        skin.SetFrame(glm::mat4(1.0f));
    }
    if (!frame.None()) {
        // Corner posts, bottom and top rails, and the end frames.
        MeshBuilder& steel = out.Part("Frame", frame.Get());
        // Posts run the full height. The rails start one post width in, so they butt against the
        // posts without overlapping them.
        for (const float x : {-hl, hl - kPost}) {
            for (const float z : {-hw, hw - kPost}) {
                steel.Box({x, 0.0f, z}, {x + kPost, h, z + kPost}, MeshBuilder::kAllButBottom);
            }
        }
        for (const float z : {-hw, hw - kPost}) {
            steel.Box({-hl + kPost, 0.0f, z}, {hl - kPost, foot, z + kPost}, MeshBuilder::kSides | MeshBuilder::kTop);
            steel.Box({-hl + kPost, head, z}, {hl - kPost, h, z + kPost}, MeshBuilder::kAll);
        }
        for (const float x : {-hl, hl - kPost}) {
            steel.Box({x, 0.0f, -hw + kPost}, {x + kPost, foot, hw - kPost}, MeshBuilder::kSides | MeshBuilder::kTop);
            steel.Box({x, head, -hw + kPost}, {x + kPost, h, hw - kPost}, MeshBuilder::kAll);
        }
    }
    // The collider is the closed box at any door angle; open leaves reach outside it.
    out.Collider({0.0f, h * 0.5f, 0.0f}, dims);
}
