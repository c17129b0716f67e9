/*
 * Subscribes to one configured event and plays the particle effect when the transform it carries
 * is that of the owning target. The owner is looked up when first needed and then kept.
 */
#include "game/shoot/targets/effects/ShowEventEffect.h"

#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "game/core/EventCenter.h"
#include "game/shoot/targets/BaseTarget.h"
#include "game/shoot/targets/SceneObjectEvents.h"

namespace {
const bool showEventEffectRegistered = engine::ComponentRegistry::Register<ShowEventEffect>("ShowEventEffect", [](auto& type) {
    type.Field("particle", &ShowEventEffect::particle)
        .Custom("eventType", [](ShowEventEffect& effect, const nlohmann::json& j, engine::LoadContext& ctx,
                                const std::string& field) { effect.eventType = SceneObjectEvents::Read(j, ctx, field); });
});
}  // namespace

void ShowEventEffect::Start() {
    // Remembers the event actually subscribed to, so OnDestroy removes the right listener even if
    // eventType has changed since.
    listened_ = eventType;
    EventCenter::AddListener(listened_, CallBack<engine::Transform*>(this, &ShowEventEffect::ShowEffect));
    listening_ = true;
}

void ShowEventEffect::OnDestroy() {
    if (listening_) {
        EventCenter::RemoveListener(listened_, CallBack<engine::Transform*>(this, &ShowEventEffect::ShowEffect));
        listening_ = false;
    }
}

void ShowEventEffect::ShowEffect(engine::Transform* transform) {
    if (!particle || particle->IsPlaying()) {
        return;
    }
    // If no BaseTarget is found, _parent stays empty and the next event searches again.
    if (!_parent) {
        if (const BaseTarget* target = GetGameObject()->GetComponentInParent<BaseTarget>()) {
            _parent = target->GetTransform();
        }
    }
    // Testing _parent first means an effect without an owner never plays, even for an event
    // carrying a null transform.
    if (_parent && transform == _parent.Get()) {
        particle->Play();
    }
}
