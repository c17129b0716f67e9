#pragma once
// The primitive behind a collider at world size, in the collider's own frame (centred on the
// origin, axes along the object's rotated axes): a box by its half extents, a sphere by its
// radius, or a capsule by its radius and the half length of the segment between its cap
// centres, along axis 0 (x), 1 (y) or 2 (z). It answers exact ray tests; a ray that starts
// inside the shape does not hit it.
#include <glm/vec3.hpp>

namespace engine {

struct ColliderShape {
    enum class Kind { Box, Sphere, Capsule };

    Kind kind = Kind::Box;
    glm::vec3 halfExtents{0.5f};
    float radius = 0.5f;
    float halfHeight = 0.0f;
    int axis = 1;

    bool operator==(const ColliderShape& other) const = default;

    // Finite and not absurdly large in every dimension, so the collision world can hold it.
    bool IsUsable() const;
    // The first point where a ray in this frame (unit direction) enters the surface within
    // maxDistance: its distance along the ray and the outward surface normal there.
    bool Raycast(const glm::vec3& origin, const glm::vec3& direction, float maxDistance, float& distance,
                 glm::vec3& normal) const;
};

}  // namespace engine
