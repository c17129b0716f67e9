/*
 * Gathers convex solids into one list of vertices and triangles and hands them over as a mesh. Box
 * is a Block with equal ends, and Block, Prism and Ellipsoid all cut their surface into polygons
 * that go through Face, which alone writes to the shared lists. Each solid passes a point inside
 * itself, from which Face works out which way is outward, so the solids need not list their
 * corners in any particular direction. Calls chain, and Build may come after any number of them.
 */
#include "game/world/people/PartMesh.h"

#include <cmath>
#include <numbers>

#include <glm/geometric.hpp>

void PartMesh::Face(const std::vector<glm::vec3>& corners, const glm::vec3& inside) {
    glm::vec3 centroid(0.0f);
    for (const glm::vec3& c : corners) {
        centroid += c;
    }
    // The centroid serves only the outward test below; the corners are stored as given.
    centroid /= static_cast<float>(corners.size());
    // Newell's normal copes with any convex polygon, also one with a collapsed corner.
    glm::vec3 normal(0.0f);
    // The sum of the cross products around the closed loop is a vector along the normal, as long
    // as twice the polygon's area. Two corners at one spot add nothing, so a quad squeezed to a
    // triangle still gets its normal.
    for (size_t i = 0; i < corners.size(); ++i) {
        const glm::vec3& a = corners[i];
        const glm::vec3& b = corners[(i + 1) % corners.size()];
        normal += glm::cross(a, b);
    }
    // A squared length under 1e-14 means twice the area is under 1e-7; normalising so short a
    // vector would give a useless direction or NaN.
    if (glm::dot(normal, normal) < 1e-14f) {
        return;
    }
    normal = glm::normalize(normal);
    if (glm::dot(normal, centroid - inside) < 0.0f) {
        normal = -normal;
    }
    // Indices count from the start of the whole mesh, so the offset must be taken before this
    // face's corners are appended.
    const auto first = static_cast<std::uint32_t>(vertices_.size());
    for (const glm::vec3& c : corners) {
        vertices_.push_back({c, normal, glm::vec2(0.0f)});
    }
    // A fan around corner 0: a quad gives the triangles 0-1-2 and 0-2-3. It covers the polygon
    // exactly only because the polygon is convex.
    for (size_t i = 1; i + 1 < corners.size(); ++i) {
        const glm::vec3 area = glm::cross(corners[i] - corners[0], corners[i + 1] - corners[0]);
        if (glm::dot(area, area) < 1e-14f) {
            continue;
        }
        indices_.insert(indices_.end(), {first, first + static_cast<std::uint32_t>(i), first + static_cast<std::uint32_t>(i + 1)});
    }
}

PartMesh& PartMesh::Box(const glm::vec3& min, const glm::vec3& max) {
    const glm::vec3 c = (min + max) * 0.5f;
    const glm::vec3 h = (max - min) * 0.5f;
    return Block(min.y, {h.x, h.z}, max.y, {h.x, h.z}, {c.x, c.z});
}

PartMesh& PartMesh::Block(float y0, const glm::vec2& half0, float y1, const glm::vec2& half1, const glm::vec2& center) {
    // The y of a half-size or centre is its z extent, since these are flat (x, z) pairs.
    auto corner = [&](float y, const glm::vec2& half, int sx, int sz) {
        return glm::vec3(center.x + static_cast<float>(sx) * half.x, y, center.y + static_cast<float>(sz) * half.y);
    };
    const glm::vec3 inside(center.x, (y0 + y1) * 0.5f, center.y);
    const glm::vec3 b[4] = {corner(y0, half0, -1, -1), corner(y0, half0, 1, -1), corner(y0, half0, 1, 1),
                            corner(y0, half0, -1, 1)};
    const glm::vec3 t[4] = {corner(y1, half1, -1, -1), corner(y1, half1, 1, -1), corner(y1, half1, 1, 1),
                            corner(y1, half1, -1, 1)};
    Face({b[0], b[1], b[2], b[3]}, inside);
    Face({t[0], t[1], t[2], t[3]}, inside);
    for (int i = 0; i < 4; ++i) {
        const int j = (i + 1) % 4;
        Face({b[i], b[j], t[j], t[i]}, inside);
    }
    return *this;
}

// The radii reach to the corners, not to the flat sides: with four sides and radius 1 the
// half-width is about 0.71. Either end may be the higher one.
PartMesh& PartMesh::Prism(float y0, float r0, float y1, float r1, int sides, const glm::vec2& center) {
    const glm::vec3 inside(center.x, (y0 + y1) * 0.5f, center.y);
    std::vector<glm::vec3> bottom;
    std::vector<glm::vec3> top;
    for (int i = 0; i < sides; ++i) {
        // Offset by half a side, so a four-sided prism is a square block, not a diamond.
        const float a = (static_cast<float>(i) + 0.5f) * 2.0f * std::numbers::pi_v<float> / static_cast<float>(sides);
        bottom.emplace_back(center.x + r0 * std::cos(a), y0, center.y + r0 * std::sin(a));
        top.emplace_back(center.x + r1 * std::cos(a), y1, center.y + r1 * std::sin(a));
    }
    Face(bottom, inside);
    Face(top, inside);
    for (int i = 0; i < sides; ++i) {
        const int j = (i + 1) % sides;
        Face({bottom[static_cast<size_t>(i)], bottom[static_cast<size_t>(j)], top[static_cast<size_t>(j)],
              top[static_cast<size_t>(i)]},
             inside);
    }
    return *this;
}

PartMesh& PartMesh::Ellipsoid(const glm::vec3& center, const glm::vec3& radii, int segments, int rings) {
    auto point = [&](int ring, int segment) {
        // Latitude runs from -90 degrees at ring 0 to +90 at the last ring, so both ends shrink to
        // a pole.
        const float lat = std::numbers::pi_v<float> * (static_cast<float>(ring) / static_cast<float>(rings) - 0.5f);
        const float lon = 2.0f * std::numbers::pi_v<float> * (static_cast<float>(segment) + 0.5f) / static_cast<float>(segments);
        return center + radii * glm::vec3(std::cos(lat) * std::cos(lon), std::sin(lat), std::cos(lat) * std::sin(lon));
    };
    for (int r = 0; r < rings; ++r) {
        for (int s = 0; s < segments; ++s) {
            const glm::vec3 a = point(r, s);
            const glm::vec3 b = point(r, s + 1);
            const glm::vec3 c = point(r + 1, s + 1);
            const glm::vec3 d = point(r + 1, s);
            // At the bottom pole a and b coincide, at the top pole c and d do, so each end band
            // takes triangles. At least two rings are needed: with one, both ends are poles and
            // Face drops everything.
            if (r == 0) {
                Face({a, c, d}, center);
            } else if (r == rings - 1) {
                Face({a, b, c}, center);
            } else {
                Face({a, b, c, d}, center);
            }
        }
    }
    return *this;
}

std::shared_ptr<const engine::Mesh> PartMesh::Build() const { return engine::Mesh::FromTriangles(vertices_, indices_); }
