#pragma once
// A 2D region given by its signed distance in pixels (negative inside), with a box that holds
// all of it. Shapes are values: they combine (union, cut-out, intersection, smooth blend), grow,
// hollow into outlines and move, and the canvas fills them with anti-aliased edges by reading
// the distance at pixel centres. Coordinates are canvas pixels, x to the right, y downwards;
// angles are in radians, clockwise on screen from the +x axis.
#include <functional>
#include <memory>
#include <vector>

#include <glm/vec2.hpp>

#include "raster/Box.h"

namespace art {

class Shape {
public:
    using Distance = std::function<float(glm::vec2)>;

    // The empty shape (nothing inside, infinitely far away).
    Shape();
    // A shape from a distance function and a box holding every point where it is <= 0.
    Shape(Distance distance, Box bounds);

    // Signed distance from p to the edge (negative inside).
    float DistanceAt(glm::vec2 p) const { return (*distance_)(p); }
    // The box that holds the shape.
    const Box& Bounds() const { return bounds_; }
    // True for the empty shape.
    bool Empty() const { return bounds_.Empty(); }

    // A disc.
    static Shape Circle(glm::vec2 centre, float radius);
    // An axis-aligned ellipse with the given half-axes.
    static Shape Ellipse(glm::vec2 centre, glm::vec2 radii);
    // A rectangle from its corners with one corner radius.
    static Shape Rect(glm::vec2 min, glm::vec2 max, float radius = 0.0f);
    // A rectangle with its own radius per corner: top-left, top-right, bottom-right, bottom-left.
    static Shape Rect(glm::vec2 min, glm::vec2 max, float topLeft, float topRight, float bottomRight, float bottomLeft);
    // A thick line with round ends.
    static Shape Capsule(glm::vec2 a, glm::vec2 b, float radius);
    // A thick line whose radius changes from ra at a to rb at b (round ends).
    static Shape TaperedCapsule(glm::vec2 a, glm::vec2 b, float ra, float rb);
    // A closed polygon (any winding; self-crossings fill by the non-zero rule).
    static Shape Polygon(std::vector<glm::vec2> points);
    // Several closed contours filled together by the non-zero rule (holes wind the other way).
    static Shape Path(std::vector<std::vector<glm::vec2>> contours);
    // A star with `points` tips; the first tip points along `rotation`.
    static Shape Star(glm::vec2 centre, float outer, float inner, int points, float rotation = -1.5707963f);
    // A regular polygon with `sides` corners, the first along `rotation`.
    static Shape Regular(glm::vec2 centre, float radius, int sides, float rotation = -1.5707963f);
    // A pie slice from angle `from` to angle `to` (clockwise).
    static Shape Sector(glm::vec2 centre, float radius, float from, float to);
    // A band of the given width along a circle, from angle `from` to `to`, with round ends.
    static Shape Arc(glm::vec2 centre, float radius, float width, float from, float to);
    // The union of many shapes (skips far-away members quickly).
    static Shape Union(std::vector<Shape> shapes);

    // Union.
    Shape operator|(const Shape& other) const;
    // This shape with `other` cut out.
    Shape operator-(const Shape& other) const;
    // Intersection.
    Shape operator&(const Shape& other) const;
    // Union that blends the two over a band of width k (soft, organic joins).
    Shape SmoothUnion(const Shape& other, float k) const;

    // Grown outwards by d pixels (shrunk when d < 0); corners round off as they grow.
    Shape Grown(float d) const;
    // A band of the given width centred on the edge.
    Shape Outline(float width) const;
    // Moved by v.
    Shape Translated(glm::vec2 v) const;
    // Turned about a pivot.
    Shape Rotated(float radians, glm::vec2 pivot) const;
    // Scaled uniformly about a pivot.
    Shape Scaled(float factor, glm::vec2 pivot) const;
    // Scaled uniformly about the origin, then moved (design units to pixels).
    Shape Placed(float factor, glm::vec2 offset) const;
    // Mirrored about the vertical line x = axis.
    Shape MirroredX(float axis) const;
    // The same shape with its distance sampled once on a pixel grid (out to `margin` pixels
    // beyond its box) and read back by bilinear interpolation: much faster for complex shapes
    // (text, whole silhouettes) that are filled several times.
    Shape Baked(float margin = 16.0f) const;

private:
    std::shared_ptr<const Distance> distance_;
    Box bounds_;
};

}  // namespace art
