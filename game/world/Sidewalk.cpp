/*
 * Builds a raised slab with paving on top, kerb stones along the chosen long edges and one
 * collider. Assemble first settles the height and the kerb width, then derives from them the strip
 * in z that is left for paving; paving and kerbs both use these values, so they meet without
 * overlap. The registration supplies names and ranges for the fields, and EnumFromName translates
 * the kerb's name.
 */
#include "game/world/Sidewalk.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/ComponentRegistry.h"
#include "game/world/WorldFields.h"

namespace {
const bool sidewalkRegistered = engine::ComponentRegistry::Register<Sidewalk>("Sidewalk", [](auto& t) {
    using F = WorldFields;
    t.Custom("length", F::InRange<Sidewalk>(&Sidewalk::length, 0.3f, 2000.0f))
        .Custom("width", F::InRange<Sidewalk>(&Sidewalk::width, 0.3f, 500.0f))
        .Custom("height", F::InRange<Sidewalk>(&Sidewalk::height, 0.0f, 1.0f))
        .Custom("kerb", F::Named<Sidewalk>(&Sidewalk::kerb, "Front, Back, Both, None"))
        .Custom("kerbWidth", F::InRange<Sidewalk>(&Sidewalk::kerbWidth, 0.05f, 1.0f))
        .Field("paving", &Sidewalk::paving)
        .Field("kerbStone", &Sidewalk::kerbStone)
        .Field("seed", &Sidewalk::seed);
});
}  // namespace

// Returns false on an unknown name, with `out` unchanged.
bool EnumFromName(const std::string& name, Sidewalk::Kerb& out) {
    if (name == "Front") {
        out = Sidewalk::Kerb::Front;
    } else if (name == "Back") {
        out = Sidewalk::Kerb::Back;
    } else if (name == "Both") {
        out = Sidewalk::Kerb::Both;
    } else if (name == "None") {
        out = Sidewalk::Kerb::None;
    } else {
        return false;
    }
    return true;
}

void Sidewalk::Assemble(PieceAssembly& out) const {
    const float hl = length * 0.5f;
    const float hw = width * 0.5f;
    // A height of 0 is allowed in a template; the 5 mm minimum keeps the paving off the ground
    // plane and gives the collider some thickness.
    const float h = std::max(height, 0.005f);
    const bool front = kerb == Kerb::Front || kerb == Kerb::Both;
    const bool back = kerb == Kerb::Back || kerb == Kerb::Both;
    // Two kerbs can take at most 80 percent of the width, so z0 stays below z1. A width of 0.3
    // cuts a 1 m kerb to 0.12.
    const float kw = std::min(kerbWidth, width * 0.4f);
    // With the default 4 m width and a front kerb of 0.25 m, the paving runs from -2 to 1.75.
    const float z0 = back ? -hw + kw : -hw;
    const float z1 = front ? hw - kw : hw;
    if (!paving.None()) {
        MeshBuilder& top = out.Part("Paving", paving.Get());
        // Cells are at most 10 m long and split the length only; the width stays in one piece.
        const int cells = std::max(1, static_cast<int>(std::ceil(length / 10.0f)));
        for (int i = 0; i < cells; ++i) {
            const float x0 = -hl + length * static_cast<float>(i) / static_cast<float>(cells);
            const float x1 = -hl + length * static_cast<float>(i + 1) / static_cast<float>(cells);
            top.Quad({x0, h, z0}, {x0, h, z1}, {x1, h, z1}, {x1, h, z0}, {0, 1, 0});
        }
        // The slab's own edges where there is no kerb stone, and its ends.
        if (!front) {
            // The box has no depth in z, as the one upright face asked for is all that is needed.
            top.Box({-hl, 0.0f, hw}, {hl, h, hw}, MeshBuilder::kFront);
        }
        if (!back) {
            top.Box({-hl, 0.0f, -hw}, {hl, h, -hw}, MeshBuilder::kBack);
        }
        // The ends stop at z0 and z1 because each kerb stone closes its own ends.
        top.Box({-hl, 0.0f, z0}, {hl, h, z1}, MeshBuilder::kLeft | MeshBuilder::kRight);
    }
    if (!kerbStone.None() && (front || back)) {
        MeshBuilder& stone = out.Part("Kerb", kerbStone.Get());
        if (front) {
            stone.Box({-hl, 0.0f, hw - kw}, {hl, h, hw}, MeshBuilder::kTop | MeshBuilder::kFront | MeshBuilder::kLeft | MeshBuilder::kRight);
        }
        if (back) {
            stone.Box({-hl, 0.0f, -hw}, {hl, h, -hw + kw}, MeshBuilder::kTop | MeshBuilder::kBack | MeshBuilder::kLeft | MeshBuilder::kRight);
        }
    }
    // One box covers paving and kerbs alike, and is added even when both materials are none.
    out.Collider({0.0f, h * 0.5f, 0.0f}, {length, h, width});
}
