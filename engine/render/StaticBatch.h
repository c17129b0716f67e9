#pragma once
// Merges the static scenery under its object into a few combined meshes, so a whole street
// draws in a handful of draw calls. On its first frame (after every Start of that frame, so
// meshes that generators build on Start are complete) it takes every active, enabled
// MeshRenderer in its tree marked static (template field "static": true) whose material is
// not translucent, groups them by material (the same shared material, or inline materials
// that look alike) and by square cells of the ground ("cellSize" metres, so what lies out of
// view is still skipped), and builds one mesh per group in this object's space, drawn by a
// child object "StaticBatch<n>". The originals stop drawing themselves (their colliders and
// other components are untouched, and they still count for first visibility). The merged
// meshes keep the shared material itself, so switching "_EMISSION" on a shared material
// lights them too. Static means never moving and never hidden: a merged part moved or hidden
// afterwards is still drawn where it was.
//
// Template fields: "cellSize" (metres, default 40; 0 merges each material into one mesh).
#include <vector>

#include "engine/core/Handle.h"
#include "engine/scene/Component.h"

namespace engine {

class GameObject;
class MeshRenderer;

class StaticBatch : public Component {
public:
    const char* TypeName() const override { return "StaticBatch"; }

    // The side of the square ground cells that split a material's mesh (0: no split).
    float CellSize() const { return cellSize_; }
    void SetCellSize(float metres) { cellSize_ = metres < 0.0f ? 0.0f : metres; }

    // Merges now (once; later calls do nothing). Called by itself on its first frame.
    void Build();
    // True once merged.
    bool Built() const { return built_; }
    // How many renderers were merged, and into how many meshes.
    int MergedRenderers() const { return mergedRenderers_; }
    int MergedMeshes() const { return static_cast<int>(parts_.size()); }
    // The objects drawing the merged meshes.
    const std::vector<Handle<GameObject>>& Parts() const { return parts_; }

    // Waits for the end of the first frame.
    void Start() override;
    // Merges at the end of the first frame.
    void LateUpdate() override;

private:
    float cellSize_ = 40.0f;
    bool pending_ = false;
    bool built_ = false;
    int mergedRenderers_ = 0;
    std::vector<Handle<GameObject>> parts_;
};

}  // namespace engine
