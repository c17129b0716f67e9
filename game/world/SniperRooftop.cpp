#include "game/world/SniperRooftop.h"

#include <algorithm>

#include "engine/scene/ComponentRegistry.h"
#include "game/world/RooftopProp.h"
#include "game/world/WorldFields.h"

namespace {
const bool sniperRooftopRegistered = engine::ComponentRegistry::Register<SniperRooftop>("SniperRooftop", [](auto& t) {
    using F = WorldFields;
    t.Custom("width", F::InRange<SniperRooftop>(&SniperRooftop::width, 2.0f, 200.0f))
        .Custom("depth", F::InRange<SniperRooftop>(&SniperRooftop::depth, 2.0f, 200.0f))
        .Custom("height", F::InRange<SniperRooftop>(&SniperRooftop::height, 0.5f, 200.0f))
        .Custom("parapet", F::InRange<SniperRooftop>(&SniperRooftop::parapet, 0.0f, 3.0f))
        .Custom("thickness", F::InRange<SniperRooftop>(&SniperRooftop::thickness, 0.1f, 2.0f))
        .Field("facade", &SniperRooftop::facade)
        .Field("coping", &SniperRooftop::coping)
        .Field("roof", &SniperRooftop::roof)
        .Field("metal", &SniperRooftop::metal)
        .Field("seed", &SniperRooftop::seed);
});
}  // namespace

void SniperRooftop::Assemble(PieceAssembly& out) const {
    const float hw = width * 0.5f;
    const float h = height;
    const float top = h + parapet;
    const float t = std::min(thickness, std::min(width, depth) * 0.25f);
    if (!facade.None()) {
        MeshBuilder& walls = out.Part("Walls", facade.Get());
        walls.SetTextureScale({1.0f / 3.0f, 1.0f / 3.0f});
        walls.Box({-hw, 0.0f, -depth}, {hw, top, 0.0f}, MeshBuilder::kSides);
        if (parapet > 0.0f) {
            // Inner faces of the parapet: the front one is what the sniper looks over.
            walls.Quad({-hw + t, h, -t}, {hw - t, h, -t}, {hw - t, top, -t}, {-hw + t, top, -t}, {0, 0, -1});
            walls.Quad({-hw + t, h, -depth + t}, {hw - t, h, -depth + t}, {hw - t, top, -depth + t},
                       {-hw + t, top, -depth + t}, {0, 0, 1});
            walls.Quad({-hw + t, h, -depth + t}, {-hw + t, h, -t}, {-hw + t, top, -t}, {-hw + t, top, -depth + t}, {1, 0, 0});
            walls.Quad({hw - t, h, -depth + t}, {hw - t, h, -t}, {hw - t, top, -t}, {hw - t, top, -depth + t}, {-1, 0, 0});
        }
    }
    if (!roof.None()) {
        MeshBuilder& gravel = out.Part("Roof", roof.Get());
        gravel.SetTextureScale({0.25f, 0.25f});
        gravel.Quad({-hw + t, h, -depth + t}, {-hw + t, h, -t}, {hw - t, h, -t}, {hw - t, h, -depth + t}, {0, 1, 0});
    }
    if (parapet > 0.0f && !coping.None()) {
        // Coping stones, a little wider than the wall, with their joints every 1.2 m as facets.
        MeshBuilder& stones = out.Part("Coping", coping.Get());
        const float o = 0.04f;
        const float y1 = top + 0.07f;
        int stone = 0;
        for (float x = -hw - o; x < hw + o - 0.01f; x += 1.2f, ++stone) {
            // Every other stone sits a little higher, so the joints read when the view sinks.
            const float x1 = std::min(x + 1.2f, hw + o);
            const float lift = stone % 2 == 0 ? 0.0f : 0.015f;
            stones.Box({x, top, -t - o}, {x1, y1 + lift, o}, MeshBuilder::kAllButBottom);
            stones.Box({x, top, -depth - o}, {x1, y1 + lift, -depth + t + o}, MeshBuilder::kAllButBottom);
        }
        stones.Box({-hw - o, top, -depth + t}, {-hw + t + o, y1, -t}, MeshBuilder::kTop | MeshBuilder::kLeft | MeshBuilder::kRight);
        stones.Box({hw - t - o, top, -depth + t}, {hw + o, y1, -t}, MeshBuilder::kTop | MeshBuilder::kLeft | MeshBuilder::kRight);
    }
    // A few things on the roof behind the sniper: a stair hut's door is not needed, but vents
    // and a unit make the roof read as a roof when the view sinks.
    const MaterialSlot detail("Materials/World/MetalDark");
    RooftopProp::AddShape(out, RooftopProp::Kind::AcUnit, {-hw + 2.0f, h, -depth + 2.5f}, metal, detail, true);
    RooftopProp::AddShape(out, RooftopProp::Kind::Vent, {hw - 1.8f, h, -depth * 0.5f}, metal, detail, true);
    // The block below the roof, and the parapet's four stretches (the front one stops low shots).
    out.Collider({0.0f, h * 0.5f, -depth * 0.5f}, {width, h, depth});
    if (parapet > 0.0f) {
        const float py = h + parapet * 0.5f;
        out.Collider({0.0f, py, -t * 0.5f}, {width, parapet, t});
        out.Collider({0.0f, py, -depth + t * 0.5f}, {width, parapet, t});
        out.Collider({-hw + t * 0.5f, py, -depth * 0.5f}, {t, parapet, depth - 2.0f * t});
        out.Collider({hw - t * 0.5f, py, -depth * 0.5f}, {t, parapet, depth - 2.0f * t});
    }
}
