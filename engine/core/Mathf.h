#pragma once
// Small numeric helpers that game code expects from an engine: clamping, interpolation, the
// critically damped smooth-damp step a whole power and the
// trigonometry of orientations, each giving one result on every CPU.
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
    // base to a whole power, worked as a product of squares in double precision and rounded to
    // float once: the same bits on every CPU (libm's powf may differ in the last bit between
    // machines), and the correctly rounded power wherever the result is a finite float.
    static float PowInt(float base, int exponent);
    // Sine, cosine, arc sine and the two-argument arc tangent (radians), worked in double
    // precision from additions, multiplications, divisions and square roots alone and rounded
    // to float once: the same bits on every CPU, where libm's sinf, cosf, asinf and atan2f
    // differ between machines in the last bit. For orientations, whose results reach the save
    // through aiming.
    static float Sin(float radians);
    static float Cos(float radians);
    static float Asin(float value);
    static float Atan2(float y, float x);
};

}  // namespace engine
