/*
 * Starts a looping rotation tween in Inite and keeps its handle so that StopAction can end it.
 */
#include "game/shoot/targets/actions/ShakeAction.h"

#include "engine/scene/Transform.h"
#include "engine/tween/Tweens.h"
#include "game/shoot/targets/actions/TargetActionRegistry.h"

namespace {
const bool shakeActionRegistered = TargetActionRegistry::Register<ShakeAction>("ShakeAction");

constexpr float kShakeTime = 1.0f;
// Strength lies on Z alone, so the shake leaves the other two axes out.
constexpr glm::vec3 kShakeStrength{0.0f, 0.0f, 10.0f};
constexpr int kVibrato = 10;
constexpr float kRandomness = 90.0f;
}  // namespace

void ShakeAction::Inite(engine::Transform* owner) {
    TargetAction::Inite(owner);
    engine::Transform* self = transform.Get();
    if (self == nullptr) {
        return;
    }
    // A loop count of -1 repeats without end, so no completion callback is attached and
    // HasComplete stays false.
    _tweener = engine::Tweens::ShakeRotation(self, kShakeTime, kShakeStrength, kVibrato, kRandomness)
                   .SetLoops(-1, engine::LoopType::Yoyo)
                   .SetDelay(waitTime);
}

void ShakeAction::StopAction() {
    if (_tweener.IsPlaying()) {
        _tweener.Kill(false);
    }
}
