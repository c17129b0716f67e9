/*
 * Moves its object by a velocity fixed at start, scaled by each frame's duration.
 */
#include "game/core/IniteUiMove.h"

#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Transform.h"
#include "engine/time/Time.h"

namespace {
const bool initeUiMoveRegistered = engine::ComponentRegistry::Register<IniteUiMove>(
    "IniteUiMove", [](auto& type) { type.Field("speed", &IniteUiMove::speed); });
}  // namespace

// Speed is read once here, so changing it later does not alter the motion.
void IniteUiMove::Start() { direct = glm::vec3(speed, 0.0f, 0.0f); }

void IniteUiMove::Update() {
    engine::Transform* t = GetTransform();
    t->SetPosition(t->Position() + direct * engine::Time::DeltaTime());
}
