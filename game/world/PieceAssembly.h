#pragma once
// What a generator makes of its parameters, before it becomes scene objects: one mesh per
// named part (each part has one material, so a whole street batches into one draw per
// material), the boxes that stop shots and people, and the lights that shine at night. Emit
// turns it into children of the piece: a child per part, named after it, with a MeshFilter and
// a MeshRenderer; the boxes as BoxColliders on the piece itself (Default layer: scenery stops
// a shot but is never a target); each light as a child with a PointLight.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <glm/vec3.hpp>

#include "engine/core/Color.h"
#include "game/world/MeshBuilder.h"

namespace engine {
class GameObject;
class Material;
}  // namespace engine

class PieceAssembly {
public:
    // A light bulb of the piece, tied to the glow of a material.
    struct Light {
        std::string name;
        glm::vec3 position{0.0f};
        engine::Color color{1.0f};
        float intensity = 1.0f;
        float range = 10.0f;
        std::shared_ptr<engine::Material> emissionOf;
    };

    // The builder of a named part drawn with a material (created on first use; a part keeps the
    // material it was first given), its frame and texture scale set back to the piece's own.
    MeshBuilder& Part(const std::string& name, const std::shared_ptr<engine::Material>& material);
    // A box that stops shots, in the piece's space.
    void Collider(const glm::vec3& centre, const glm::vec3& size);
    // A light of the piece.
    void AddLight(Light light) { lights_.push_back(std::move(light)); }

    // Parts in the order first used; colliders; lights.
    const std::vector<std::string>& PartNames() const { return order_; }
    const MeshBuilder* FindPart(const std::string& name) const;
    struct Box {
        glm::vec3 centre;
        glm::vec3 size;
    };
    const std::vector<Box>& Colliders() const { return colliders_; }
    const std::vector<Light>& Lights() const { return lights_; }
    // Corners of every part together.
    std::size_t VertexCount() const;

    // Makes the parts, colliders and lights scene objects of `owner` (see above); renderers of
    // a static piece are marked static for batching.
    void Emit(engine::GameObject* owner, bool isStatic) const;

private:
    struct PartData {
        std::shared_ptr<engine::Material> material;
        MeshBuilder builder;
    };
    std::map<std::string, PartData> parts_;
    std::vector<std::string> order_;
    std::vector<Box> colliders_;
    std::vector<Light> lights_;
};
