#pragma once
// An axis-aligned rectangle in a UI object's local space (or in screen pixels): its lower-left
// corner and its size. RectTransform::Rect() gives one relative to the object's pivot.
#include <glm/vec2.hpp>

namespace engine {

struct UIRect {
    float x = 0.0f;
    float y = 0.0f;
    float width = 0.0f;
    float height = 0.0f;

    // Lower-left corner.
    glm::vec2 Min() const { return {x, y}; }
    // Upper-right corner.
    glm::vec2 Max() const { return {x + width, y + height}; }
    glm::vec2 Size() const { return {width, height}; }
    glm::vec2 Center() const { return {x + width * 0.5f, y + height * 0.5f}; }
    // Whether a point lies inside (edges included).
    bool Contains(glm::vec2 p) const { return p.x >= x && p.y >= y && p.x <= x + width && p.y <= y + height; }
    bool operator==(const UIRect&) const = default;
};

}  // namespace engine
