#pragma once
// Triangle geometry in an object's local space: vertices with positions, unit normals and
// texture coordinates, and indices three per triangle. Triangles wind counter-clockwise as
// seen from the side their normals face (in the engine's left-handed space: x right, y up, z
// forward). The primitive shapes are generated in code, once each, at the sizes a level
// designer expects: a 1-unit box, a sphere of diameter 1, a cylinder and a capsule 2 units
// tall and 1 across, a 10×10 plane facing up (+y) and a 1×1 quad facing the camera (−z).
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

namespace engine {

enum class PrimitiveType { Box, Sphere, Cylinder, Capsule, Plane, Quad };
// Reads a primitive by name ("Box", "Sphere", "Cylinder", "Capsule", "Plane", "Quad").
bool EnumFromName(const std::string& name, PrimitiveType& out);

class Mesh {
public:
    struct Vertex {
        glm::vec3 position;
        glm::vec3 normal;
        glm::vec2 uv;
    };

    // The vertices, and the indices of the triangles into them.
    const std::vector<Vertex>& Vertices() const { return vertices_; }
    const std::vector<std::uint32_t>& Indices() const { return indices_; }
    // The corners of the local bounding box.
    glm::vec3 BoundsMin() const { return boundsMin_; }
    glm::vec3 BoundsMax() const { return boundsMax_; }
    // A process-unique number, so the renderer can keep GPU buffers per mesh.
    unsigned Id() const { return id_; }

    // The shared mesh of a primitive shape.
    static std::shared_ptr<const Mesh> Primitive(PrimitiveType type);
    // Builds a mesh from triangles; each triangle is turned to wind counter-clockwise seen
    // from the side its vertex normals face.
    static std::shared_ptr<const Mesh> FromTriangles(std::vector<Vertex> vertices, std::vector<std::uint32_t> indices);

private:
    std::vector<Vertex> vertices_;
    std::vector<std::uint32_t> indices_;
    glm::vec3 boundsMin_{0.0f};
    glm::vec3 boundsMax_{0.0f};
    unsigned id_ = 0;
};

}  // namespace engine
