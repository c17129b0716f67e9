#pragma once
// Shrinks a block laid out at a fixed design size (its rectangle's size) uniformly until it
// fits inside its parent, never stretching it and never growing it beyond its design size, so
// a board keeps its proportions on short, tall and wide screens alike. Centre the block in its
// parent with anchors and pivot at 0.5 for the usual effect.
#include <glm/vec2.hpp>

#include "engine/scene/Component.h"

namespace engine {

class ScaleToFit : public Component {
public:
    const char* TypeName() const override { return "ScaleToFit"; }

    // The largest scale allowed (1: never larger than designed).
    float MaxScale() const { return maxScale_; }
    void SetMaxScale(float scale);

    void Awake() override { Apply(); }
    void OnEnable() override { Apply(); }
    void Update() override { Apply(); }
    // Sets the scale for the parent's size now (cheap when nothing changed).
    void Apply();

private:
    float maxScale_ = 1.0f;
    glm::vec2 applied_{-1.0f, -1.0f};
};

}  // namespace engine
