#pragma once
// The base of the physics shapes on an object (box, sphere, capsule). A collider follows its
// object's world position, rotation and scale and is found by ray casts; a trigger collider
// also reports the colliders that overlap it, each fixed step, to the components of both
// objects (OnTriggerEnter, OnTriggerStay, OnTriggerExit). A collider takes part only while it
// is enabled and its object is active in the hierarchy and not being destroyed.
#include <memory>

#include <glm/vec3.hpp>

#include "engine/physics/ColliderShape.h"
#include "engine/physics/RaycastHit.h"
#include "engine/core/Ray.h"
#include "engine/scene/Component.h"

namespace engine {

class ColliderBody;

class Collider : public Component {
public:
    Collider();
    ~Collider() override;

    // The shape's centre in the object's local space.
    glm::vec3 Center() const { return center_; }
    void SetCenter(const glm::vec3& center);
    // A trigger reports overlaps instead of being solid; ray casts still see it by default.
    bool IsTrigger() const { return isTrigger_; }
    void SetIsTrigger(bool trigger);

    // Enabled, on an object active in the hierarchy, and neither it nor a parent being
    // destroyed.
    bool Participates() const;
    // Casts a ray against this collider alone, whatever its layer; false when it does not
    // take part.
    bool Raycast(const Ray& ray, RaycastHit& hit, float maxDistance) const;

    // The shape at world size for the object's lossy scale, in the collider's own frame.
    virtual ColliderShape WorldShape(const glm::vec3& lossyScale) const = 0;
    // The collider's side of the collision world (the physics module's business).
    ColliderBody& Body() const { return *body_; }

protected:
    // Subclasses call this when a field of their shape changed.
    void ShapeChanged();

private:
    glm::vec3 center_{0.0f};
    bool isTrigger_ = false;
    std::unique_ptr<ColliderBody> body_;
};

}  // namespace engine
