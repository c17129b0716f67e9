/*
 * Merges static child renderers into fewer meshes, once. Start only raises a flag and LateUpdate
 * does the work, though Build may also be called directly. Build sorts the renderers into groups
 * by material and ground cell, copies their geometry into the batch object's space, creates one
 * child object per group and finally marks the originals as batched. The transforms are read at
 * that moment and not followed afterwards.
 */
#include "engine/render/StaticBatch.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <map>
#include <string>
#include <tuple>

#include <glm/gtc/matrix_inverse.hpp>

#include "engine/render/Frustum.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

namespace engine {

namespace {

// Geometry gathered for one output mesh: vertices in the batch object's space, indices counted
// from the start of this group's own vertices.
struct Group {
    std::shared_ptr<Material> material;
    std::vector<Mesh::Vertex> vertices;
    std::vector<std::uint32_t> indices;
};

// Blended surfaces generally need sorting by distance, which a merged mesh cannot offer. An Opaque
// material with alpha below 0.999 counts as translucent too.
bool Translucent(const Material& m) {
    return m.GetRenderMode() == Material::RenderMode::Transparent ||
           (m.GetRenderMode() == Material::RenderMode::Opaque && m.GetColor().a < 0.999f);
}

// The cell a coordinate falls in. A centre far out (or not a number, from a transform whose
// values overflow) goes to the outermost cell rather than into an undefined conversion.
long CellOf(float coordinate, float cellSize) {
    constexpr double kFarthest = 1.0e9;
    // Floor rather than truncation, so cells keep equal width across zero: with size 40, -5 falls
    // in cell -1 and 5 in cell 0.
    const double cell = std::floor(static_cast<double>(coordinate) / static_cast<double>(cellSize));
    // Clamp would let NaN through, so it is caught first and goes to cell 0; infinities clamp to
    // the limits, which fit even a 32-bit long.
    if (std::isnan(cell)) {
        return 0;
    }
    return static_cast<long>(std::clamp(cell, -kFarthest, kFarthest));
}

}  // namespace

void StaticBatch::Start() { pending_ = true; }

void StaticBatch::LateUpdate() {
    if (pending_) {
        pending_ = false;
        Build();
    }
}

void StaticBatch::Build() {
    // After a direct call to Build, a later Start raises the flag again; this test turns the
    // resulting second call into a no-op.
    if (built_) {
        return;
    }
    built_ = true;
    pending_ = false;
    GameObject* self = GetGameObject();
    const glm::mat4 toBatch = GetTransform()->WorldToLocalMatrix();

    // Materials by identity; inline materials that look alike share the first one's group.
    std::vector<std::shared_ptr<Material>> canonical;
    auto canonicalOf = [&](const std::shared_ptr<Material>& m) -> std::shared_ptr<Material> {
        for (const auto& c : canonical) {
            // Materials with a resource path match only by identity, so a change to one shared
            // material cannot reach parts that used another.
            if (c == m || (c->ResourcePath().empty() && m->ResourcePath().empty() && c->SameLook(*m))) {
                return c;
            }
        }
        canonical.push_back(m);
        return m;
    };

    std::shared_ptr<Material> plain;
    using Key = std::tuple<size_t, long, long>;  // material, cell x, cell z
    // The ordered map makes numbering follow the key: first material in order of appearance, then
    // cell x, then cell z.
    std::map<Key, Group> groups;
    std::vector<MeshRenderer*> merged;
    for (MeshRenderer* r : self->GetComponentsInChildren<MeshRenderer>(false)) {
        // Skipping renderers that are already batched keeps nested batches from drawing the same
        // geometry twice.
        if (!r->Enabled() || !r->IsStatic() || r->IsBatched() || (r->SharedMaterial() && Translucent(*r->SharedMaterial()))) {
            continue;
        }
        const std::shared_ptr<const Mesh> mesh = r->DrawnMesh();
        if (!mesh || mesh->Indices().empty()) {
            continue;
        }
        // A renderer without a material draws with the default one; those share one too.
        if (!r->SharedMaterial() && !plain) {
            plain = std::make_shared<Material>();
        }
        const std::shared_ptr<Material> material = canonicalOf(r->SharedMaterial() ? r->SharedMaterial() : plain);
        const size_t materialIndex =
            static_cast<size_t>(std::find(canonical.begin(), canonical.end(), material) - canonical.begin());
        const glm::mat4 world = r->GetTransform()->LocalToWorldMatrix();
        long cx = 0;
        long cz = 0;
        if (cellSize_ > 0.0f) {
            glm::vec3 centre;
            glm::vec3 half;
            // The centre of the world box decides the cell for the whole mesh; nothing is cut at a
            // border. With size 40, a centre at x = 95, z = -5 goes to cell (2, -1).
            Frustum::WorldBox(world, mesh->BoundsMin(), mesh->BoundsMax(), centre, half);
            cx = CellOf(centre.x, cellSize_);
            cz = CellOf(centre.z, cellSize_);
        }
        Group& g = groups[{materialIndex, cx, cz}];
        g.material = material;
        const glm::mat4 m = toBatch * world;
        // The inverse transpose keeps normals perpendicular under uneven scale, where the plain
        // matrix would tilt them.
        const glm::mat3 n = glm::inverseTranspose(glm::mat3(m));
        const auto first = static_cast<std::uint32_t>(g.vertices.size());
        for (const Mesh::Vertex& v : mesh->Vertices()) {
            const glm::vec3 normal = n * v.normal;
            // A normal whose length is zero or not a number fails the test below and becomes
            // straight up, avoiding a division that yields NaN.
            const float length = glm::length(normal);
            g.vertices.push_back({glm::vec3(m * glm::vec4(v.position, 1.0f)),
                                  length > 0.0f ? normal / length : glm::vec3(0, 1, 0), v.uv});
        }
        // Shifts indices past the vertices already in the group: with 24 there before, index 3
        // becomes 27.
        for (const std::uint32_t i : mesh->Indices()) {
            g.indices.push_back(first + i);
        }
        merged.push_back(r);
    }

    int n = 0;
    for (auto& [key, g] : groups) {
        GameObject* part = GameObject::Create("StaticBatch" + std::to_string(n++), self);
        // Merged geometry takes the batch object's layer, whatever layers the originals had.
        part->SetLayer(self->Layer());
        // Winding follows the normals again, so mirrored parts face the right way.
        std::shared_ptr<const Mesh> mesh = Mesh::FromTriangles(std::move(g.vertices), std::move(g.indices));
        MeshRenderer* renderer = part->AddComponent<MeshRenderer>();
        renderer->SetMesh(std::move(mesh));
        renderer->SetSharedMaterial(g.material);
        renderer->MarkSeen();  // the parts it merges count for visibility, not the merged mesh
        parts_.emplace_back(part);
    }
    // The originals are marked only after their replacements exist.
    for (MeshRenderer* r : merged) {
        r->SetBatched(true);
    }
    mergedRenderers_ = static_cast<int>(merged.size());
}

namespace {
// Template values pass through SetCellSize, so a negative size becomes 0 and turns the split by
// cells off.
const bool staticBatchRegistered = ComponentRegistry::Register<StaticBatch>(
    "StaticBatch", [](auto& t) { t.Setter("cellSize", &StaticBatch::SetCellSize); });
}  // namespace

}  // namespace engine
