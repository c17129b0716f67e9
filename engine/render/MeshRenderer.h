#pragma once
// Draws its object's mesh (from the MeshFilter on the object, or its own "mesh" field when the
// object has none) with a material, lit by the scene's directional light and ambient colour.
//
// Template fields: "mesh" ("Box", "Sphere", "Cylinder", "Capsule", "Plane", "Quad"),
// "material" (a resource path, shared with every other user, or an inline description, see
// Material), the shortcuts "color" and "emission" (an emission colour also switches the
// "_EMISSION" keyword on), which give this renderer its own copy of the material, and
// "static" (scenery that never moves, for a StaticBatch to merge).
#include <memory>
#include <optional>

#include "engine/core/Color.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/scene/Component.h"

namespace engine {

class MeshRenderer : public Component {
public:
    const char* TypeName() const override { return "MeshRenderer"; }

    // The mesh drawn: the MeshFilter's when the object has one, else this renderer's own.
    std::shared_ptr<const Mesh> DrawnMesh() const;
    // This renderer's own mesh, used when the object has no MeshFilter.
    void SetMesh(std::shared_ptr<const Mesh> mesh) { mesh_ = std::move(mesh); }
    void SetPrimitive(PrimitiveType type) { mesh_ = Mesh::Primitive(type); }

    // The material as it may be shared with other renderers (changing it changes them all).
    const std::shared_ptr<Material>& SharedMaterial() const { return material_; }
    void SetSharedMaterial(std::shared_ptr<Material> material);
    // This renderer's own material: a shared one is copied the first time it is asked for.
    Material* GetMaterial();

    // Template shortcuts, applied over the material when the object wakes.
    void SetColorField(const Color& color) { colorField_ = color; }
    void SetEmissionField(const Color& color) { emissionField_ = color; }

    // A static renderer never moves: scenery that the static batcher may merge with others of
    // the same material (template field "static").
    bool IsStatic() const { return static_; }
    void SetStatic(bool isStatic) { static_ = isStatic; }

    // A batched renderer is drawn by a StaticBatch's merged mesh instead of by itself; it
    // still counts for first visibility.
    bool IsBatched() const { return batched_; }
    void SetBatched(bool batched) { batched_ = batched; }

    // Whether OnBecameVisible has already been sent for this renderer.
    bool WasSeen() const { return seen_; }
    void MarkSeen() { seen_ = true; }

    // Applies the template's colour and emission shortcuts.
    void Awake() override;
    // Joins the renderers waiting to be seen by the main camera (until they are).
    void OnEnable() override;

private:
    std::shared_ptr<const Mesh> mesh_;
    std::shared_ptr<Material> material_;
    bool ownsMaterial_ = false;
    std::optional<Color> colorField_;
    std::optional<Color> emissionField_;
    bool seen_ = false;
    bool static_ = false;
    bool batched_ = false;
    bool watched_ = false;  // waiting with Visibility to be seen
};

}  // namespace engine
