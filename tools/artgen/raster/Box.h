#pragma once
// An axis-aligned box in canvas pixels (y grows downwards), used as the bounds of a shape: every
// point where the shape has coverage lies inside it. An empty box has min > max.
#include <algorithm>
#include <limits>

#include <glm/common.hpp>
#include <glm/geometric.hpp>
#include <glm/vec2.hpp>

namespace art {

struct Box {
    glm::vec2 min{std::numeric_limits<float>::max()};
    glm::vec2 max{std::numeric_limits<float>::lowest()};

    // The box from two corners.
    static Box FromCorners(glm::vec2 a, glm::vec2 b) { return {glm::min(a, b), glm::max(a, b)}; }
    // True when the box holds no point.
    bool Empty() const { return min.x > max.x || min.y > max.y; }
    // Width and height (zero when empty).
    glm::vec2 Size() const { return Empty() ? glm::vec2(0.0f) : max - min; }
    // The middle point.
    glm::vec2 Centre() const { return (min + max) * 0.5f; }
    // The smallest box holding both.
    Box United(const Box& o) const { return {glm::min(min, o.min), glm::max(max, o.max)}; }
    // The overlap of both (empty when they do not meet).
    Box Intersected(const Box& o) const { return {glm::max(min, o.min), glm::min(max, o.max)}; }
    // The box grown by d on every side (shrunk when d < 0).
    Box Grown(float d) const { return Empty() ? *this : Box{min - d, max + d}; }
    // The box moved by v.
    Box Translated(glm::vec2 v) const { return Empty() ? *this : Box{min + v, max + v}; }
    // Distance from p to the box (0 inside): a lower bound of the distance to anything inside.
    float DistanceTo(glm::vec2 p) const {
        const glm::vec2 d = glm::max(glm::max(min - p, p - max), glm::vec2(0.0f));
        return glm::length(d);
    }
};

}  // namespace art
