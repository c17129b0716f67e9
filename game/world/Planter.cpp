/*
 * Builds a planter from up to three parts: the box with its rim, the sunken earth, and a row of
 * faceted lumps. Each is left out when its material slot is none. AddShape draws at a given place
 * and size and adds no collider, so Assemble, which calls it with the fields, adds one for the
 * box; the bush above it has none.
 */
#include "game/world/Planter.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/ComponentRegistry.h"
#include "game/world/WorldFields.h"

namespace {
const bool planterRegistered = engine::ComponentRegistry::Register<Planter>("Planter", [](auto& t) {
    using F = WorldFields;
    // The smallest width and depth, 0.3, still leave 0.14 of earth between two rims of 0.08.
    t.Custom("width", F::InRange<Planter>(&Planter::width, 0.3f, 20.0f))
        .Custom("depth", F::InRange<Planter>(&Planter::depth, 0.3f, 20.0f))
        .Custom("height", F::InRange<Planter>(&Planter::height, 0.1f, 3.0f))
        .Field("box", &Planter::box)
        .Field("soil", &Planter::soil)
        .Field("leaves", &Planter::leaves)
        .Field("seed", &Planter::seed);
});
}  // namespace

void Planter::AddShape(PieceAssembly& out, const glm::vec3& at, const glm::vec3& size, const MaterialSlot& box,
                       const MaterialSlot& soil, const MaterialSlot& leaves) {
    const glm::vec3 h(size.x * 0.5f, size.y, size.z * 0.5f);
    const float rim = 0.08f;
    if (!box.None()) {
        MeshBuilder& walls = out.Part("PlanterBox", box.Get());
        walls.Box(at + glm::vec3(-h.x, 0.0f, -h.z), at + glm::vec3(h.x, h.y, h.z), MeshBuilder::kSides);
        // The rim's top around the earth.
        walls.Box(at + glm::vec3(-h.x, h.y - 0.01f, -h.z), at + glm::vec3(h.x, h.y, -h.z + rim), MeshBuilder::kTop);
        walls.Box(at + glm::vec3(-h.x, h.y - 0.01f, h.z - rim), at + glm::vec3(h.x, h.y, h.z), MeshBuilder::kTop);
        walls.Box(at + glm::vec3(-h.x, h.y - 0.01f, -h.z), at + glm::vec3(-h.x + rim, h.y, h.z), MeshBuilder::kTop);
        walls.Box(at + glm::vec3(h.x - rim, h.y - 0.01f, -h.z), at + glm::vec3(h.x, h.y, h.z), MeshBuilder::kTop);
    }
    if (!soil.None()) {
        out.Part("Soil", soil.Get())
            .Box(at + glm::vec3(-h.x + rim, 0.0f, -h.z + rim), at + glm::vec3(h.x - rim, h.y - 0.05f, h.z - rim),
                 MeshBuilder::kTop);
    }
    if (!leaves.None()) {
        // One lump per metre of box.
        MeshBuilder& bush = out.Part("Bush", leaves.Get());
        // There is at least one lump, because a width of 0.3 rounds to 0 and the step would divide
        // by zero. A width of 1.6 rounds to 2 lumps, centred at -0.4 and 0.4.
        const int lumps = std::max(1, static_cast<int>(std::lround(size.x / 1.0f)));
        const float step = size.x / static_cast<float>(lumps);
        const float r = std::min(step, size.z) * 0.55f;
        for (int i = 0; i < lumps; ++i) {
            const float x = -h.x + step * (static_cast<float>(i) + 0.5f);
            // The centre is 0.45 r above the rim and the lowest point 0.8 r under the centre, so
            // the lump dips into the box.
            bush.Ball(at + glm::vec3(x, h.y + r * 0.45f, 0.0f), {r, r * 0.8f, r}, 3, 6);
        }
    }
}

void Planter::Assemble(PieceAssembly& out) const {
    AddShape(out, glm::vec3(0.0f), {width, height, depth}, box, soil, leaves);
    out.Collider({0.0f, height * 0.5f, 0.0f}, {width, height, depth});
}
