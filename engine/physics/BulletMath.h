#pragma once
// Conversions between the engine's GLM maths and Bullet's types, for the physics module's own
// sources only (nothing outside engine/physics sees Bullet).
#include <LinearMath/btQuaternion.h>
#include <LinearMath/btTransform.h>
#include <LinearMath/btVector3.h>
#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

namespace engine::bulletmath {

inline btVector3 ToBt(const glm::vec3& v) { return {v.x, v.y, v.z}; }
inline glm::vec3 ToGlm(const btVector3& v) { return {v.x(), v.y(), v.z()}; }
inline btQuaternion ToBt(const glm::quat& q) { return {q.x, q.y, q.z, q.w}; }
inline btTransform ToBt(const glm::quat& rotation, const glm::vec3& position) {
    return btTransform(ToBt(rotation), ToBt(position));
}

}  // namespace engine::bulletmath
