#pragma once
// Keeps its rectangle clear of a phone's notch and home bar: it spans its parent minus a band
// at the top and at the bottom, each a fraction of the parent's height (4 % by default, set
// per template). Widgets that must stay reachable sit under a safe area; backgrounds do not.
#include <glm/vec2.hpp>

#include "engine/scene/Component.h"

namespace engine {

class SafeArea : public Component {
public:
    const char* TypeName() const override { return "SafeArea"; }

    // The bands kept free, as fractions of the parent's height (clamped to 0..0.25).
    float Top() const { return top_; }
    void SetTop(float fraction);
    float Bottom() const { return bottom_; }
    void SetBottom(float fraction);

    void Awake() override { Apply(); }
    void OnEnable() override { Apply(); }
    void Update() override { Apply(); }
    // Lays the rectangle out for the parent's size now (cheap when nothing changed).
    void Apply();

private:
    float top_ = 0.04f;
    float bottom_ = 0.04f;
    glm::vec2 applied_{-1.0f, -1.0f};
};

}  // namespace engine
