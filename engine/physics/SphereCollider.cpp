/*
 * Turns the local radius and the object's scale into a world-size sphere, and registers the type
 * with its settable properties by name.
 */
#include "engine/physics/SphereCollider.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/ComponentRegistry.h"

namespace engine {

ColliderShape SphereCollider::WorldShape(const glm::vec3& lossyScale) const {
    ColliderShape shape;
    shape.kind = ColliderShape::Kind::Sphere;
    // Magnitudes make mirrored axes count by size: scale (1, -3, 2) gives 3, so a radius of -0.5
    // becomes 1.5.
    const float stretch = std::max({std::fabs(lossyScale.x), std::fabs(lossyScale.y), std::fabs(lossyScale.z)});
    shape.radius = std::fabs(radius_) * stretch;
    return shape;
}

namespace {
const bool sphereColliderRegistered = ComponentRegistry::Register<SphereCollider>("SphereCollider", [](auto& t) {
    t.Setter("center", &SphereCollider::SetCenter)
        .Setter("radius", &SphereCollider::SetRadius)
        .Setter("isTrigger", &SphereCollider::SetIsTrigger);
});
}  // namespace

}  // namespace engine
