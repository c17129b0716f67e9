#pragma once
// Makes a card of a panel that stops game time arrive with a short overshoot: every time its
// object is shown it grows from a little below its designed scale back to it, on real time, so
// it moves while the time scale is 0 (the pause and hint panels). Decoration only: the card's
// buttons work at once.
#include <glm/vec3.hpp>

#include "engine/scene/Component.h"
#include "engine/tween/TweenHandle.h"

class UnscaledPopIn : public engine::Component {
public:
    const char* TypeName() const override { return "UnscaledPopIn"; }

    // Remembers the designed scale.
    void Awake() override;
    // Starts the pop-in.
    void OnEnable() override;
    // Stops a pop-in that is still running and restores the designed scale.
    void OnDisable() override;

    // The scale the card starts from, as a fraction of its designed scale.
    float startScale = 0.8f;
    // Seconds of the pop-in.
    float duration = 0.3f;

private:
    glm::vec3 designed_{1.0f};
    engine::TweenHandle tween_;
};
