#pragma once
// Accumulates the triangles of one low-poly, flat-shaded mesh in code: every face gets its own
// corners and one normal, so surfaces read as facets under the sun. Shapes are placed in a
// frame (a local placement inside the piece, such as one wall of a building or a car's door),
// so the same code draws a window on any wall. Texture coordinates are in metres scaled by the
// builder's texture scale unless a shape gives its own, so tiled textures keep their size
// whatever the shape; on upright faces u runs to the right of someone facing the face, so
// pictures and words read the right way.
#include <cstdint>
#include <memory>
#include <vector>

#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "engine/render/Mesh.h"

class MeshBuilder {
public:
    // Faces of an axis-aligned box, to leave out hidden ones.
    enum Faces : unsigned {
        kRight = 1u << 0,   // +x
        kLeft = 1u << 1,    // -x
        kTop = 1u << 2,     // +y
        kBottom = 1u << 3,  // -y
        kFront = 1u << 4,   // +z
        kBack = 1u << 5,    // -z
        kSides = kRight | kLeft | kFront | kBack,
        kAllButBottom = kSides | kTop,
        kAll = kAllButBottom | kBottom,
    };

    // The placement of the shapes that follow (identity at first).
    void SetFrame(const glm::mat4& frame);
    const glm::mat4& Frame() const { return frame_; }
    // Texture coordinates per metre for shapes without their own (1, 1 at first).
    void SetTextureScale(const glm::vec2& perMetre) { textureScale_ = perMetre; }

    // A flat face through four corners given in order around it, facing `normal`, with a
    // texture coordinate per corner.
    void Quad(const glm::vec3& a, const glm::vec3& b, const glm::vec3& c, const glm::vec3& d, const glm::vec3& normal,
              const glm::vec2& uvA, const glm::vec2& uvB, const glm::vec2& uvC, const glm::vec2& uvD);
    // A flat face through four corners with texture coordinates from their positions.
    void Quad(const glm::vec3& a, const glm::vec3& b, const glm::vec3& c, const glm::vec3& d, const glm::vec3& normal);
    // A flat triangle facing `normal`.
    void Triangle(const glm::vec3& a, const glm::vec3& b, const glm::vec3& c, const glm::vec3& normal);
    // A rectangle facing +z in the frame from min to max (x, y) at depth z, its texture
    // rectangle given (panes, signs), mapped to read the right way from in front of it.
    void Panel(const glm::vec2& min, const glm::vec2& max, float z, const glm::vec2& uvMin, const glm::vec2& uvMax);
    // An axis-aligned box from min to max, only the faces asked for.
    void Box(const glm::vec3& min, const glm::vec3& max, unsigned faces = kAll);
    // A prism of a regular polygon (`sides` corners, the first on +z) of radius r about the
    // vertical line through centre, from y0 to y1, with caps when asked.
    void Prism(const glm::vec3& centre, float radius, float y0, float y1, int sides, bool topCap = true,
               bool bottomCap = false);
    // A frustum (a cone when one radius is 0): radius r0 at y0 to r1 at y1 about centre.
    void Frustum(const glm::vec3& centre, float r0, float y0, float r1, float y1, int sides, bool caps = true);
    // A faceted ball: `rings` bands of `sides` facets each, radii per axis.
    void Ball(const glm::vec3& centre, const glm::vec3& radii, int rings, int sides);

    // Corners added so far.
    std::size_t VertexCount() const { return vertices_.size(); }
    bool Empty() const { return indices_.empty(); }
    // Bounds of the corners added so far (in the piece's space, frames applied).
    glm::vec3 BoundsMin() const { return min_; }
    glm::vec3 BoundsMax() const { return max_; }

    // The mesh of everything added.
    std::shared_ptr<const engine::Mesh> Build() const;

private:
    std::uint32_t Add(const glm::vec3& p, const glm::vec3& n, const glm::vec2& uv);
    glm::vec2 AutoUv(const glm::vec3& p, const glm::vec3& n) const;

    std::vector<engine::Mesh::Vertex> vertices_;
    std::vector<std::uint32_t> indices_;
    glm::mat4 frame_{1.0f};
    glm::mat3 normalFrame_{1.0f};
    glm::vec2 textureScale_{1.0f, 1.0f};
    glm::vec3 min_{0.0f};
    glm::vec3 max_{0.0f};
};
