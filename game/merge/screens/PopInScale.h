#pragma once
// Makes a pop-up's card arrive with a short overshoot: every time its object is shown it grows
// from a little below its designed scale back to it. The card keeps the scale it was designed
// with; the motion is decoration and never blocks the card's buttons.
#include <glm/vec3.hpp>

#include "engine/scene/Component.h"
#include "engine/tween/TweenHandle.h"

class PopInScale : public engine::Component {
public:
    const char* TypeName() const override { return "PopInScale"; }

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
