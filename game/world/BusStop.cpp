/*
 * Writes a bus shelter into the given PieceAssembly as named mesh parts and box colliders, placed
 * around the origin by half the length and half the depth. Frame, sign and glass are skipped when
 * their material is empty, but the three colliders at the end are added either way.
 */
#include "game/world/BusStop.h"

#include "engine/scene/ComponentRegistry.h"
#include "game/world/Bench.h"
#include "game/world/Billboard.h"
#include "game/world/WorldFields.h"

#include <glm/gtc/matrix_transform.hpp>

namespace {
const bool busStopRegistered = engine::ComponentRegistry::Register<BusStop>("BusStop", [](auto& t) {
    using F = WorldFields;
    t.Custom("length", F::InRange<BusStop>(&BusStop::length, 1.5f, 20.0f))
        .Custom("depth", F::InRange<BusStop>(&BusStop::depth, 0.8f, 5.0f))
        .Custom("height", F::InRange<BusStop>(&BusStop::height, 2.0f, 5.0f))
        .Field("frame", &BusStop::frame)
        .Field("glass", &BusStop::glass)
        .Field("poster", &BusStop::poster)
        .Field("wood", &BusStop::wood)
        .Field("sign", &BusStop::sign)
        .Field("seed", &BusStop::seed);
});
}  // namespace

void BusStop::Assemble(PieceAssembly& out) const {
    const float hl = length * 0.5f;
    const float hd = depth * 0.5f;
    if (!frame.None()) {
        MeshBuilder& metal = out.Part("Frame", frame.Get());
        metal.Box({-hl - 0.1f, height, -hd - 0.1f}, {hl + 0.1f, height + 0.12f, hd + 0.25f}, MeshBuilder::kAll);
        // These are the posts' lower corners; taking off 0.08 on the far sides keeps the outer
        // faces flush with length and depth.
        for (const float x : {-hl, hl - 0.08f}) {
            for (const float z : {-hd, hd - 0.08f}) {
                metal.Box({x, 0.0f, z}, {x + 0.08f, height, z + 0.08f}, MeshBuilder::kSides);
            }
        }
        // The stop sign: a pole by the kerb with a round plate.
        metal.Prism({hl + 0.8f, 0.0f, hd + 0.3f}, 0.05f, 0.0f, 2.8f, 6, true);
    }
    if (!sign.None()) {
        MeshBuilder& plate = out.Part("StopSign", sign.Get());
        // The prism's axis is y, so a quarter turn about x lays it along z and the plate's flat
        // faces look to the kerb and back.
        plate.SetFrame(glm::rotate(glm::translate(glm::mat4(1.0f), {hl + 0.8f, 2.6f, hd + 0.3f}), glm::radians(90.0f),
                                   glm::vec3(1, 0, 0)));
        plate.Prism({0, 0, 0}, 0.3f, -0.03f, 0.03f, 10, true, true);
    }
    if (!glass.None()) {
        MeshBuilder& panes = out.Part("Glass", glass.Get());
        panes.Box({-hl + 0.08f, 0.15f, -hd + 0.02f}, {hl - 0.08f, height - 0.05f, -hd + 0.05f},
                  MeshBuilder::kFront | MeshBuilder::kBack);
        panes.Box({-hl + 0.02f, 0.15f, -hd + 0.08f}, {-hl + 0.05f, height - 0.05f, hd - 0.08f},
                  MeshBuilder::kLeft | MeshBuilder::kRight);
    }
    // A lit poster standing at the open end, facing the kerb.
    const glm::mat4 at = glm::rotate(glm::translate(glm::mat4(1.0f), {hl - 0.04f, 0.0f, 0.0f}), glm::radians(90.0f),
                                     glm::vec3(0, 1, 0));
    // The quarter turn lays local x along the shelter's depth, so the poster stops 0.1 short of
    // both edges. A seed of 4 passes 1 + 4 % 3 = 2.
    Billboard::AddPoster(out, at, {-hd + 0.1f, 0.3f}, {hd - 0.1f, height - 0.2f}, 0.05f, 1 + seed % 3, poster);
    Bench::AddShape(out, glm::translate(glm::mat4(1.0f), {0.0f, 0.0f, -hd + 0.45f}), length * 0.6f, wood, frame);
    // The slab overhangs 0.1 at the back and 0.25 at the front, hence depth + 0.35 and a centre
    // moved towards +z.
    out.Collider({0.0f, height + 0.06f, 0.07f}, {length + 0.2f, 0.12f, depth + 0.35f});
    out.Collider({0.0f, height * 0.5f, -hd + 0.035f}, {length, height, 0.07f});
    out.Collider({-hl + 0.035f, height * 0.5f, 0.0f}, {0.07f, height, depth});
}
