/*
 * Builds a bench from boxes through a static AddShape that other pieces can call with their own
 * frame. AddShape makes mesh only; the collider comes from Assemble, so other callers add one
 * themselves if they need it.
 */
#include "game/world/Bench.h"

#include "engine/scene/ComponentRegistry.h"
#include "game/world/WorldFields.h"

namespace {
const bool benchRegistered = engine::ComponentRegistry::Register<Bench>("Bench", [](auto& t) {
    t.Custom("length", WorldFields::InRange<Bench>(&Bench::length, 0.6f, 10.0f))
        .Field("wood", &Bench::wood)
        .Field("metal", &Bench::metal)
        .Field("seed", &Bench::seed);
});
}  // namespace

void Bench::AddShape(PieceAssembly& out, const glm::mat4& frame, float length, const MaterialSlot& wood,
                     const MaterialSlot& metal) {
    const float h = length * 0.5f;
    if (!wood.None()) {
        MeshBuilder& slats = out.Part("Slats", wood.Get());
        slats.SetFrame(frame);
        for (int i = 0; i < 3; ++i) {
            // Slats 0.13 deep every 0.16 leave gaps of 0.03: they start at -0.22, -0.06 and 0.10.
            const float z = -0.22f + 0.16f * static_cast<float>(i);
            slats.Box({-h, 0.42f, z}, {h, 0.46f, z + 0.13f}, MeshBuilder::kAll);
        }
        for (int i = 0; i < 2; ++i) {
            // The two back slats span 0.58 to 0.70 and 0.76 to 0.88.
            const float y = 0.58f + 0.18f * static_cast<float>(i);
            slats.Box({-h, y, -0.3f}, {h, y + 0.12f, -0.26f}, MeshBuilder::kAll);
        }
    }
    if (!metal.None()) {
        MeshBuilder& legs = out.Part("BenchLegs", metal.Get());
        legs.SetFrame(frame);
        // x is the lower edge of a leg 0.05 wide, so both legs stand 0.15 in from the ends.
        for (const float x : {-h + 0.15f, h - 0.2f}) {
            legs.Box({x, 0.0f, -0.24f}, {x + 0.05f, 0.42f, 0.2f}, MeshBuilder::kSides | MeshBuilder::kTop);
            legs.Box({x, 0.42f, -0.32f}, {x + 0.05f, 0.92f, -0.27f}, MeshBuilder::kAll);
        }
    }
}

void Bench::Assemble(PieceAssembly& out) const {
    AddShape(out, glm::mat4(1.0f), length, wood, metal);
    out.Collider({0.0f, 0.46f, -0.05f}, {length, 0.92f, 0.55f});
}
