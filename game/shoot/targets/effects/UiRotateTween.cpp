/*
 * Hands the whole turn to one tween made in Start, so no per-frame code runs here.
 */
#include "game/shoot/targets/effects/UiRotateTween.h"

#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Transform.h"
#include "engine/tween/Tweens.h"

namespace {
const bool uiRotateTweenRegistered = engine::ComponentRegistry::Register<UiRotateTween>("UiRotateTween");

constexpr float kTurnTime = 10.0f;
}  // namespace

void UiRotateTween::Start() {
    // Linear easing keeps the speed level where one turn ends and the next begins.
    spin_ = engine::Tweens::Rotate(GetTransform(), {0.0f, 0.0f, 360.0f}, kTurnTime, engine::RotateMode::FastBeyond360)
                .SetEase(engine::Ease::Linear)
                .SetLoops(-1, engine::LoopType::Restart);
}
