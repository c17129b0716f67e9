#pragma once
// What a physics ray cast found: where the ray met a collider's surface, the surface normal
// there, how far along the ray, and which collider. The collider is held by a weak handle, so a
// hit kept across frames reads as none once its collider is gone.
#include <glm/vec3.hpp>

#include "engine/core/Handle.h"

namespace engine {

class Collider;
class GameObject;
class Transform;

struct RaycastHit {
    glm::vec3 point{0.0f};
    glm::vec3 normal{0.0f};
    float distance = 0.0f;
    Handle<Collider> collider;

    // The collider hit, or null when there is none (no hit, or destroyed since).
    Collider* GetCollider() const { return collider.Get(); }
    // The transform of the collider's object, or null.
    Transform* GetTransform() const;
    // The collider's object, or null.
    GameObject* GetGameObject() const;
};

}  // namespace engine
