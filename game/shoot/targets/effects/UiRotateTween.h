#pragma once
// Spins an interface element about its Z axis for ever: a full turn every 10 s, at an even
// pace, starting again from the top of each turn.
#include "engine/scene/Component.h"
#include "engine/tween/TweenHandle.h"

class UiRotateTween : public engine::Component {
public:
    const char* TypeName() const override { return "UiRotateTween"; }

    // Starts the endless spin.
    void Start() override;

private:
    engine::TweenHandle spin_;
};
