#pragma once
// A sphere-shaped collider around the collider's centre. The object's scale stretches it by
// its largest axis, so it stays a sphere.
#include "engine/physics/Collider.h"

namespace engine {

class SphereCollider : public Collider {
public:
    const char* TypeName() const override { return "SphereCollider"; }

    // The radius in local units (a negative value counts as its size).
    float Radius() const { return radius_; }
    void SetRadius(float radius) {
        radius_ = radius;
        ShapeChanged();
    }

    // The sphere at world size.
    ColliderShape WorldShape(const glm::vec3& lossyScale) const override;

private:
    float radius_ = 0.5f;
};

}  // namespace engine
