#pragma once
// The six clip planes of a camera's view, taken from its view-projection matrix, for cheap
// "can this box be in view" questions on the CPU: culling before drawing and deciding first
// visibility. A box counts as outside only when it lies wholly beyond one plane, so the answer
// errs toward visible near the corners of the view, never toward hidden.
#include <array>

#include <glm/mat4x4.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

namespace engine {

class Frustum {
public:
    // The view of a view-projection matrix (OpenGL clip conventions).
    explicit Frustum(const glm::mat4& viewProjection);

    // Whether a world-space box (centre and half extents) may be in view.
    bool MayContain(const glm::vec3& centre, const glm::vec3& halfExtents) const;
    // Whether a local box (min and max corners), placed by a model matrix, may be in view.
    bool MayContain(const glm::mat4& model, const glm::vec3& localMin, const glm::vec3& localMax) const;
    // Whether a sphere may be in view.
    bool MayContainSphere(const glm::vec3& centre, float radius) const;

    // The world box around a local box placed by a model matrix: centre and half extents.
    static void WorldBox(const glm::mat4& model, const glm::vec3& localMin, const glm::vec3& localMax,
                         glm::vec3& centre, glm::vec3& halfExtents);

private:
    // Planes as (normal, offset), normals pointing into the view.
    std::array<glm::vec4, 6> planes_{};
};

}  // namespace engine
