#pragma once
// Which mesh an object shows: one of the generated primitive shapes (or a mesh built in code).
// The MeshRenderer on the same object draws it.
#include <memory>

#include "engine/render/Mesh.h"
#include "engine/scene/Component.h"

namespace engine {

class MeshFilter : public Component {
public:
    const char* TypeName() const override { return "MeshFilter"; }
    // The mesh shown (a unit box until set).
    const std::shared_ptr<const Mesh>& GetMesh() const { return mesh_; }
    void SetMesh(std::shared_ptr<const Mesh> mesh) { mesh_ = std::move(mesh); }
    // Shows a primitive shape.
    void SetPrimitive(PrimitiveType type) { mesh_ = Mesh::Primitive(type); }

private:
    std::shared_ptr<const Mesh> mesh_ = Mesh::Primitive(PrimitiveType::Box);
};

}  // namespace engine
