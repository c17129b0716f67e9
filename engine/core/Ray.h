#pragma once
// A half-line in world space: an origin and a unit direction, as cameras cast them through
// screen points and physics tests them against colliders.
#include <glm/geometric.hpp>
#include <glm/vec3.hpp>

namespace engine {

struct Ray {
    glm::vec3 origin{0.0f};
    glm::vec3 direction{0.0f, 0.0f, 1.0f};

    Ray() = default;
    // The direction is normalised.
    Ray(const glm::vec3& from, const glm::vec3& towards) : origin(from), direction(glm::normalize(towards)) {}
    // The point at a distance along the ray.
    glm::vec3 GetPoint(float distance) const { return origin + direction * distance; }
};

}  // namespace engine
