#pragma once
// A muzzle flash on a person's weapon: the message "ShowFireEffect" (sent down the person's
// hierarchy when it fires) plays the particle effect on this object waitTime seconds later,
// if the object is still active then.
#include <string>

#include "engine/scene/Component.h"

class EnemyFireEffect : public engine::Component {
public:
    const char* TypeName() const override { return "EnemyFireEffect"; }

    // "ShowFireEffect" schedules WaitShow.
    void OnMessage(const std::string& message) override;
    // Plays this object's particle effect while the object is active.
    void WaitShow();

    // Seconds from the message to the flash.
    float waitTime = 0.2f;
};
