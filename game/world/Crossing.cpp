/*
 * Registers the crossing's fields with their ranges and paints the bars and stop lines as thin
 * boxes of which just the top is drawn. The paint goes into a single part, so an empty marking
 * slot leaves nothing to build, and no collider is added.
 */
#include "game/world/Crossing.h"

#include <cmath>

#include "engine/scene/ComponentRegistry.h"
#include "game/world/WorldFields.h"

namespace {
const bool crossingRegistered = engine::ComponentRegistry::Register<Crossing>("Crossing", [](auto& t) {
    using F = WorldFields;
    t.Custom("roadWidth", F::InRange<Crossing>(&Crossing::roadWidth, 1.0f, 100.0f))
        .Custom("length", F::InRange<Crossing>(&Crossing::length, 0.5f, 20.0f))
        .Custom("stripeWidth", F::InRange<Crossing>(&Crossing::stripeWidth, 0.1f, 3.0f))
        .Custom("gap", F::InRange<Crossing>(&Crossing::gap, 0.1f, 3.0f))
        .Field("stopLines", &Crossing::stopLines)
        .Field("marking", &Crossing::marking)
        .Field("seed", &Crossing::seed);
});
constexpr float kCrossingPaint = 0.015f;  // above the road's own lines
}  // namespace

void Crossing::Assemble(PieceAssembly& out) const {
    if (marking.None()) {
        return;
    }
    MeshBuilder& paint = out.Part("Markings", marking.Get());
    const float hl = length * 0.5f;
    const float period = stripeWidth + gap;
    // n bars take n * period - gap, which has to fit the road less 0.3 m at each side. A 12 m road
    // with 0.5 m bars and gaps gives floor(11.9) = 11 bars, 10.5 m in all, starting at z = -5.25.
    const int stripes = std::max(1, static_cast<int>(std::floor((roadWidth - 0.6f + gap) / period)));
    // Centred across the road, leaving the gutters clear.
    const float start = -(static_cast<float>(stripes) * period - gap) * 0.5f;
    for (int i = 0; i < stripes; ++i) {
        const float z = start + period * static_cast<float>(i);
        paint.Box({-hl, 0.0f, z}, {hl, kCrossingPaint, z + stripeWidth}, MeshBuilder::kTop);
    }
    if (stopLines) {
        // The 1 m minimum road width leaves at least 0.2 m of line after the 0.3 m margin.
        const float hw = roadWidth * 0.5f;
        // Each direction stops before the crossing on its own half of the road.
        paint.Box({-hl - 1.8f, 0.0f, -hw + 0.3f}, {-hl - 1.5f, kCrossingPaint, 0.0f}, MeshBuilder::kTop);
        paint.Box({hl + 1.5f, 0.0f, 0.0f}, {hl + 1.8f, kCrossingPaint, hw - 0.3f}, MeshBuilder::kTop);
    }
}
