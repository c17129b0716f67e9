#pragma once
// An effect that belongs to one target, such as the blood on a person: when its event is
// raised for that target (the nearest BaseTarget on this object or above it), the particle
// effect plays; an event for another target, or one while the effect still plays, does
// nothing.
#include "engine/render/ParticleSystem.h"
#include "engine/scene/Component.h"
#include "engine/core/Handle.h"
#include "game/core/GameEventType.h"

namespace engine {
class Transform;
}

class ShowEventEffect : public engine::Component {
public:
    const char* TypeName() const override { return "ShowEventEffect"; }

    // Listens for eventType.
    void Start() override;
    // Stops listening.
    void OnDestroy() override;
    // Plays the effect when the event names this effect's own target.
    void ShowEffect(engine::Transform* transform);

    // The effect (configured).
    engine::Handle<engine::ParticleSystem> particle;
    // The event answered (configured; it must carry a scene object).
    GameEventType eventType = GameEventType::ShowBloodEffect;
    // The transform of the target that owns the effect, found on first use.
    engine::Handle<engine::Transform> _parent;

private:
    // The event this effect listens to, while it does.
    GameEventType listened_ = GameEventType::Null;
    bool listening_ = false;
};
