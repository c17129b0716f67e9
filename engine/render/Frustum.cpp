/*
 * Extracts the six view planes once in the constructor, then answers each culling query by testing
 * a shape against them one by one. The local-box query first turns its box into a world box with
 * WorldBox and passes that to the world-box test.
 */
#include "engine/render/Frustum.h"

#include <cmath>

#include <glm/geometric.hpp>

namespace engine {

Frustum::Frustum(const glm::mat4& m) {
    // Rows of the matrix (glm stores columns).
    const glm::vec4 r0(m[0][0], m[1][0], m[2][0], m[3][0]);
    const glm::vec4 r1(m[0][1], m[1][1], m[2][1], m[3][1]);
    const glm::vec4 r2(m[0][2], m[1][2], m[2][2], m[3][2]);
    const glm::vec4 r3(m[0][3], m[1][3], m[2][3], m[3][3]);
    // A point is inside when -w <= x <= w in clip space, and likewise for y and z: r3 + r0 is the
    // plane for x >= -w, r3 - r0 the one for x <= w.
    planes_ = {r3 + r0, r3 - r0, r3 + r1, r3 - r1, r3 + r2, r3 - r2};
    for (glm::vec4& p : planes_) {
        // Unit normals make the plane value a true distance, which the sphere test needs to
        // compare it with a radius.
        const float length = glm::length(glm::vec3(p));
        if (length > 0.0f) {
            p /= length;
        }
    }
}

bool Frustum::MayContain(const glm::vec3& centre, const glm::vec3& halfExtents) const {
    for (const glm::vec4& p : planes_) {
        const glm::vec3 n(p);
        const float reach = glm::dot(glm::abs(n), halfExtents);
        if (glm::dot(n, centre) + p.w + reach < 0.0f) {
            return false;
        }
    }
    return true;
}

bool Frustum::MayContain(const glm::mat4& model, const glm::vec3& localMin, const glm::vec3& localMax) const {
    glm::vec3 centre;
    glm::vec3 half;
    WorldBox(model, localMin, localMax, centre, half);
    return MayContain(centre, half);
}

bool Frustum::MayContainSphere(const glm::vec3& centre, float radius) const {
    for (const glm::vec4& p : planes_) {
        if (glm::dot(glm::vec3(p), centre) + p.w + radius < 0.0f) {
            return false;
        }
    }
    return true;
}

void Frustum::WorldBox(const glm::mat4& model, const glm::vec3& localMin, const glm::vec3& localMax,
                       glm::vec3& centre, glm::vec3& halfExtents) {
    const glm::vec3 c = (localMin + localMax) * 0.5f;
    const glm::vec3 e = (localMax - localMin) * 0.5f;
    centre = glm::vec3(model * glm::vec4(c, 1.0f));
    // Each world axis reaches as far as the absolute matrix carries the local extents.
    for (int i = 0; i < 3; ++i) {
        // A box with half extents of 1 turned 45 degrees about y reaches 0.707 + 0.707 = 1.414
        // along x.
        halfExtents[i] = std::fabs(model[0][i]) * e.x + std::fabs(model[1][i]) * e.y + std::fabs(model[2][i]) * e.z;
    }
}

}  // namespace engine
