/*
 * Spreads café tables evenly along x at half the terrace's depth and closes the ends with
 * planters. Assemble works out the places and AddTable adds the furniture, the parasol and the
 * colliders for one of them. Empty materials drop their meshes, while the table and parasol
 * colliders stay.
 */
#include "game/world/CafeTerrace.h"

#include <algorithm>

#include "engine/scene/ComponentRegistry.h"
#include "game/world/Planter.h"
#include "game/world/WorldFields.h"

namespace {
const bool cafeTerraceRegistered = engine::ComponentRegistry::Register<CafeTerrace>("CafeTerrace", [](auto& t) {
    using F = WorldFields;
    t.Custom("width", F::InRange<CafeTerrace>(&CafeTerrace::width, 1.5f, 60.0f))
        .Custom("depth", F::InRange<CafeTerrace>(&CafeTerrace::depth, 1.2f, 20.0f))
        .Custom("tables", F::InRange<CafeTerrace>(&CafeTerrace::tables, 0, 30))
        .Field("parasols", &CafeTerrace::parasols)
        .Field("planters", &CafeTerrace::planters)
        .Field("parasol", &CafeTerrace::parasol)
        .Field("parasolAlternate", &CafeTerrace::parasolAlternate)
        .Field("tabletop", &CafeTerrace::tabletop)
        .Field("metal", &CafeTerrace::metal)
        .Field("seed", &CafeTerrace::seed);
});

// A chair facing +z (its back at -z) in the chair's own placement.
void Chair(MeshBuilder& metal, const glm::vec3& at, bool facesPlusX) {
    // The chair looks along x: s points to the table, and only the back depends on it, since seat
    // and legs are symmetric.
    const float s = facesPlusX ? 1.0f : -1.0f;
    // Seat, four legs and a back on the far side from the table.
    metal.Box(at + glm::vec3(-0.22f, 0.44f, -0.22f), at + glm::vec3(0.22f, 0.48f, 0.22f), MeshBuilder::kAll);
    for (const float x : {-0.2f, 0.17f}) {
        for (const float z : {-0.2f, 0.17f}) {
            metal.Box(at + glm::vec3(x, 0.0f, z), at + glm::vec3(x + 0.03f, 0.44f, z + 0.03f), MeshBuilder::kSides);
        }
    }
    // With s = 1 the back spans -0.22 to -0.18, with s = -1 it spans 0.18 to 0.22; min and max
    // keep the box's lower corner first.
    const float bx = -0.22f * s;
    metal.Box(at + glm::vec3(std::min(bx, bx + 0.04f * s), 0.48f, -0.22f),
              at + glm::vec3(std::max(bx, bx + 0.04f * s), 0.9f, 0.22f), MeshBuilder::kAll);
}
}  // namespace

// The foot of the table stands at the given point, with a chair 0.65 to either side along x. One
// box collider serves the table and both chairs.
void CafeTerrace::AddTable(PieceAssembly& out, const glm::vec3& at, int index) const {
    if (!metal.None()) {
        MeshBuilder& frame = out.Part("Furniture", metal.Get());
        frame.Prism(at, 0.04f, 0.0f, 0.72f, 5, false);
        frame.Prism(at, 0.25f, 0.0f, 0.03f, 6, true);
        Chair(frame, at + glm::vec3(-0.65f, 0.0f, 0.0f), true);
        Chair(frame, at + glm::vec3(0.65f, 0.0f, 0.0f), false);
        if (parasols) {
            frame.Prism(at, 0.03f, 0.72f, 2.45f, 5, true);
        }
    }
    if (!tabletop.None()) {
        out.Part("Tabletops", tabletop.Get()).Prism(at, 0.38f, 0.72f, 0.76f, 8, true);
    }
    out.Collider(at + glm::vec3(0.0f, 0.38f, 0.0f), {1.6f, 0.9f, 0.8f});
    if (parasols) {
        // Odd tables take the alternate cloth, or the main one if the alternate is empty. It must
        // stay a reference, because the address decides the part's name below and so keeps one
        // material to a part.
        const MaterialSlot& cloth = index % 2 == 1 && !parasolAlternate.None() ? parasolAlternate : parasol;
        if (!cloth.None()) {
            const char* part = &cloth == &parasol ? "Parasols" : "ParasolsAlternate";
            MeshBuilder& canopy = out.Part(part, cloth.Get());
            // A cone from radius 1.25 at 2.1 up to a point at 2.55; the second call has equal
            // heights and so makes a flat disc.
            canopy.Frustum(at, 1.25f, 2.1f, 0.0f, 2.55f, 8, false);
            canopy.Frustum(at, 0.0f, 2.1f, 1.25f, 2.1f, 8, false);  // the underside
        }
        out.Collider(at + glm::vec3(0.0f, 2.33f, 0.0f), {2.4f, 0.45f, 2.4f});
    }
}

void CafeTerrace::Assemble(PieceAssembly& out) const {
    const float hw = width * 0.5f;
    // A planter reaches 0.55 in from its end, so 0.7 leaves a gap of 0.15. At the smallest width,
    // 1.5, the span is still 0.1.
    const float ends = planters ? 0.7f : 0.0f;
    const float span = width - 2.0f * ends;
    for (int i = 0; i < tables; ++i) {
        // Each table stands in the middle of an equal share: width 8 with planters and 3 tables
        // gives x = -2.2, 0 and 2.2. Zero tables never reach this division.
        const float x = -hw + ends + span * (static_cast<float>(i) + 0.5f) / static_cast<float>(tables);
        AddTable(out, {x, 0.0f, depth * 0.5f}, i);
    }
    if (planters) {
        const MaterialSlot box("Materials/World/Concrete");
        const MaterialSlot soil("Materials/World/Soil");
        const MaterialSlot leaves("Materials/World/Foliage");
        for (const float x : {-hw + 0.3f, hw - 0.3f}) {
            Planter::AddShape(out, {x, 0.0f, depth * 0.5f}, {0.5f, 0.55f, depth - 0.2f}, box, soil, leaves);
            // Repeats the size given to the planter, with the centre at half of 0.55; change both
            // together.
            out.Collider({x, 0.275f, depth * 0.5f}, {0.5f, 0.55f, depth - 0.2f});
        }
    }
}
