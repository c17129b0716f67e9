/*
 * Breaks simple solids down into flat-shaded triangles, gathered in one corner list and one index
 * list. Shapes go through Quad and Triangle, except that Frustum adds its pointed facets itself,
 * and every corner passes through Add, which applies the current frame and grows the bounds.
 * SetFrame and SetTextureScale act on the shapes added after them, so they have to be called
 * first. Build leaves the lists as they are.
 */
#include "game/world/MeshBuilder.h"

#include <cmath>
#include <numbers>

#include <glm/geometric.hpp>
#include <glm/gtc/matrix_inverse.hpp>

namespace {
constexpr float kTwoPi = 2.0f * std::numbers::pi_v<float>;
}  // namespace

// Replaces the frame rather than adding to it; to nest a placement, multiply by Frame() and put
// the old one back afterwards, as QuayCrane::Beam does. The inverse transpose keeps normals square
// to their faces when the frame stretches unevenly. The frame must be invertible: a scale of 0 on
// an axis would spoil the normals.
void MeshBuilder::SetFrame(const glm::mat4& frame) {
    frame_ = frame;
    normalFrame_ = glm::inverseTranspose(glm::mat3(frame));
}

// Returns the new corner's index. Callers keep the first one and count on from it, since corners
// are appended in a row.
std::uint32_t MeshBuilder::Add(const glm::vec3& p, const glm::vec3& n, const glm::vec2& uv) {
    const glm::vec3 world = glm::vec3(frame_ * glm::vec4(p, 1.0f));
    // The first corner sets both bounds; growing from the zero defaults would pull the origin into
    // the bounds of a part that lies away from it.
    if (vertices_.empty()) {
        min_ = max_ = world;
    } else {
        min_ = glm::min(min_, world);
        max_ = glm::max(max_, world);
    }
    vertices_.push_back({world, glm::normalize(normalFrame_ * n), uv});
    return static_cast<std::uint32_t>(vertices_.size() - 1);
}

// Projects the corner along the normal's largest axis. It takes the position before the frame is
// applied, so moving a shape by its frame doesn't slide the texture across it. On a +z face with a
// texture scale of 0.5, the corner (2, 3, 0) gets (-1, 1.5).
glm::vec2 MeshBuilder::AutoUv(const glm::vec3& p, const glm::vec3& n) const {
    const glm::vec3 a = glm::abs(n);
    glm::vec2 uv;
    // Ties go to this mapping, so a face sloping at 45 degrees is textured from x and z.
    if (a.y >= a.x && a.y >= a.z) {
        uv = {p.x, p.z};
    } else if (a.x >= a.z) {
        // u runs to the right of someone facing the side (a picture reads the right way).
        uv = {n.x > 0.0f ? p.z : -p.z, p.y};
    } else {
        uv = {n.z > 0.0f ? -p.x : p.x, p.y};
    }
    return uv * textureScale_;
}

void MeshBuilder::Quad(const glm::vec3& a, const glm::vec3& b, const glm::vec3& c, const glm::vec3& d,
                       const glm::vec3& normal, const glm::vec2& uvA, const glm::vec2& uvB, const glm::vec2& uvC,
                       const glm::vec2& uvD) {
    const std::uint32_t i = Add(a, normal, uvA);
    Add(b, normal, uvB);
    Add(c, normal, uvC);
    Add(d, normal, uvD);
    // Mesh::FromTriangles turns each triangle to face its normal, so the order only has to go
    // around the face.
    indices_.insert(indices_.end(), {i, i + 1, i + 2, i, i + 2, i + 3});
}

void MeshBuilder::Quad(const glm::vec3& a, const glm::vec3& b, const glm::vec3& c, const glm::vec3& d,
                       const glm::vec3& normal) {
    Quad(a, b, c, d, normal, AutoUv(a, normal), AutoUv(b, normal), AutoUv(c, normal), AutoUv(d, normal));
}

void MeshBuilder::Triangle(const glm::vec3& a, const glm::vec3& b, const glm::vec3& c, const glm::vec3& normal) {
    const std::uint32_t i = Add(a, normal, AutoUv(a, normal));
    Add(b, normal, AutoUv(b, normal));
    Add(c, normal, AutoUv(c, normal));
    indices_.insert(indices_.end(), {i, i + 1, i + 2});
}

void MeshBuilder::Panel(const glm::vec2& min, const glm::vec2& max, float z, const glm::vec2& uvMin,
                        const glm::vec2& uvMax) {
    // Seen from the front (from +z), the panel's left edge is at +x.
    Quad({max.x, min.y, z}, {min.x, min.y, z}, {min.x, max.y, z}, {max.x, max.y, z}, {0, 0, 1}, uvMin,
         {uvMax.x, uvMin.y}, uvMax, {uvMin.x, uvMax.y});
}

// Expects lo below hi on each axis, because the normals are fixed per face and don't follow
// swapped corners.
void MeshBuilder::Box(const glm::vec3& lo, const glm::vec3& hi, unsigned faces) {
    if (faces & kRight) {
        Quad({hi.x, lo.y, hi.z}, {hi.x, lo.y, lo.z}, {hi.x, hi.y, lo.z}, {hi.x, hi.y, hi.z}, {1, 0, 0});
    }
    if (faces & kLeft) {
        Quad({lo.x, lo.y, lo.z}, {lo.x, lo.y, hi.z}, {lo.x, hi.y, hi.z}, {lo.x, hi.y, lo.z}, {-1, 0, 0});
    }
    if (faces & kTop) {
        Quad({lo.x, hi.y, lo.z}, {lo.x, hi.y, hi.z}, {hi.x, hi.y, hi.z}, {hi.x, hi.y, lo.z}, {0, 1, 0});
    }
    if (faces & kBottom) {
        Quad({lo.x, lo.y, lo.z}, {hi.x, lo.y, lo.z}, {hi.x, lo.y, hi.z}, {lo.x, lo.y, hi.z}, {0, -1, 0});
    }
    if (faces & kFront) {
        Quad({lo.x, lo.y, hi.z}, {hi.x, lo.y, hi.z}, {hi.x, hi.y, hi.z}, {lo.x, hi.y, hi.z}, {0, 0, 1});
    }
    if (faces & kBack) {
        Quad({hi.x, lo.y, lo.z}, {lo.x, lo.y, lo.z}, {lo.x, hi.y, lo.z}, {hi.x, hi.y, lo.z}, {0, 0, -1});
    }
}

// Needs at least 3 sides and y1 above y0; a negative height would turn the side normals inward. On
// the sides, u runs from 0 to 1 once around and v from 0 at y0 to 1 at y1, whatever the texture
// scale.
void MeshBuilder::Frustum(const glm::vec3& centre, float r0, float y0, float r1, float y1, int sides, bool caps) {
    const float height = y1 - y0;
    for (int i = 0; i < sides; ++i) {
        const float a0 = kTwoPi * static_cast<float>(i) / static_cast<float>(sides);
        const float a1 = kTwoPi * static_cast<float>(i + 1) / static_cast<float>(sides);
        const glm::vec3 d0(std::sin(a0), 0.0f, std::cos(a0));
        const glm::vec3 d1(std::sin(a1), 0.0f, std::cos(a1));
        const glm::vec3 mid = glm::normalize(d0 + d1);
        // Flat facet: outward across, tilted by the change of radius over the height.
        const glm::vec3 normal = glm::normalize(mid * height + glm::vec3(0.0f, (r0 - r1) * glm::dot(mid, d0), 0.0f));
        const glm::vec3 b0 = centre + glm::vec3(0, y0, 0) + d0 * r0;
        const glm::vec3 b1 = centre + glm::vec3(0, y0, 0) + d1 * r0;
        const glm::vec3 t1 = centre + glm::vec3(0, y1, 0) + d1 * r1;
        const glm::vec3 t0 = centre + glm::vec3(0, y1, 0) + d0 * r1;
        const float u0 = static_cast<float>(i) / static_cast<float>(sides);
        const float u1 = static_cast<float>(i + 1) / static_cast<float>(sides);
        // Where the frustum ends in a point the facet is one triangle, as half of a quad would
        // have no area. The tip takes the facet's middle u: with 6 sides, facet 0 spans u 0 to
        // 0.167 and its tip gets 0.083.
        if (r1 <= 0.0f) {
            const std::uint32_t k = Add(b0, normal, {u0, 0});
            Add(b1, normal, {u1, 0});
            Add(t0, normal, {(u0 + u1) * 0.5f, 1});
            indices_.insert(indices_.end(), {k, k + 1, k + 2});
        } else if (r0 <= 0.0f) {
            const std::uint32_t k = Add(b0, normal, {(u0 + u1) * 0.5f, 0});
            Add(t1, normal, {u1, 1});
            Add(t0, normal, {u0, 1});
            indices_.insert(indices_.end(), {k, k + 1, k + 2});
        } else {
            Quad(b0, b1, t1, t0, normal, {u0, 0}, {u1, 0}, {u1, 1}, {u0, 1});
        }
        if (caps && r1 > 0.0f) {
            Triangle(centre + glm::vec3(0, y1, 0), t0, t1, {0, 1, 0});
        }
        if (caps && r0 > 0.0f) {
            Triangle(centre + glm::vec3(0, y0, 0), b1, b0, {0, -1, 0});
        }
    }
}

void MeshBuilder::Prism(const glm::vec3& centre, float radius, float y0, float y1, int sides, bool topCap,
                        bool bottomCap) {
    // Frustum caps both ends or neither, so its caps stay off and the loop below adds the ends
    // asked for.
    Frustum(centre, radius, y0, radius, y1, sides, false);
    for (int i = 0; i < sides && (topCap || bottomCap); ++i) {
        const float a0 = kTwoPi * static_cast<float>(i) / static_cast<float>(sides);
        const float a1 = kTwoPi * static_cast<float>(i + 1) / static_cast<float>(sides);
        const glm::vec3 d0(std::sin(a0) * radius, 0.0f, std::cos(a0) * radius);
        const glm::vec3 d1(std::sin(a1) * radius, 0.0f, std::cos(a1) * radius);
        if (topCap) {
            const glm::vec3 top = centre + glm::vec3(0, y1, 0);
            Triangle(top, top + d0, top + d1, {0, 1, 0});
        }
        if (bottomCap) {
            const glm::vec3 bottom = centre + glm::vec3(0, y0, 0);
            Triangle(bottom, bottom + d1, bottom + d0, {0, -1, 0});
        }
    }
}

void MeshBuilder::Ball(const glm::vec3& centre, const glm::vec3& radii, int rings, int sides) {
    auto point = [&](int ring, int side) {
        const float polar = std::numbers::pi_v<float> * static_cast<float>(ring) / static_cast<float>(rings);
        // Alternate rings turn by half a facet, so the ball looks cut rather than striped.
        const float turn = (ring % 2 == 0 ? 0.0f : 0.5f) + static_cast<float>(side);
        const float azimuth = kTwoPi * turn / static_cast<float>(sides);
        return centre + radii * glm::vec3(std::sin(polar) * std::sin(azimuth), std::cos(polar),
                                          std::sin(polar) * std::cos(azimuth));
    };
    for (int ring = 0; ring < rings; ++ring) {
        for (int side = 0; side < sides; ++side) {
            const glm::vec3 a = point(ring, side);
            const glm::vec3 b = point(ring, side + 1);
            const glm::vec3 c = point(ring + 1, side + 1);
            const glm::vec3 d = point(ring + 1, side);
            // Each facet splits into two flat triangles, each with its own outward normal.
            auto facet = [&](const glm::vec3& p, const glm::vec3& q, const glm::vec3& r) {
                glm::vec3 n = glm::cross(q - p, r - p);
                // At the poles two corners of a facet fall together, which leaves a triangle with
                // no area and no normal to normalize, so it is dropped. A ball of 3 rings and 6
                // sides keeps 6 + 12 + 6 = 24 triangles.
                if (glm::dot(n, n) < 1e-12f) {
                    return;
                }
                n = glm::normalize(n);
                if (glm::dot(n, (p + q + r) / 3.0f - centre) < 0.0f) {
                    n = -n;
                }
                Triangle(p, q, r, n);
            };
            facet(a, b, c);
            facet(a, c, d);
        }
    }
}

std::shared_ptr<const engine::Mesh> MeshBuilder::Build() const {
    return engine::Mesh::FromTriangles(vertices_, indices_);
}
