/*
 * Answers the fire message with a delayed particle start. The active check is made when the delay
 * ends, not when the message arrives, so an object switched off in between shows no flash.
 */
#include "game/shoot/targets/effects/EnemyFireEffect.h"

#include "engine/render/ParticleSystem.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/GameObject.h"

namespace {
const bool enemyFireEffectRegistered = engine::ComponentRegistry::Register<EnemyFireEffect>(
    "EnemyFireEffect", [](auto& type) { type.Field("waitTime", &EnemyFireEffect::waitTime); });
}  // namespace

void EnemyFireEffect::OnMessage(const std::string& message) {
    if (message == "ShowFireEffect") {
        Invoke("WaitShow", waitTime, [this] { WaitShow(); });
    }
}

void EnemyFireEffect::WaitShow() {
    if (!GetGameObject()->ActiveInHierarchy()) {
        return;
    }
    // An object without a particle system ignores the flash.
    if (engine::ParticleSystem* particle = GetComponent<engine::ParticleSystem>()) {
        particle->Play();
    }
}
