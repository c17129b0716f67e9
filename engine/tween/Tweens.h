#pragma once
// The tween creators: one call starts a tween of a transform or of any value reached through a
// getter and a setter (the widgets' creators are UiTweens, the camera's CameraTweens). Each returns a TweenHandle for chaining
// settings (ease, delay, loops, callbacks). The tween is bound to the component it animates
// and dies with it, and with the owner its handle names (SetOwner), if any. A null target gives an empty, inactive handle. Negative durations count
// as 0 (the tween jumps to its end on its first step).
#include <functional>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include "engine/tween/TweenHandle.h"

namespace engine {

class Object;
class Transform;

// How a rotation tween reaches its end angles.
enum class RotateMode {
    Fast,           // the shortest way to the end orientation (never more than half a turn)
    FastBeyond360,  // the Euler angles interpolated as numbers: 0 -> 720 spins twice
};

class Tweens {
public:
    // Moves to a world position, or along one world axis.
    static TweenHandle Move(Transform* transform, const glm::vec3& end, float duration);
    static TweenHandle MoveX(Transform* transform, float end, float duration);
    static TweenHandle MoveY(Transform* transform, float end, float duration);
    // Moves to a position relative to the parent, or along one of its axes.
    static TweenHandle LocalMove(Transform* transform, const glm::vec3& end, float duration);
    static TweenHandle LocalMoveX(Transform* transform, float end, float duration);
    static TweenHandle LocalMoveY(Transform* transform, float end, float duration);
    // Turns to world Euler angles (degrees, the engine's convention).
    static TweenHandle Rotate(Transform* transform, const glm::vec3& eulerEnd, float duration,
                              RotateMode mode = RotateMode::Fast);
    // Turns to Euler angles relative to the parent.
    static TweenHandle LocalRotate(Transform* transform, const glm::vec3& eulerEnd, float duration,
                                   RotateMode mode = RotateMode::Fast);
    // Scales the local scale to end (per axis, or the same on every axis).
    static TweenHandle Scale(Transform* transform, const glm::vec3& end, float duration);
    static TweenHandle Scale(Transform* transform, float end, float duration);
    // Shakes the local rotation by up to strength degrees per axis, vibrato swings per second,
    // each swing turned up to randomness degrees (0..180) away from the opposite of the last;
    // the swings fade out and the tween ends exactly at the starting rotation. Linear ease.
    static TweenHandle ShakeRotation(Transform* transform, float duration, const glm::vec3& strength,
                                     int vibrato = 10, float randomness = 90.0f);
    // Tweens any value through a getter and a setter. target is the object the value belongs
    // to (the tween dies with it); null binds it to nothing.
    static TweenHandle To(Object* target, std::function<float()> getter, std::function<void(float)> setter,
                          float end, float duration);
    static TweenHandle To(Object* target, std::function<glm::vec2()> getter,
                          std::function<void(glm::vec2)> setter, const glm::vec2& end, float duration);
    static TweenHandle To(Object* target, std::function<glm::vec3()> getter,
                          std::function<void(glm::vec3)> setter, const glm::vec3& end, float duration);
    static TweenHandle To(Object* target, std::function<glm::vec4()> getter,
                          std::function<void(glm::vec4)> setter, const glm::vec4& end, float duration);
};

}  // namespace engine
