#pragma once
// What a shape is filled with: a flat colour, or a linear, radial or conic gradient through any
// number of colour stops. Gradients mix in premultiplied space, so a stop fading to transparent
// does not darken the colours next to it.
#include <vector>

#include <glm/vec2.hpp>

#include "raster/Rgba.h"

namespace art {

struct GradientStop {
    float at = 0;  // position along the gradient, 0 to 1
    Rgba color;
};

class Paint {
public:
    // A flat colour (implicit, so a colour can be passed wherever a paint is expected).
    Paint(Rgba color);  // NOLINT(google-explicit-constructor)

    // A gradient along the line from `from` (t = 0) to `to` (t = 1), constant across it.
    static Paint Linear(glm::vec2 from, glm::vec2 to, std::vector<GradientStop> stops);
    // Two colours from y0 (top) to y1.
    static Paint Vertical(float y0, float y1, Rgba top, Rgba bottom);
    // A gradient outwards from a centre; radii may differ per axis (an elliptic gradient).
    static Paint Radial(glm::vec2 centre, glm::vec2 radii, std::vector<GradientStop> stops);
    // A gradient around a centre, t = 0 at angle `start`, going clockwise once round.
    static Paint Conic(glm::vec2 centre, float start, std::vector<GradientStop> stops);

    // The colour at a point.
    Rgba At(glm::vec2 p) const;

private:
    enum class Kind { Solid, Linear, Radial, Conic };
    Paint() = default;
    Rgba Sample(float t) const;

    Kind kind_ = Kind::Solid;
    Rgba color_;
    glm::vec2 origin_{0.0f};
    glm::vec2 axis_{0.0f};  // linear: direction / length²; radial: 1 / radii; conic: (start, 0)
    std::vector<GradientStop> stops_;
};

}  // namespace art
