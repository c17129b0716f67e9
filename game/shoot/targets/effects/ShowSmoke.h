#pragma once
// Smoke that an action sets off: every ShowSmoke event (whichever object it names) plays the
// smoke effect; HideSmoke stops it (for a control or animation bound to it).
#include "engine/render/ParticleSystem.h"
#include "engine/scene/Component.h"
#include "engine/core/Handle.h"

namespace engine {
class Transform;
}

class ShowSmoke : public engine::Component {
public:
    const char* TypeName() const override { return "ShowSmoke"; }

    // Listens for ShowSmoke.
    void Start() override;
    // Stops listening.
    void OnDestroy() override;
    // Plays the smoke, whichever object the event names.
    void PlaySmoke(engine::Transform* transform);
    // Stops the smoke.
    void HideSmoke();

    // The smoke effect (configured).
    engine::Handle<engine::ParticleSystem> smoke;

private:
    bool listening_ = false;
};
