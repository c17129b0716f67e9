#pragma once
// Slides its object sideways at a constant speed along the world x axis, for decoration. It
// never stops or wraps; the scene data decides what it moves.
#include <glm/vec3.hpp>

#include "engine/scene/Component.h"

class IniteUiMove : public engine::Component {
public:
    const char* TypeName() const override { return "IniteUiMove"; }
    void Start() override;
    void Update() override;

    // World units per second (set in the scene data).
    float speed = 0.0f;

private:
    glm::vec3 direct{0.0f};
};
