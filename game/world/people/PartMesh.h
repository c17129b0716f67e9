#pragma once
// Builds the low-poly, flat-shaded solids that people and what they carry are made of: boxes,
// blocks that taper from one rectangle to another, tapered prisms and faceted ellipsoids,
// gathered into one mesh. Every face gets its own vertices and normal, so the light picks
// out the facets, as in the rest of the mission world's art. Solids are convex; each face's
// normal points away from its solid's centre.
#include <cstdint>
#include <memory>
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "engine/render/Mesh.h"

class PartMesh {
public:
    // A box between two corners.
    PartMesh& Box(const glm::vec3& min, const glm::vec3& max);
    // A block along y from a rectangle of half-sizes (x, z) at y0 to another at y1, centred
    // on (x, z) = center.
    PartMesh& Block(float y0, const glm::vec2& half0, float y1, const glm::vec2& half1,
                    const glm::vec2& center = glm::vec2(0.0f));
    // A prism along y with the given number of sides, radius r0 at y0 and r1 at y1, capped.
    PartMesh& Prism(float y0, float r0, float y1, float r1, int sides, const glm::vec2& center = glm::vec2(0.0f));
    // An ellipsoid in bands (rings, pole to pole) and segments around the y axis.
    PartMesh& Ellipsoid(const glm::vec3& center, const glm::vec3& radii, int segments, int rings);
    // The mesh of everything added so far.
    std::shared_ptr<const engine::Mesh> Build() const;

private:
    // A convex polygon, its normal turned away from the solid's inside point; slivers are
    // dropped.
    void Face(const std::vector<glm::vec3>& corners, const glm::vec3& inside);

    std::vector<engine::Mesh::Vertex> vertices_;
    std::vector<std::uint32_t> indices_;
};
