/*
 * Turns the box's local size and the object's scale into half extents, and registers the component
 * with its settable fields.
 */
#include "engine/physics/BoxCollider.h"

#include <glm/common.hpp>

#include "engine/scene/ComponentRegistry.h"

namespace engine {

ColliderShape BoxCollider::WorldShape(const glm::vec3& lossyScale) const {
    ColliderShape shape;
    shape.kind = ColliderShape::Kind::Box;
    // The absolute value absorbs mirrored scales: size 2 at scale -3 gives 3.
    shape.halfExtents = glm::abs(size_ * lossyScale) * 0.5f;
    return shape;
}

namespace {
const bool boxColliderRegistered = ComponentRegistry::Register<BoxCollider>("BoxCollider", [](auto& t) {
    t.Setter("center", &BoxCollider::SetCenter)
        .Setter("size", &BoxCollider::SetSize)
        .Setter("isTrigger", &BoxCollider::SetIsTrigger);
});
}  // namespace

}  // namespace engine
