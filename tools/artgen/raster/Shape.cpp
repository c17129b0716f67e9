/*
 * Builds shapes as closures that compute a signed distance on demand, each paired with a bounding
 * box. Primitives measure a point directly; combinations and transforms capture their source
 * shapes and ask them in turn, so a query runs down a tree of closures until it reaches
 * primitives. The boxes travel alongside and decide emptiness, and they let unions and paths skip
 * parts that are too far away to matter. Baked cuts such a tree short by storing its distances in
 * a grid.
 */
#include "raster/Shape.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include <glm/geometric.hpp>

namespace art {
namespace {

// Returned everywhere by the empty shape, and the starting value of the search in Union.
constexpr float kFar = 1e9f;

float Cross(glm::vec2 a, glm::vec2 b) { return a.x * b.y - a.y * b.x; }

Box BoxOf(const std::vector<glm::vec2>& points) {
    Box box;
    for (const auto& p : points) {
        box = box.United({p, p});
    }
    return box;
}

// Bounds the four turned corners, not the shape itself, so the result can be loose: a square box
// of side 2 turned by 45 degrees becomes about 2.83 wide, even around a disc.
Box RotatedBox(const Box& box, float radians, glm::vec2 pivot) {
    if (box.Empty()) {
        return box;
    }
    const float c = std::cos(radians), s = std::sin(radians);
    Box out;
    for (const glm::vec2 corner : {box.min, glm::vec2(box.max.x, box.min.y), box.max, glm::vec2(box.min.x, box.max.y)}) {
        const glm::vec2 d = corner - pivot;
        const glm::vec2 p = pivot + glm::vec2(c * d.x - s * d.y, s * d.x + c * d.y);
        out = out.United({p, p});
    }
    return out;
}

// Closed contours with their boxes, filled by the non-zero winding rule.
struct Contours {
    // points[k] and boxes[k] describe the same contour, so both must be filled in step. The last
    // point joins back to the first without being repeated.
    std::vector<std::vector<glm::vec2>> points;
    std::vector<Box> boxes;
};

// Signed distance to the contours. A contour whose box does not hold p adds no winding there,
// so it only matters when its box is nearer than the best edge so far.
float ContourDistance(const Contours& contours, glm::vec2 p) {
    // Holds a squared distance until the end, which is why the box distance is squared before the
    // comparison and a single square root suffices.
    float best = std::numeric_limits<float>::max();
    int winding = 0;
    for (std::size_t k = 0; k < contours.points.size(); ++k) {
        const Box& box = contours.boxes[k];
        const bool inside = p.x >= box.min.x && p.x <= box.max.x && p.y >= box.min.y && p.y <= box.max.y;
        if (!inside) {
            const float far = box.DistanceTo(p);
            if (far * far >= best) {
                continue;
            }
        }
        const auto& contour = contours.points[k];
        const std::size_t n = contour.size();
        // j trails i and starts at the last point, so the first pass handles the closing edge.
        for (std::size_t i = 0, j = n - 1; i < n; j = i++) {
            const glm::vec2 a = contour[j], b = contour[i];
            const glm::vec2 e = b - a, w = p - a;
            const float len2 = glm::dot(e, e);
            const float t = len2 > 0 ? std::clamp(glm::dot(w, e) / len2, 0.0f, 1.0f) : 0.0f;
            const glm::vec2 q = w - e * t;
            best = std::min(best, glm::dot(q, q));
            if (!inside) {
                continue;
            }
            // Counts the edges that a ray from p towards +x crosses, by direction. One end of each
            // edge counts and the other does not, so a ray through a shared corner is not counted
            // twice. For the square (0,0), (2,0), (2,2), (0,2) and p = (1,1), the edge from (2,0)
            // to (2,2) has cross product 2 and adds 1, while the left edge fails its sign test,
            // leaving winding 1: inside.
            if (a.y <= p.y) {
                if (b.y > p.y && Cross(e, w) > 0) {
                    ++winding;
                }
            } else if (b.y <= p.y && Cross(e, w) < 0) {
                --winding;
            }
        }
    }
    const float d = std::sqrt(best);
    return winding != 0 ? -d : d;
}

}  // namespace

Shape::Shape() : distance_(std::make_shared<const Distance>([](glm::vec2) { return kFar; })) {}

// The function sits behind a shared pointer to const, so copying a shape, as the closures below do
// when they capture one, shares it and does not duplicate the captured data.
Shape::Shape(Distance distance, Box bounds)
    : distance_(std::make_shared<const Distance>(std::move(distance))), bounds_(bounds) {}

Shape Shape::Circle(glm::vec2 centre, float radius) {
    return Shape([=](glm::vec2 p) { return glm::length(p - centre) - radius; },
                 Box{centre - radius, centre + radius});
}

Shape Shape::Ellipse(glm::vec2 centre, glm::vec2 radii) {
    if (std::abs(radii.x - radii.y) < 1e-4f) {
        return Circle(centre, radii.x);
    }
    // A close approximation that is exact on the edge and smooth near it.
    return Shape(
        [=](glm::vec2 p) {
            const glm::vec2 q = p - centre;
            const float k0 = glm::length(q / radii);
            const float k1 = glm::length(q / (radii * radii));
            // At the centre k0 and k1 both reach zero and the quotient below would be 0 / 0; the
            // nearest edge there is the shorter half-axis away.
            if (k1 < 1e-6f) {
                return -std::min(radii.x, radii.y);
            }
            return k0 * (k0 - 1.0f) / k1;
        },
        Box{centre - radii, centre + radii});
}

Shape Shape::Rect(glm::vec2 min, glm::vec2 max, float radius) { return Rect(min, max, radius, radius, radius, radius); }

Shape Shape::Rect(glm::vec2 min, glm::vec2 max, float topLeft, float topRight, float bottomRight, float bottomLeft) {
    const Box box = Box::FromCorners(min, max);
    const glm::vec2 centre = box.Centre();
    const glm::vec2 half = box.Size() * 0.5f;
    // Caps each radius at half the shorter side, so a 10 by 4 rectangle rounds its corners by at
    // most 2 and opposite corners cannot overlap.
    const float limit = std::min(half.x, half.y);
    const float tl = std::min(topLeft, limit), tr = std::min(topRight, limit);
    const float br = std::min(bottomRight, limit), bl = std::min(bottomLeft, limit);
    return Shape(
        [=](glm::vec2 p) {
            const glm::vec2 d = p - centre;
            // Picks the radius of the quadrant that holds p; y points down, so a negative d.y is
            // the top. With half sizes (5, 2) and r = 1, the sharp corner itself has q = (1, 1)
            // and distance 1.41 - 1 = 0.41, just outside the rounded edge.
            const float r = d.x < 0 ? (d.y < 0 ? tl : bl) : (d.y < 0 ? tr : br);
            const glm::vec2 q = glm::abs(d) - half + r;
            return glm::length(glm::max(q, glm::vec2(0.0f))) + std::min(std::max(q.x, q.y), 0.0f) - r;
        },
        box);
}

Shape Shape::Capsule(glm::vec2 a, glm::vec2 b, float radius) {
    return Shape(
        [=](glm::vec2 p) {
            const glm::vec2 e = b - a, w = p - a;
            const float len2 = glm::dot(e, e);
            const float t = len2 > 0 ? std::clamp(glm::dot(w, e) / len2, 0.0f, 1.0f) : 0.0f;
            return glm::length(w - e * t) - radius;
        },
        Box::FromCorners(a, b).Grown(radius));
}

Shape Shape::TaperedCapsule(glm::vec2 a, glm::vec2 b, float ra, float rb) {
    const glm::vec2 e = b - a;
    const float h = glm::dot(e, e);
    const float diff = ra - rb;
    // One disc holds the other, so the hull is just the larger disc. An axis of length 3 with
    // radii 5 and 1 gives 9 <= 16; going on would take the square root of a negative number.
    if (h <= diff * diff) {
        return ra > rb ? Circle(a, ra) : Circle(b, rb);
    }
    // The hull of two discs, measured in the frame of the axis (scaled by its length).
    const glm::vec2 c(std::sqrt(h - diff * diff), diff);
    return Shape(
        [=](glm::vec2 p) {
            const glm::vec2 w = p - a;
            // q.y runs from 0 at a to 1 at b, and q.x is the sideways offset in axis lengths,
            // folded to one side by symmetry. k then tells which part is nearest: below 0 the disc
            // at a, above c.x the disc at b, and between them the straight flank.
            glm::vec2 q = glm::vec2(glm::dot(w, glm::vec2(e.y, -e.x)), glm::dot(w, e)) / h;
            q.x = std::abs(q.x);
            const float k = Cross(c, q);
            const float m = glm::dot(c, q);
            const float n = glm::dot(q, q);
            if (k < 0) {
                return std::sqrt(h * n) - ra;
            }
            if (k > c.x) {
                return std::sqrt(std::max(0.0f, h * (n + 1 - 2 * q.y))) - rb;
            }
            return m - ra;
        },
        Box::FromCorners(a, b).Grown(std::max(ra, rb)));
}

Shape Shape::Polygon(std::vector<glm::vec2> points) { return Path({std::move(points)}); }

Shape Shape::Path(std::vector<std::vector<glm::vec2>> contours) {
    // Fewer than three points enclose no area. If nothing is left, the result is the empty shape,
    // which is also what Star and Regular give for too few corners.
    std::erase_if(contours, [](const auto& c) { return c.size() < 3; });
    auto shared = std::make_shared<Contours>();
    Box box;
    for (auto& c : contours) {
        shared->boxes.push_back(BoxOf(c));
        box = box.United(shared->boxes.back());
        shared->points.push_back(std::move(c));
    }
    if (box.Empty()) {
        return Shape();
    }
    return Shape([shared](glm::vec2 p) { return ContourDistance(*shared, p); }, box);
}

Shape Shape::Star(glm::vec2 centre, float outer, float inner, int points, float rotation) {
    std::vector<glm::vec2> pts;
    for (int i = 0; i < points * 2; ++i) {
        // Tips and notches alternate, so the step is half the angle between tips: 5 points make 10
        // corners 36 degrees apart.
        const float angle = rotation + static_cast<float>(i) * 3.14159265f / static_cast<float>(points);
        const float r = i % 2 == 0 ? outer : inner;
        pts.push_back(centre + r * glm::vec2(std::cos(angle), std::sin(angle)));
    }
    return Polygon(std::move(pts));
}

Shape Shape::Regular(glm::vec2 centre, float radius, int sides, float rotation) {
    std::vector<glm::vec2> pts;
    for (int i = 0; i < sides; ++i) {
        const float angle = rotation + static_cast<float>(i) * 6.2831853f / static_cast<float>(sides);
        pts.push_back(centre + radius * glm::vec2(std::cos(angle), std::sin(angle)));
    }
    return Polygon(std::move(pts));
}

Shape Shape::Sector(glm::vec2 centre, float radius, float from, float to) {
    std::vector<glm::vec2> pts{centre};
    // One step per 0.05 radians, at least two: a quarter turn gets 31 steps, hence 32 rim points
    // plus the centre.
    const int steps = std::max(2, static_cast<int>(std::abs(to - from) / 0.05f));
    for (int i = 0; i <= steps; ++i) {
        const float angle = from + (to - from) * static_cast<float>(i) / static_cast<float>(steps);
        pts.push_back(centre + radius * glm::vec2(std::cos(angle), std::sin(angle)));
    }
    return Polygon(std::move(pts));
}

// The box covers the whole circle however short the arc is, so centring by Bounds uses the
// circle's centre and not the middle of the visible band.
Shape Shape::Arc(glm::vec2 centre, float radius, float width, float from, float to) {
    const float mid = (from + to) * 0.5f, half = std::abs(to - from) * 0.5f;
    const float r = width * 0.5f;
    return Shape(
        [=](glm::vec2 p) {
            // Distance to the arc's centre line: angular clamp, then a round end.
            const glm::vec2 d = p - centre;
            float angle = std::atan2(d.y, d.x) - mid;
            // Brings the angle to within half a turn of the middle, so a band may cross the jump
            // in atan2. For an arc from 3 to 4, a point at 3.6 reads as -2.683; less 3.5 that is
            // -6.183, which becomes 0.1 and lies within the half span of 0.5.
            angle = std::remainder(angle, 6.2831853f);
            if (std::abs(angle) <= half) {
                return std::abs(glm::length(d) - radius) - r;
            }
            const float end = mid + (angle > 0 ? half : -half);
            const glm::vec2 tip = centre + radius * glm::vec2(std::cos(end), std::sin(end));
            return glm::length(p - tip) - r;
        },
        Box{centre - radius - r, centre + radius + r});
}

Shape Shape::Union(std::vector<Shape> shapes) {
    // Empty members have no useful box, so they go before the boxes are joined; a single survivor
    // is returned without a wrapper.
    std::erase_if(shapes, [](const Shape& s) { return s.Empty(); });
    if (shapes.empty()) {
        return Shape();
    }
    if (shapes.size() == 1) {
        return shapes.front();
    }
    Box box;
    for (const auto& s : shapes) {
        box = box.United(s.Bounds());
    }
    auto shared = std::make_shared<const std::vector<Shape>>(std::move(shapes));
    return Shape(
        [shared](glm::vec2 p) {
            float best = kFar;
            for (const auto& s : *shared) {
                // A member's distance function runs only when its box is nearer than the best
                // result so far, which keeps long lines of text quick.
                if (s.Bounds().DistanceTo(p) < best) {
                    best = std::min(best, s.DistanceAt(p));
                }
            }
            return best;
        },
        box);
}

Shape Shape::operator|(const Shape& other) const { return Union({*this, other}); }

Shape Shape::operator-(const Shape& other) const {
    if (Empty() || other.Empty()) {
        return *this;
    }
    const Shape a = *this, b = other;
    // Negating b swaps its inside and outside: at a point 3 deep in a and 1 deep in b, max(-3, 1)
    // = 1 is outside. The box stays that of a, however much is cut away.
    return Shape([a, b](glm::vec2 p) { return std::max(a.DistanceAt(p), -b.DistanceAt(p)); }, bounds_);
}

Shape Shape::operator&(const Shape& other) const {
    const Box box = bounds_.Intersected(other.bounds_);
    // Only the boxes are tested. Two shapes whose boxes overlap but which do not touch give a
    // shape that contains no point and still reports Empty() as false.
    if (box.Empty()) {
        return Shape();
    }
    const Shape a = *this, b = other;
    return Shape([a, b](glm::vec2 p) { return std::max(a.DistanceAt(p), b.DistanceAt(p)); }, box);
}

Shape Shape::SmoothUnion(const Shape& other, float k) const {
    if (Empty()) {
        return other;
    }
    if (other.Empty()) {
        return *this;
    }
    const Shape a = *this, b = other;
    return Shape(
        [a, b, k](glm::vec2 p) {
            const float da = a.DistanceAt(p), db = b.DistanceAt(p);
            // k must be above zero because it divides here. Where the distances differ by k or
            // more, h is 0 or 1 and the result is the plain minimum. Where they are equal, the
            // result is k / 4 lower, the largest bulge, which is why the box grows by that much.
            const float h = std::clamp(0.5f + 0.5f * (db - da) / k, 0.0f, 1.0f);
            return db + (da - db) * h - k * h * (1 - h);
        },
        bounds_.United(other.bounds_).Grown(k * 0.25f));
}

Shape Shape::Grown(float d) const {
    if (Empty()) {
        return *this;
    }
    const Shape a = *this;
    // A negative d leaves the box as it is: it still holds the smaller shape, but Empty() stays
    // false even if nothing remains.
    return Shape([a, d](glm::vec2 p) { return a.DistanceAt(p) - d; }, bounds_.Grown(std::max(d, 0.0f)));
}

Shape Shape::Outline(float width) const {
    if (Empty()) {
        return *this;
    }
    const Shape a = *this;
    const float half = width * 0.5f;
    return Shape([a, half](glm::vec2 p) { return std::abs(a.DistanceAt(p)) - half; }, bounds_.Grown(half));
}

Shape Shape::Translated(glm::vec2 v) const {
    if (Empty()) {
        return *this;
    }
    const Shape a = *this;
    // Transforms move the query point backwards and the box forwards, here by v.
    return Shape([a, v](glm::vec2 p) { return a.DistanceAt(p - v); }, bounds_.Translated(v));
}

Shape Shape::Rotated(float radians, glm::vec2 pivot) const {
    if (Empty()) {
        return *this;
    }
    const Shape a = *this;
    const float c = std::cos(radians), s = std::sin(radians);
    return Shape(
        [a, c, s, pivot](glm::vec2 p) {
            const glm::vec2 d = p - pivot;
            // Turns p by the opposite angle, the inverse of the rotation that RotatedBox applies
            // to the corners.
            return a.DistanceAt(pivot + glm::vec2(c * d.x + s * d.y, -s * d.x + c * d.y));
        },
        RotatedBox(bounds_, radians, pivot));
}

Shape Shape::Scaled(float factor, glm::vec2 pivot) const {
    if (Empty()) {
        return *this;
    }
    const Shape a = *this;
    // The source measures in its own units, so the result is multiplied back into pixels: a disc
    // of radius 5 scaled by 2, asked 14 from its centre, gives (7 - 5) * 2 = 4. The factor must be
    // above zero, since it divides and its sign would swap inside and outside.
    return Shape([a, factor, pivot](glm::vec2 p) { return a.DistanceAt(pivot + (p - pivot) / factor) * factor; },
                 Box::FromCorners(pivot + (bounds_.min - pivot) * factor, pivot + (bounds_.max - pivot) * factor));
}

Shape Shape::Placed(float factor, glm::vec2 offset) const {
    if (Empty()) {
        return *this;
    }
    const Shape a = *this;
    return Shape([a, factor, offset](glm::vec2 p) { return a.DistanceAt((p - offset) / factor) * factor; },
                 Box::FromCorners(bounds_.min * factor + offset, bounds_.max * factor + offset));
}

Shape Shape::MirroredX(float axis) const {
    if (Empty()) {
        return *this;
    }
    const Shape a = *this;
    // A mirror is its own inverse, so the same formula serves the point and the box; the box's
    // left and right sides trade places, which FromCorners puts back in order.
    return Shape([a, axis](glm::vec2 p) { return a.DistanceAt({2 * axis - p.x, p.y}); },
                 Box::FromCorners({2 * axis - bounds_.min.x, bounds_.min.y}, {2 * axis - bounds_.max.x, bounds_.max.y}));
}

Shape Shape::Baked(float margin) const {
    if (Empty()) {
        return *this;
    }
    struct Grid {
        glm::vec2 origin;
        int w = 0, h = 0;
        std::vector<float> d;
    };
    auto grid = std::make_shared<Grid>();
    const Box area = bounds_.Grown(margin);
    // Samples lie on whole coordinates. For an area from 2.3 to 7.6 the origin is 2 and the width
    // ceil(5.6) + 2 = 8, so samples run from 2 to 9 and enclose it.
    grid->origin = glm::floor(area.min);
    grid->w = static_cast<int>(std::ceil(area.max.x - grid->origin.x)) + 2;
    grid->h = static_cast<int>(std::ceil(area.max.y - grid->origin.y)) + 2;
    grid->d.resize(static_cast<std::size_t>(grid->w) * static_cast<std::size_t>(grid->h));
    for (int y = 0; y < grid->h; ++y) {
        for (int x = 0; x < grid->w; ++x) {
            grid->d[static_cast<std::size_t>(y) * grid->w + x] =
                DistanceAt(grid->origin + glm::vec2(static_cast<float>(x), static_cast<float>(y)));
        }
    }
    const Box gridBox{grid->origin, grid->origin + glm::vec2(static_cast<float>(grid->w - 1), static_cast<float>(grid->h - 1))};
    return Shape(
        [grid, gridBox](glm::vec2 p) {
            // Outside the grid: the edge value plus the way to it (never less than the truth
            // by more than the grid's own error).
            const glm::vec2 q = glm::clamp(p, gridBox.min, gridBox.max);
            const float outside = glm::length(p - q);
            const glm::vec2 g = q - grid->origin;
            // A point on the last column would have no right neighbour, so the cell index stops at
            // w - 2: with w = 8 and g.x = 7, x0 is 6 and fx is 1, which reads the last sample
            // exactly.
            const int x0 = std::min(static_cast<int>(g.x), grid->w - 2);
            const int y0 = std::min(static_cast<int>(g.y), grid->h - 2);
            const float fx = g.x - static_cast<float>(x0), fy = g.y - static_cast<float>(y0);
            const float* row0 = &grid->d[static_cast<std::size_t>(y0) * grid->w + x0];
            const float* row1 = row0 + grid->w;
            const float top = row0[0] + (row0[1] - row0[0]) * fx;
            const float bottom = row1[0] + (row1[1] - row1[0]) * fx;
            return top + (bottom - top) * fy + outside;
        },
        bounds_);
}

}  // namespace art
