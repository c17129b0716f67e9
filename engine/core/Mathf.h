#pragma once
// Small numeric helpers that game code expects from an engine: clamping, interpolation and the
// critically damped smooth-damp step.
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

namespace engine {

class Mathf {
public:
    static constexpr float PI = 3.14159265358979f;
    static float Clamp(float v, float lo, float hi);
    static float Clamp01(float v);
    static float Lerp(float a, float b, float t);
    // Moves current toward target like a critically damped spring; velocity is kept by the
    // caller between calls. smoothTime is roughly the time to reach the target.
    static float SmoothDamp(float current, float target, float& velocity, float smoothTime,
                            float deltaTime, float maxSpeed = 1e30f);
    static glm::vec2 SmoothDamp(glm::vec2 current, glm::vec2 target, glm::vec2& velocity,
                                float smoothTime, float deltaTime, float maxSpeed = 1e30f);
    static glm::vec3 SmoothDamp(glm::vec3 current, glm::vec3 target, glm::vec3& velocity,
                                float smoothTime, float deltaTime, float maxSpeed = 1e30f);
    static bool Approximately(float a, float b);
};

}  // namespace engine
