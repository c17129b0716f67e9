/*
 * Joins a collider to the physics world for its whole lifetime and tells that world when its shape
 * or trigger flag changes.
 */
#include "engine/physics/Collider.h"

#include <glm/geometric.hpp>

#include "engine/physics/ColliderBody.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/scene/GameObject.h"

namespace engine {

// WorldShape is still pure virtual at this point, so nothing may ask for the shape until the
// subclass is constructed.
Collider::Collider() : body_(std::make_unique<ColliderBody>(*this)) { PhysicsWorld::Get().Add(this); }

// Runs before the members are destroyed, so the body still exists while the world lets go of it.
Collider::~Collider() { PhysicsWorld::Get().Remove(this); }

void Collider::SetCenter(const glm::vec3& center) {
    center_ = center;
    ShapeChanged();
}

void Collider::SetIsTrigger(bool trigger) {
    if (trigger != isTrigger_) {
        isTrigger_ = trigger;
        PhysicsWorld::Get().TriggerFlagChanged(trigger);
        ShapeChanged();
    }
}

void Collider::ShapeChanged() { PhysicsWorld::Get().MarkDirty(*this); }

bool Collider::Participates() const {
    if (!Enabled()) {
        return false;
    }
    const GameObject* object = GetGameObject();
    if (object == nullptr) {
        return false;
    }
    // Starts at the object itself and climbs to the root, so one inactive ancestor is enough to
    // exclude the collider.
    for (; object != nullptr; object = object->Parent()) {
        if (!object->ActiveSelf() || object->IsDestroying()) {
            return false;
        }
    }
    return true;
}

bool Collider::Raycast(const Ray& ray, RaycastHit& hit, float maxDistance) const {
    PhysicsWorld& world = PhysicsWorld::Get();
    if (!world.SyncOne(*this)) {
        return false;
    }
    float distance = 0.0f;
    glm::vec3 normal(0.0f);
    if (!PhysicsWorld::ValidRay(ray, maxDistance) ||
        !body_->Raycast(ray.origin, glm::normalize(ray.direction), maxDistance, distance, normal)) {
        return false;
    }
    // The direction is normalised, so distance is in world units; on a miss, hit is left
    // untouched.
    hit.point = ray.origin + glm::normalize(ray.direction) * distance;
    hit.normal = normal;
    hit.distance = distance;
    hit.collider = const_cast<Collider*>(this);
    return true;
}

}  // namespace engine
