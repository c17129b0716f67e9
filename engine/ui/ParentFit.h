#pragma once
// The base of the layout helpers that shape a rectangle from its parent's size (safe bands,
// scale to fit, cover): they refit when they wake, when enabled, and on any frame the parent's
// size (or their own setting) changed, and cost a comparison otherwise.
#include <glm/vec2.hpp>

#include "engine/scene/Component.h"

namespace engine {

class RectTransform;

class ParentFit : public Component {
public:
    void Awake() override { Apply(); }
    void OnEnable() override { Apply(); }
    void Update() override { Apply(); }
    // Refits now when the parent's size or the setting changed.
    void Apply();

protected:
    // Shapes the rectangle for a parent of this size.
    virtual void Fit(RectTransform& rect, glm::vec2 parentSize) = 0;
    // A number standing for the current setting; a change refits.
    virtual float SettingKey() const { return 0.0f; }
    // Forces a refit at the next Apply (a setting changed).
    void Invalidate() { applied_ = {-1.0f, -1.0f}; }

private:
    glm::vec2 applied_{-1.0f, -1.0f};
    float appliedKey_ = 0.0f;
};

}  // namespace engine
