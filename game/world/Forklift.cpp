/*
 * Builds a forklift from boxes and prisms at fixed measures, with the fork height and the optional
 * load as the parts that vary. The carriage, forks, pallet and crate are placed relative to that
 * height, so they rise together. Parts are grouped by material and an empty slot skips its group;
 * the two body colliders are added regardless, the upper one after the load because its top
 * depends on it.
 */
#include "game/world/Forklift.h"

#include <algorithm>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/scene/ComponentRegistry.h"
#include "game/world/WorldFields.h"

namespace {

const bool forkliftRegistered = engine::ComponentRegistry::Register<Forklift>("Forklift", [](auto& t) {
    using F = WorldFields;
    // Shares kMaxLift with the class, so the accepted range follows when that limit is changed.
    t.Custom("forkHeight", F::InRange<Forklift>(&Forklift::forkHeight, 0.0f, Forklift::kMaxLift))
        .Field("load", &Forklift::load)
        .Field("seed", &Forklift::seed)
        .Field("paint", &Forklift::paint)
        .Field("frame", &Forklift::frame)
        .Field("tyre", &Forklift::tyre)
        .Field("seat", &Forklift::seat)
        .Field("wood", &Forklift::wood)
        .Field("battens", &Forklift::battens);
});

constexpr float kHalfWidth = 0.58f;
// The mast is 0.1 m deep behind this face, so it starts at 0.65, exactly where the body's box
// ends.
constexpr float kMastZ = 0.75f;   // the mast's face
// Measured from the mast's face, so the forks end at z = 1.9.
constexpr float kForkReach = 1.15f;

}  // namespace

void Forklift::Assemble(PieceAssembly& out) const {
    const float hw = kHalfWidth;
    if (!paint.None()) {
        MeshBuilder& body = out.Part("Paint", paint.Get());
        body.Box({-hw, 0.22f, -1.0f}, {hw, 1.0f, 0.65f}, MeshBuilder::kAllButBottom);
        // The counterweight, rounded at the back.
        body.Prism({0.0f, 0.0f, -1.0f}, hw, 0.25f, 1.12f, 10, true, false);
    }
    if (!seat.None()) {
        MeshBuilder& chair = out.Part("Seat", seat.Get());
        chair.Box({-0.24f, 1.0f, -0.6f}, {0.24f, 1.12f, -0.15f}, MeshBuilder::kAllButBottom);
        chair.Box({-0.24f, 1.12f, -0.65f}, {0.24f, 1.6f, -0.55f}, MeshBuilder::kAll);
    }
    const float lift = forkHeight;
    if (!frame.None()) {
        MeshBuilder& steel = out.Part("Frame", frame.Get());
        // The overhead guard: four posts and a roof of bars.
        for (const float x : {-hw + 0.04f, hw - 0.1f}) {
            for (const float z : {-0.85f, 0.42f}) {
                steel.Box({x, 1.0f, z}, {x + 0.06f, 2.15f, z + 0.06f}, MeshBuilder::kSides);
            }
        }
        steel.Box({-hw + 0.04f, 2.1f, -0.85f}, {hw - 0.04f, 2.18f, 0.48f}, MeshBuilder::kAll);
        // The mast, the carriage and the forks.
        for (const float x : {-0.42f, 0.32f}) {
            steel.Box({x, 0.1f, kMastZ - 0.1f}, {x + 0.1f, 2.35f, kMastZ}, MeshBuilder::kAll);
        }
        steel.Box({-0.42f, 2.2f, kMastZ - 0.1f}, {0.42f, 2.3f, kMastZ}, MeshBuilder::kAll);
        steel.Box({-0.45f, lift + 0.05f, kMastZ}, {0.45f, lift + 0.65f, kMastZ + 0.06f}, MeshBuilder::kAll);
        for (const float x : {-0.34f, 0.24f}) {
            steel.Box({x, lift, kMastZ + 0.06f}, {x + 0.1f, lift + 0.05f, kMastZ + kForkReach}, MeshBuilder::kAll);
        }
    }
    if (!tyre.None()) {
        MeshBuilder& wheels = out.Part("Wheels", tyre.Get());
        struct Wheel {
            float z;
            float r;
        };
        for (const Wheel w : {Wheel{0.4f, 0.32f}, Wheel{-0.75f, 0.24f}}) {
            for (const float side : {-1.0f, 1.0f}) {
                // A prism stands along y, so it is first turned 90 degrees about z to lie along x,
                // then moved out to the side. Raising it by its own radius makes wheels of both
                // sizes rest on the ground.
                wheels.SetFrame(glm::rotate(glm::translate(glm::mat4(1.0f), {(hw - 0.08f) * side, w.r, w.z}),
                                            glm::radians(90.0f), glm::vec3(0, 0, 1)));
                wheels.Prism({0, 0, 0}, w.r, -0.11f, 0.11f, 8, true, true);
            }
        }
        // The frame stays set on the builder, so it is put back before anything else can draw with
        // it.
        wheels.SetFrame(glm::mat4(1.0f));
    }
    float top = 2.35f;
    if (load && !wood.None()) {
        // A pallet on the forks with a crate on it.
        MeshBuilder& planks = out.Part("Load", wood.Get());
        // Starts 2 cm in front of the carriage, whose face is at kMastZ + 0.06.
        const float z0 = kMastZ + 0.08f;
        const float z1 = z0 + 1.0f;
        planks.Box({-0.55f, lift + 0.05f, z0}, {0.55f, lift + 0.2f, z1}, MeshBuilder::kAllButBottom);
        planks.Box({-0.48f, lift + 0.2f, z0 + 0.05f}, {0.48f, lift + 1.1f, z1 - 0.05f}, MeshBuilder::kAllButBottom);
        if (!battens.None()) {
            MeshBuilder& edges = out.Part("LoadBattens", battens.Get());
            edges.Box({-0.5f, lift + 1.02f, z0 + 0.03f}, {0.5f, lift + 1.1f, z1 - 0.03f}, MeshBuilder::kSides | MeshBuilder::kTop);
        }
        // A load at height 2.2 raises the top to 3.3; at 0.1 it reaches just 1.2 and the mast's
        // 2.35 stands.
        top = std::max(top, lift + 1.1f);
        out.Collider({0.0f, lift + 0.6f, (z0 + z1) * 0.5f}, {1.1f, 1.1f, 1.0f});
    }
    out.Collider({0.0f, 0.7f, -0.2f}, {2.0f * hw, 1.0f, 1.9f});
    // Continues from 1.2, where the lower box ends, up to top: for 2.35 the centre is 1.775 and
    // the height 1.15.
    out.Collider({0.0f, 1.2f + (top - 1.2f) * 0.5f, -0.2f}, {2.0f * hw, top - 1.2f, 1.5f});
}
