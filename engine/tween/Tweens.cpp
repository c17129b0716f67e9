/*
 * Turns each request into functions that read a start value and write a blended one, and hands
 * them to ComponentTween, which supplies the returned handle. Position and scale tweens pass a
 * small getter and setter to Value. Rotations, shakes and caller-supplied functions build a
 * starter for Launch: it captures the start value and returns an applier, which sets the value for
 * a given k. The rotation starters return an empty applier when their transform can no longer be
 * found.
 */
#include "engine/tween/Tweens.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <utility>
#include <vector>

#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/core/Random.h"
#include "engine/scene/Transform.h"
#include "engine/tween/ComponentTween.h"
#include "engine/tween/TweenManager.h"

namespace engine {

namespace {

// A tween of a value reached through caller-supplied functions.
template <typename T>
TweenHandle FunctionTween(Object* target, std::function<T()> getter, std::function<void(T)> setter, const T& end,
                          float duration) {
    // With either function missing the caller gets an empty, inactive handle. A null target is not
    // refused here; it goes on to Launch.
    if (!getter || !setter) {
        return {};
    }
    // The getter runs when the starter is called, not here, so the tween begins from the value of
    // that moment. From a start of 3 with an end of 2, a relative tween ends at 5 and an absolute
    // one at 2.
    Tween::Starter starter = [getter = std::move(getter), setter = std::move(setter), end](bool relative) -> Tween::Applier {
        const T start = getter();
        const T to = relative ? start + end : end;
        return [setter, start, to](float k) { setter(ComponentTween::Mix(start, to, k)); };
    };
    return ComponentTween::Launch(target, duration, std::move(starter));
}

TweenHandle RotationTween(Transform* transform, const glm::vec3& eulerEnd, float duration, RotateMode mode,
                          bool world) {
    if (transform == nullptr) {
        return {};
    }
    // The lambdas outlive this call, so they keep a handle and look the transform up each time
    // instead of holding the raw pointer.
    const Handle<Transform> handle(transform);
    Tween::Starter starter = [handle, eulerEnd, mode, world](bool relative) -> Tween::Applier {
        Transform* t = handle.Get();
        if (t == nullptr) {
            return {};
        }
        const glm::quat startRotation = world ? t->Rotation() : t->LocalRotation();
        const glm::vec3 startEuler = Transform::QuatToEuler(startRotation);
        const glm::vec3 endEuler = relative ? startEuler + eulerEnd : eulerEnd;
        // On the way from 0 to 720 degrees, k = 0.25 sets 180 here. The quaternion path below
        // would not turn at all, since 0 and 720 are the same orientation.
        if (mode == RotateMode::FastBeyond360) {
            // The angles as plain numbers: every full turn in between is played.
            return [handle, startEuler, endEuler, world](float k) {
                if (Transform* tr = handle.Get()) {
                    const glm::vec3 euler = ComponentTween::Mix(startEuler, endEuler, k);
                    world ? tr->SetEulerAngles(euler) : tr->SetLocalEulerAngles(euler);
                }
            };
        }
        const glm::quat endRotation = Transform::EulerToQuat(endEuler);
        return [handle, startRotation, endRotation, world](float k) {
            if (Transform* tr = handle.Get()) {
                // slerp takes the shorter arc; the ends are set exactly.
                const glm::quat q = k == 0.0f   ? startRotation
                                    : k == 1.0f ? endRotation
                                                : glm::slerp(startRotation, endRotation, k);
                world ? tr->SetRotation(q) : tr->SetLocalRotation(q);
            }
        };
    };
    return ComponentTween::Launch(transform, duration, std::move(starter));
}

// Divides a random point in a cube by its length to get a unit vector. A point within 0.001 of the
// centre is too short to divide by, so the x axis is used.
glm::vec3 RandomDirection() {
    const glm::vec3 v(Random::Range(-1.0f, 1.0f), Random::Range(-1.0f, 1.0f), Random::Range(-1.0f, 1.0f));
    const float length = glm::length(v);
    return length > 1e-3f ? v / length : glm::vec3(1.0f, 0.0f, 0.0f);
}

// More swings than this would not show at any frame rate; it also bounds bad input.
constexpr double kMaxSwings = 1000.0;

}  // namespace

TweenHandle Tweens::Move(Transform* transform, const glm::vec3& end, float duration) {
    return ComponentTween::Value(
        transform, [](const Transform& t) { return t.Position(); },
        [](Transform& t, const glm::vec3& v) { t.SetPosition(v); }, end, duration);
}

// Reads the whole position back at each step and replaces x alone, so y and z keep what other
// code, such as a MoveY running at the same time, has set.
TweenHandle Tweens::MoveX(Transform* transform, float end, float duration) {
    return ComponentTween::Value(
        transform, [](const Transform& t) { return t.Position().x; },
        [](Transform& t, float x) {
            glm::vec3 p = t.Position();
            p.x = x;
            t.SetPosition(p);
        },
        end, duration);
}

TweenHandle Tweens::MoveY(Transform* transform, float end, float duration) {
    return ComponentTween::Value(
        transform, [](const Transform& t) { return t.Position().y; },
        [](Transform& t, float y) {
            glm::vec3 p = t.Position();
            p.y = y;
            t.SetPosition(p);
        },
        end, duration);
}

TweenHandle Tweens::LocalMove(Transform* transform, const glm::vec3& end, float duration) {
    return ComponentTween::Value(
        transform, [](const Transform& t) { return t.LocalPosition(); },
        [](Transform& t, const glm::vec3& v) { t.SetLocalPosition(v); }, end, duration);
}

// Rewrites x in the parent's space and leaves local y and z as found, so it can run beside
// LocalMoveY.
TweenHandle Tweens::LocalMoveX(Transform* transform, float end, float duration) {
    return ComponentTween::Value(
        transform, [](const Transform& t) { return t.LocalPosition().x; },
        [](Transform& t, float x) {
            glm::vec3 p = t.LocalPosition();
            p.x = x;
            t.SetLocalPosition(p);
        },
        end, duration);
}

TweenHandle Tweens::LocalMoveY(Transform* transform, float end, float duration) {
    return ComponentTween::Value(
        transform, [](const Transform& t) { return t.LocalPosition().y; },
        [](Transform& t, float y) {
            glm::vec3 p = t.LocalPosition();
            p.y = y;
            t.SetLocalPosition(p);
        },
        end, duration);
}

TweenHandle Tweens::Rotate(Transform* transform, const glm::vec3& eulerEnd, float duration, RotateMode mode) {
    return RotationTween(transform, eulerEnd, duration, mode, true);
}

TweenHandle Tweens::LocalRotate(Transform* transform, const glm::vec3& eulerEnd, float duration, RotateMode mode) {
    return RotationTween(transform, eulerEnd, duration, mode, false);
}

TweenHandle Tweens::Scale(Transform* transform, const glm::vec3& end, float duration) {
    return ComponentTween::Value(
        transform, [](const Transform& t) { return t.LocalScale(); },
        [](Transform& t, const glm::vec3& v) { t.SetLocalScale(v); }, end, duration);
}

TweenHandle Tweens::Scale(Transform* transform, float end, float duration) {
    return Scale(transform, glm::vec3(end), duration);
}

// The random offsets are drawn once, when the starter runs; the applier only blends between them,
// so the same k gives the same rotation throughout one run.
TweenHandle Tweens::ShakeRotation(Transform* transform, float duration, const glm::vec3& strength, int vibrato,
                                  float randomness) {
    if (transform == nullptr) {
        return {};
    }
    const double seconds = duration > 0.0f ? duration : 0.0;
    // Clamped as a double before the cast, so a huge vibrato or duration cannot overflow the int.
    // 10 swings per second for 0.5 seconds gives 5. The minimum of 2 leaves one point between the
    // two resting ends; without it nothing would move.
    const int swings = static_cast<int>(std::clamp(std::round(std::max(vibrato, 0) * seconds), 2.0, kMaxSwings));
    // A spread of 0, also the result for negative or NaN input, swings straight back and forth.
    const float spread = randomness > 0.0f ? std::min(randomness, 180.0f) : 0.0f;
    const Handle<Transform> handle(transform);
    Tween::Starter starter = [handle, strength, swings, spread](bool /*relative*/) -> Tween::Applier {
        Transform* t = handle.Get();
        if (t == nullptr) {
            return {};
        }
        const glm::quat start = t->LocalRotation();
        // Offsets in Euler degrees at evenly spaced points; the first and last are no offset.
        std::vector<glm::vec3> points(static_cast<size_t>(swings) + 1, glm::vec3(0.0f));
        glm::vec3 direction = RandomDirection();
        for (int i = 1; i < swings; ++i) {
            if (i > 1) {
                // Swing back the other way, turned off the line by up to spread degrees.
                const float turn = glm::radians(Random::Range(-spread, spread));
                direction = glm::angleAxis(turn, RandomDirection()) * -direction;
            }
            // With 5 swings the inner points get 0.8, 0.6, 0.4 and 0.2 of the strength.
            const float fade = 1.0f - static_cast<float>(i) / static_cast<float>(swings);
            points[static_cast<size_t>(i)] = direction * strength * fade;
        }
        return [handle, start, points = std::move(points), swings](float k) {
            Transform* tr = handle.Get();
            if (tr == nullptr) {
                return;
            }
            // The negated test sends NaN here too. The captured rotation is set as it is, so no
            // rounding from the blend remains at the end.
            if (!(k > 0.0f) || k >= 1.0f) {
                tr->SetLocalRotation(start);
                return;
            }
            // With 5 swings, k = 0.5 gives position 2.5, halfway between points 2 and 3. The min
            // keeps i + 1 inside the array should the product round up to swings.
            const float position = k * static_cast<float>(swings);
            const int i = std::min(static_cast<int>(position), swings - 1);
            const glm::vec3 offset = ComponentTween::Mix(points[static_cast<size_t>(i)], points[static_cast<size_t>(i) + 1],
                                         position - static_cast<float>(i));
            // Each step builds on the captured rotation, not the current one, so offsets do not
            // add up from frame to frame.
            tr->SetLocalRotation(start * Transform::EulerToQuat(offset));
        };
    };
    // The swings already fade out; an ease on top would bunch them up.
    return ComponentTween::Launch(transform, duration, std::move(starter), Ease::Linear);
}

// Each overload fixes the value type for FunctionTween and moves the functions on, so their
// captures are not copied here.
TweenHandle Tweens::To(Object* target, std::function<float()> getter, std::function<void(float)> setter, float end,
                       float duration) {
    return FunctionTween<float>(target, std::move(getter), std::move(setter), end, duration);
}

TweenHandle Tweens::To(Object* target, std::function<glm::vec2()> getter, std::function<void(glm::vec2)> setter,
                       const glm::vec2& end, float duration) {
    return FunctionTween<glm::vec2>(target, std::move(getter), std::move(setter), end, duration);
}

TweenHandle Tweens::To(Object* target, std::function<glm::vec3()> getter, std::function<void(glm::vec3)> setter,
                       const glm::vec3& end, float duration) {
    return FunctionTween<glm::vec3>(target, std::move(getter), std::move(setter), end, duration);
}

TweenHandle Tweens::To(Object* target, std::function<glm::vec4()> getter, std::function<void(glm::vec4)> setter,
                       const glm::vec4& end, float duration) {
    return FunctionTween<glm::vec4>(target, std::move(getter), std::move(setter), end, duration);
}

}  // namespace engine
