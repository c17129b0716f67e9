/*
 * Turns a point into a colour in two steps: At reduces the point to one gradient position t, by a
 * rule that depends on the kind, and Sample looks t up in the stops. The factories precompute
 * origin_ and axis_ so that At needs little work per pixel.
 */
#include "raster/Paint.h"

#include <algorithm>
#include <cmath>

#include <glm/geometric.hpp>

namespace art {

Paint::Paint(Rgba color) : color_(color) {}

Paint Paint::Linear(glm::vec2 from, glm::vec2 to, std::vector<GradientStop> stops) {
    Paint p;
    p.kind_ = Kind::Linear;
    p.origin_ = from;
    const glm::vec2 d = to - from;
    const float len2 = std::max(glm::dot(d, d), 1e-6f);
    // Dividing by the squared length makes the dot product in At come out as t: from (0, 0) to
    // (10, 0) the axis is (0.1, 0), and the point (5, 3) gives 0.5.
    p.axis_ = d / len2;
    p.stops_ = std::move(stops);
    return p;
}

Paint Paint::Vertical(float y0, float y1, Rgba top, Rgba bottom) {
    return Linear({0, y0}, {0, y1}, {{0, top}, {1, bottom}});
}

Paint Paint::Radial(glm::vec2 centre, glm::vec2 radii, std::vector<GradientStop> stops) {
    Paint p;
    p.kind_ = Kind::Radial;
    p.origin_ = centre;
    p.axis_ = 1.0f / glm::max(radii, glm::vec2(1e-4f));
    p.stops_ = std::move(stops);
    return p;
}

Paint Paint::Conic(glm::vec2 centre, float start, std::vector<GradientStop> stops) {
    Paint p;
    p.kind_ = Kind::Conic;
    p.origin_ = centre;
    p.axis_ = {start, 0};
    p.stops_ = std::move(stops);
    return p;
}

Rgba Paint::At(glm::vec2 p) const {
    switch (kind_) {
        case Kind::Solid: return color_;
        case Kind::Linear: return Sample(glm::dot(p - origin_, axis_));
        case Kind::Radial: return Sample(glm::length((p - origin_) * axis_));
        case Kind::Conic: {
            const glm::vec2 d = p - origin_;
            float t = (std::atan2(d.y, d.x) - axis_.x) / 6.2831853f;
            // Subtracting the floor wraps angles before the start into [0, 1), so -0.25 becomes
            // 0.75.
            return Sample(t - std::floor(t));
        }
    }
    return color_;
}

Rgba Paint::Sample(float t) const {
    if (stops_.empty()) {
        return color_;
    }
    if (t <= stops_.front().at) {
        return stops_.front().color;
    }
    if (t >= stops_.back().at) {
        return stops_.back().color;
    }
    // The stops must be in ascending order, since the first one at or past t ends the search.
    for (std::size_t i = 1; i < stops_.size(); ++i) {
        const auto& a = stops_[i - 1];
        const auto& b = stops_[i];
        if (t <= b.at) {
            const float span = b.at - a.at;
            const float f = span > 0 ? (t - a.at) / span : 1.0f;
            // Mix premultiplied, then return to straight alpha.
            const float alpha = a.color.a + (b.color.a - a.color.a) * f;
            if (alpha <= 0) {
                return Rgba::Mix(a.color, b.color, f).WithAlpha(0);
            }
            // Halfway from opaque red to transparent black, alpha is 0.5 and red is (1 - 0.5) /
            // 0.5 = 1, so the colour fades without darkening.
            const auto pm = [&](float ca, float cb) { return (ca * a.color.a + (cb * b.color.a - ca * a.color.a) * f) / alpha; };
            return {pm(a.color.r, b.color.r), pm(a.color.g, b.color.g), pm(a.color.b, b.color.b), alpha};
        }
    }
    return stops_.back().color;
}

}  // namespace art
