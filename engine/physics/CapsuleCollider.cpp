/*
 * Turns radius, height and axis into a world-size capsule and registers the component's settable
 * fields.
 */
#include "engine/physics/CapsuleCollider.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/ComponentRegistry.h"

namespace engine {

ColliderShape CapsuleCollider::WorldShape(const glm::vec3& lossyScale) const {
    const int axis = direction_;
    const float along = std::fabs(lossyScale[axis]);
    // The modulo picks the two other axes: for axis 1 they are 2 and 0.
    const float across = std::max(std::fabs(lossyScale[(axis + 1) % 3]), std::fabs(lossyScale[(axis + 2) % 3]));
    ColliderShape shape;
    shape.kind = ColliderShape::Kind::Capsule;
    shape.axis = axis;
    shape.radius = std::fabs(radius_) * across;
    // Half the cylinder without its caps: height 2 and radius 0.5 at scale 1 give 0.5, while
    // height 0.5 would give -0.25 and is clamped to 0.
    shape.halfHeight = std::max(0.0f, std::fabs(height_) * along * 0.5f - shape.radius);
    return shape;
}

namespace {
const bool capsuleColliderRegistered = ComponentRegistry::Register<CapsuleCollider>("CapsuleCollider", [](auto& t) {
    t.Setter("center", &CapsuleCollider::SetCenter)
        .Setter("radius", &CapsuleCollider::SetRadius)
        .Setter("height", &CapsuleCollider::SetHeight)
        .Setter("direction", &CapsuleCollider::SetDirection)
        .Setter("isTrigger", &CapsuleCollider::SetIsTrigger);
});
}  // namespace

}  // namespace engine
