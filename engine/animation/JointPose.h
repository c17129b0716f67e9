#pragma once
// Where one joint of a rig sits relative to its parent: the local position and rotation that
// clips produce and animators blend and write to the joint's transform.
#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

namespace engine {

struct JointPose {
    glm::vec3 position{0.0f};
    glm::quat rotation{1.0f, 0.0f, 0.0f, 0.0f};

    // The pose a fraction t of the way from a to b (position straight, rotation the short way).
    static JointPose Blend(const JointPose& a, const JointPose& b, float t) {
        JointPose out;
        out.position = a.position + (b.position - a.position) * t;
        const glm::quat to = glm::dot(a.rotation, b.rotation) < 0.0f ? -b.rotation : b.rotation;
        out.rotation = glm::normalize(a.rotation * (1.0f - t) + to * t);
        return out;
    }
};

}  // namespace engine
