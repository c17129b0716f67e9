#include "engine/physics/ColliderShape.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

#include <glm/geometric.hpp>
#include <glm/vec3.hpp>

namespace engine {

namespace {

// Ray maths runs in double: a ray that starts a thousand units away still meets a
// centimetre-sized shape at the right place.
using Vec = glm::dvec3;

constexpr double kLargest = 1e18;

bool Usable(double v) { return std::isfinite(v) && std::fabs(v) <= kLargest; }

// The entry distance of a ray into a sphere around centre; false when it misses, starts
// inside, or the sphere is behind.
bool RaySphere(const Vec& o, const Vec& d, const Vec& centre, double r, double& t) {
    const Vec oc = o - centre;
    const double b = glm::dot(oc, d);
    const double c = glm::dot(oc, oc) - r * r;
    if (c < 0.0) {
        return false;
    }
    const double disc = b * b - c;
    if (disc < 0.0) {
        return false;
    }
    t = -b - std::sqrt(disc);
    return t >= 0.0;
}

// Slab test against the box [-h, h]; the normal is that of the face the ray enters through.
bool RayBox(const Vec& o, const Vec& d, const Vec& h, double& t, Vec& normal) {
    double tNear = -std::numeric_limits<double>::infinity();
    double tFar = std::numeric_limits<double>::infinity();
    int nearAxis = -1;
    for (int i = 0; i < 3; ++i) {
        if (std::fabs(d[i]) < 1e-15) {
            if (std::fabs(o[i]) > h[i]) {
                return false;
            }
            continue;
        }
        double t1 = (-h[i] - o[i]) / d[i];
        double t2 = (h[i] - o[i]) / d[i];
        if (t1 > t2) {
            std::swap(t1, t2);
        }
        if (t1 > tNear) {
            tNear = t1;
            nearAxis = i;
        }
        tFar = std::min(tFar, t2);
        if (tNear > tFar) {
            return false;
        }
    }
    if (nearAxis < 0 || tNear < 0.0) {
        return false;  // starts inside, or the box is behind
    }
    t = tNear;
    normal = Vec(0.0);
    normal[nearAxis] = d[nearAxis] > 0.0 ? -1.0 : 1.0;
    return true;
}

// A capsule is the union of a cylinder side and two cap spheres: the first entry into any of
// them is the entry into the capsule.
bool RayCapsule(const Vec& o, const Vec& d, double r, double halfHeight, int axis, double& t, Vec& normal) {
    Vec a(0.0);
    a[axis] = 1.0;
    // Starting inside: within r of the axis segment.
    const double along = std::clamp(o[axis], -halfHeight, halfHeight);
    const Vec nearest = a * along;
    if (glm::dot(o - nearest, o - nearest) < r * r) {
        return false;
    }
    bool found = false;
    double best = std::numeric_limits<double>::infinity();
    const Vec oPerp = o - a * o[axis];
    const Vec dPerp = d - a * d[axis];
    const double qa = glm::dot(dPerp, dPerp);
    if (qa > 1e-15) {
        const double qb = glm::dot(oPerp, dPerp);
        const double qc = glm::dot(oPerp, oPerp) - r * r;
        const double disc = qb * qb - qa * qc;
        if (qc >= 0.0 && disc >= 0.0) {
            const double side = (-qb - std::sqrt(disc)) / qa;
            const double height = o[axis] + side * d[axis];
            if (side >= 0.0 && std::fabs(height) <= halfHeight) {
                best = side;
                const Vec p = o + d * side;
                normal = (p - a * p[axis]) / r;
                found = true;
            }
        }
    }
    for (const double end : {-halfHeight, halfHeight}) {
        double cap = 0.0;
        const Vec centre = a * end;
        if (RaySphere(o, d, centre, r, cap) && cap < best) {
            best = cap;
            normal = (o + d * cap - centre) / r;
            found = true;
        }
    }
    t = best;
    return found;
}

}  // namespace

bool ColliderShape::IsUsable() const {
    switch (kind) {
        case Kind::Box:
            return Usable(halfExtents.x) && Usable(halfExtents.y) && Usable(halfExtents.z);
        case Kind::Sphere:
            return Usable(radius);
        case Kind::Capsule:
            return Usable(radius) && Usable(halfHeight) && axis >= 0 && axis <= 2;
    }
    return false;
}

bool ColliderShape::Raycast(const glm::vec3& origin, const glm::vec3& direction, float maxDistance, float& distance,
                            glm::vec3& normal) const {
    const Vec o(origin);
    const Vec d = glm::normalize(Vec(direction));
    double t = 0.0;
    Vec n(0.0);
    bool hit = false;
    switch (kind) {
        case Kind::Box:
            hit = RayBox(o, d, Vec(halfExtents), t, n);
            break;
        case Kind::Sphere:
            hit = RaySphere(o, d, Vec(0.0), radius, t);
            if (hit) {
                n = radius > 0.0f ? (o + d * t) / static_cast<double>(radius) : -d;
            }
            break;
        case Kind::Capsule:
            hit = RayCapsule(o, d, radius, halfHeight, axis, t, n);
            break;
    }
    if (!hit || t > static_cast<double>(maxDistance)) {
        return false;
    }
    const double length = glm::length(n);
    distance = static_cast<float>(t);
    normal = length > 0.0 ? glm::vec3(n / length) : glm::vec3(-direction);
    return true;
}

}  // namespace engine
