/*
 * Picks the mesh and material a renderer draws with, and registers its template fields. The colour
 * and emission shortcuts wait in optionals until Awake, so they land on top of the material
 * whatever order the fields are read in.
 */
#include "engine/render/MeshRenderer.h"

#include "engine/render/MeshFilter.h"
#include "engine/render/Visibility.h"
#include "engine/scene/ComponentRegistry.h"

namespace engine {

std::shared_ptr<const Mesh> MeshRenderer::DrawnMesh() const {
    if (const MeshFilter* filter = GetComponent<MeshFilter>()) {
        return filter->GetMesh();
    }
    return mesh_;
}

// Even a material this renderer had made its own counts as shared from here, so the next
// GetMaterial copies it.
void MeshRenderer::SetSharedMaterial(std::shared_ptr<Material> material) {
    material_ = std::move(material);
    ownsMaterial_ = false;
}

Material* MeshRenderer::GetMaterial() {
    if (!material_) {
        material_ = std::make_shared<Material>();
        ownsMaterial_ = true;
    } else if (!ownsMaterial_) {
        // The copy replaces the shared material here only; other holders keep theirs and see no
        // change.
        material_ = material_->Clone();
        ownsMaterial_ = true;
    }
    return material_.get();
}

void MeshRenderer::Awake() {
    if (colorField_) {
        GetMaterial()->SetColor(*colorField_);
    }
    if (emissionField_) {
        Material* m = GetMaterial();
        m->SetEmissionColor(*emissionField_);
        m->EnableKeyword("_EMISSION");
    }
    // Emptied so that a later Awake can't paint the template's values over changes made since.
    colorField_.reset();
    emissionField_.reset();
}

void MeshRenderer::OnEnable() {
    // Either flag stops a second Watch when the object is disabled and enabled again.
    if (!seen_ && !watched_) {
        watched_ = true;
        Visibility::Watch(this);
    }
}

namespace {
const bool meshRendererRegistered = ComponentRegistry::Register<MeshRenderer>("MeshRenderer", [](auto& t) {
    t.Setter("mesh", &MeshRenderer::SetPrimitive)
        .Setter("color", &MeshRenderer::SetColorField)
        .Setter("emission", &MeshRenderer::SetEmissionField)
        .Setter("static", &MeshRenderer::SetStatic)
        .Custom("material", [](MeshRenderer& r, const nlohmann::json& j, LoadContext& ctx, const std::string& field) {
            std::shared_ptr<Material> material;
            FieldCodec<std::shared_ptr<Material>>::Read(j, material, ctx, field);
            r.SetSharedMaterial(std::move(material));
        });
});
}  // namespace

}  // namespace engine
