/*
 * Reads a crate's size and materials from a template and builds a plank box wrapped in slightly
 * larger battens. An empty material slot skips its own part, while the box collider is added
 * either way and follows the plain size without the battens.
 */
#include "game/world/Crate.h"

#include "engine/scene/ComponentRegistry.h"

namespace {
const bool crateRegistered = engine::ComponentRegistry::Register<Crate>("Crate", [](auto& t) {
    t.Custom("size",
             [](Crate& c, const nlohmann::json& j, engine::LoadContext& ctx, const std::string& field) {
                 engine::FieldCodec<glm::vec3>::Read(j, c.size, ctx, field);
                 for (int i = 0; i < 3; ++i) {
                     // Written as a negated range test so that NaN, which fails both comparisons,
                     // is refused too.
                     if (!(c.size[i] >= 0.1f && c.size[i] <= 20.0f)) {
                         ctx.Fail(field, "expected three numbers, each from 0.1 to 20");
                     }
                 }
             })
        .Field("wood", &Crate::wood)
        .Field("battens", &Crate::battens)
        .Field("seed", &Crate::seed);
});
}  // namespace

void Crate::Assemble(PieceAssembly& out) const {
    // x and z are halved but y is not, because the origin lies at the bottom.
    const glm::vec3 h(size.x * 0.5f, size.y, size.z * 0.5f);
    if (!wood.None()) {
        MeshBuilder& planks = out.Part("Planks", wood.Get());
        planks.SetTextureScale({1.0f / size.x, 1.0f / size.y});
        planks.Box({-h.x, 0.0f, -h.z}, {h.x, h.y, h.z}, MeshBuilder::kAllButBottom);
    }
    if (!battens.None()) {
        // Battens round the top and bottom edges and up the four corners, standing 2 cm out.
        MeshBuilder& edge = out.Part("Battens", battens.Get());
        const float b = 0.08f;
        const float o = 0.02f;
        for (const float y : {0.0f, h.y - b}) {
            edge.Box({-h.x - o, y, -h.z - o}, {h.x + o, y + b, h.z + o}, MeshBuilder::kSides | MeshBuilder::kTop);
        }
        // Both values are a post's low edge, so the far one steps back by b: a 1 m crate has posts
        // from -0.52 to -0.44 and from 0.44 to 0.52.
        for (const float x : {-h.x - o, h.x - b + o}) {
            for (const float z : {-h.z - o, h.z - b + o}) {
                edge.Box({x, b, z}, {x + b, h.y - b, z + b}, MeshBuilder::kSides);
            }
        }
    }
    out.Collider({0.0f, h.y * 0.5f, 0.0f}, size);
}
