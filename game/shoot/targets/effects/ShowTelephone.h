#pragma once
// The telephone in a person's hand: each ShowPhone event shows `phone` showWaitTime seconds
// later, each HidePhone event hides it hideWaitTime seconds later (whichever object the events
// name). Scheduled calls are never cancelled by later events, so with the default waits a
// HidePhone soon after a ShowPhone hides the phone at once and it appears afterwards.
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/core/Handle.h"

namespace engine {
class Transform;
}

class ShowTelephone : public engine::Component {
public:
    const char* TypeName() const override { return "ShowTelephone"; }

    // Listens for ShowPhone and HidePhone.
    void Start() override;
    // Stops listening.
    void OnDestroy() override;
    // Schedules ShowPhone after showWaitTime.
    void OnShowPhone(engine::Transform* transform);
    // Schedules HidePhone after hideWaitTime.
    void OnHidePhone(engine::Transform* transform);
    // Shows the phone, when there is one.
    void ShowPhone();
    // Hides the phone, when there is one.
    void HidePhone();

    // The phone object (configured).
    engine::Handle<engine::GameObject> phone;
    // Seconds from ShowPhone to the phone showing.
    float showWaitTime = 1.5f;
    // Seconds from HidePhone to the phone hiding.
    float hideWaitTime = 0.0f;

private:
    bool listening_ = false;
};
