/*
 * Gathers a piece's named meshes, collision boxes and lights, then makes scene objects of them. A
 * generator calls Part, draws into the builder it gets back, and adds boxes and lights. Emit reads
 * all this without changing it, so a second Emit on the same owner would add everything again.
 * parts_ finds a part by name while order_ keeps the order of first use, and Part fills both
 * together.
 */
#include "game/world/PieceAssembly.h"

#include "engine/physics/BoxCollider.h"
#include "engine/render/Material.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/PointLight.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

MeshBuilder& PieceAssembly::Part(const std::string& name, const std::shared_ptr<engine::Material>& material) {
    auto it = parts_.find(name);
    if (it == parts_.end()) {
        order_.push_back(name);
        it = parts_.emplace(name, PartData{material, MeshBuilder()}).first;
    }
    // The reference stays valid while other parts are added, since map entries don't move. Asking
    // for the same name again resets the frame of this same builder, also for a caller still
    // holding it.
    MeshBuilder& builder = it->second.builder;
    builder.SetFrame(glm::mat4(1.0f));
    builder.SetTextureScale({1.0f, 1.0f});
    return builder;
}

void PieceAssembly::Collider(const glm::vec3& centre, const glm::vec3& size) { colliders_.push_back({centre, size}); }

const MeshBuilder* PieceAssembly::FindPart(const std::string& name) const {
    const auto it = parts_.find(name);
    return it == parts_.end() ? nullptr : &it->second.builder;
}

std::size_t PieceAssembly::VertexCount() const {
    std::size_t n = 0;
    for (const auto& [name, part] : parts_) {
        n += part.builder.VertexCount();
    }
    return n;
}

void PieceAssembly::Emit(engine::GameObject* owner, bool isStatic) const {
    for (const std::string& name : order_) {
        const PartData& part = parts_.at(name);
        // A part that was asked for but never drawn into gets no child.
        if (part.builder.Empty()) {
            continue;
        }
        engine::GameObject* child = engine::GameObject::Create(name, owner);
        child->SetLayer(owner->Layer());
        child->AddComponent<engine::MeshFilter>()->SetMesh(part.builder.Build());
        auto* renderer = child->AddComponent<engine::MeshRenderer>();
        renderer->SetSharedMaterial(part.material);
        renderer->SetStatic(isStatic);
    }
    for (const Box& box : colliders_) {
        auto* collider = owner->AddComponent<engine::BoxCollider>();
        collider->SetCenter(box.centre);
        collider->SetSize(box.size);
    }
    for (const Light& light : lights_) {
        engine::GameObject* child = engine::GameObject::Create(light.name, owner);
        child->GetTransform()->SetLocalPosition(light.position);
        auto* bulb = child->AddComponent<engine::PointLight>();
        bulb->SetColor(light.color);
        bulb->SetIntensity(light.intensity);
        bulb->SetRange(light.range);
        bulb->SetEmissionOf(light.emissionOf);
    }
}
