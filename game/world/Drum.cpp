/*
 * Builds a drum from a painted prism, two hoops, a rim and a box collider, all placed from height
 * and radius.
 */
#include "game/world/Drum.h"

#include "engine/scene/ComponentRegistry.h"
#include "game/world/WorldFields.h"

namespace {
const bool drumRegistered = engine::ComponentRegistry::Register<Drum>("Drum", [](auto& t) {
    using F = WorldFields;
    t.Custom("height", F::InRange<Drum>(&Drum::height, 0.2f, 3.0f))
        .Custom("radius", F::InRange<Drum>(&Drum::radius, 0.05f, 2.0f))
        .Field("seed", &Drum::seed)
        .Field("paint", &Drum::paint)
        .Field("rim", &Drum::rim);
});

constexpr int kSides = 10;
}  // namespace

void Drum::Assemble(PieceAssembly& out) const {
    if (!paint.None()) {
        out.Part("Paint", paint.Get()).Prism({0, 0, 0}, radius, 0.0f, height, kSides, true, false);
    }
    if (!rim.None()) {
        MeshBuilder& hoops = out.Part("Rim", rim.Get());
        // Four percent over the radius holds the hoops clear of the paint, about 1.2 cm at radius
        // 0.29.
        const float r = radius * 1.04f;
        for (const float at : {0.33f, 0.67f}) {
            hoops.Prism({0, 0, 0}, r, height * at - 0.02f, height * at + 0.02f, kSides, false, false);
        }
        // Ending 1 cm above the barrel keeps the rim's top out of the plane of the painted top.
        hoops.Prism({0, 0, 0}, r, height - 0.04f, height + 0.01f, kSides, true, false);
    }
    out.Collider({0.0f, height * 0.5f, 0.0f}, {radius * 2.0f, height, radius * 2.0f});
}
