#pragma once
// A box-shaped collider: a size along the object's local axes around the collider's centre,
// scaled with the object. A size of zero on one axis makes a flat rectangle (a UI widget's hit
// area) that rays still hit.
#include <glm/vec3.hpp>

#include "engine/physics/Collider.h"

namespace engine {

class BoxCollider : public Collider {
public:
    const char* TypeName() const override { return "BoxCollider"; }

    // The full edge lengths in local units (negative values count as their size).
    glm::vec3 Size() const { return size_; }
    void SetSize(const glm::vec3& size) {
        size_ = size;
        ShapeChanged();
    }

    // The box at world size: half the size times the object's scale, on each axis.
    ColliderShape WorldShape(const glm::vec3& lossyScale) const override;

private:
    glm::vec3 size_{1.0f};
};

}  // namespace engine
