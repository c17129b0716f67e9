/*
 * Generates the built-in shapes as indexed triangles and turns triangle lists into finished
 * meshes. Build picks a recipe for the type and fills a Builder, whose shape methods append
 * vertices and indices to the same two vectors, so shapes can be combined in one mesh. Everything
 * then passes through FromTriangles, which settles the winding from the vertex normals, measures
 * the bounds and gives out an id; the shape methods therefore need correct normals but no
 * particular triangle order. Primitive caches one mesh for each type.
 */
#include "engine/render/Mesh.h"

#include <array>
#include <cmath>
#include <numbers>

#include <glm/geometric.hpp>
#include <glm/trigonometric.hpp>

namespace engine {

namespace {

using Vertex = Mesh::Vertex;

// A point of the outline that is spun about the y axis: its radius, height, outward normal
// in the (radius, height) plane and texture row.
struct ProfilePoint {
    float radius;
    float y;
    glm::vec2 normal;
    float v;
};

// Collects the vertices and indices of one mesh. Methods that compute indices first note the
// current vertex count, so that they also work after other shapes were added, as the cylinder's
// discs are after its side.
class Builder {
public:
    std::vector<Vertex> vertices;
    std::vector<std::uint32_t> indices;

    // Returns the index of the new vertex. The normal may have any length except zero, which
    // cannot be normalised.
    std::uint32_t Add(const glm::vec3& p, const glm::vec3& n, const glm::vec2& uv) {
        vertices.push_back({p, glm::normalize(n), uv});
        return static_cast<std::uint32_t>(vertices.size() - 1);
    }
    // Skips triangles with practically no area; their vertices stay in the list, so index
    // arithmetic elsewhere is not upset.
    void Triangle(std::uint32_t a, std::uint32_t b, std::uint32_t c) {
        const glm::vec3 area = glm::cross(vertices[b].position - vertices[a].position,
                                          vertices[c].position - vertices[a].position);
        // This is the squared length of the cross product, so the limit is a length of 1e-7: legs
        // of 0.0001 at a right angle give 1e-8 and are dropped, legs of 0.001 give 1e-6 and are
        // kept.
        if (glm::dot(area, area) < 1e-14f) {
            return;  // the pole of a spun outline: nothing to draw
        }
        indices.insert(indices.end(), {a, b, c});
    }
    // Takes the corners in order around the outline and splits along a to c. Where a spun outline
    // touches the axis, two neighbouring corners coincide and just one of the halves survives.
    void Quad(std::uint32_t a, std::uint32_t b, std::uint32_t c, std::uint32_t d) {
        Triangle(a, b, c);
        Triangle(a, c, d);
    }

    // A flat rectangle: centre, two half-axes, normal.
    void Face(const glm::vec3& centre, const glm::vec3& halfU, const glm::vec3& halfV, const glm::vec3& normal) {
        const std::uint32_t a = Add(centre - halfU - halfV, normal, {0, 0});
        const std::uint32_t b = Add(centre + halfU - halfV, normal, {1, 0});
        const std::uint32_t c = Add(centre + halfU + halfV, normal, {1, 1});
        const std::uint32_t d = Add(centre - halfU + halfV, normal, {0, 1});
        Quad(a, b, c, d);
    }

    // A square grid of cells in the xz plane facing up (+y), centred on the origin; small
    // triangles keep lighting and clipping well behaved on large ground planes.
    void Grid(float size, int cells) {
        // The cells need (cells + 1) squared vertices: 10 cells give 11 in a row and 121 in all.
        // cells must be at least 1, since it is a divisor.
        const std::uint32_t first = static_cast<std::uint32_t>(vertices.size());
        for (int j = 0; j <= cells; ++j) {
            for (int i = 0; i <= cells; ++i) {
                const float u = static_cast<float>(i) / static_cast<float>(cells);
                const float v = static_cast<float>(j) / static_cast<float>(cells);
                Add({(u - 0.5f) * size, 0.0f, (v - 0.5f) * size}, {0, 1, 0}, {u, v});
            }
        }
        const auto row = static_cast<std::uint32_t>(cells + 1);
        for (int j = 0; j < cells; ++j) {
            for (int i = 0; i < cells; ++i) {
                // Vertex (i, j) sits at first + j * row + i. With first 0 and a row of 11, cell i
                // = 2, j = 1 has the corners 13, 14, 25 and 24.
                const std::uint32_t a = first + static_cast<std::uint32_t>(j) * row + static_cast<std::uint32_t>(i);
                Quad(a, a + 1, a + 1 + row, a + row);
            }
        }
    }

    // A surface of revolution about the y axis.
    void Spin(const std::vector<ProfilePoint>& profile, int segments) {
        const std::uint32_t first = static_cast<std::uint32_t>(vertices.size());
        // With 16 segments there are 17 columns: the last lies on the first but has u = 1 instead
        // of 0. Sharing one column would squeeze the whole texture backwards into the last
        // segment.
        const int columns = segments + 1;  // the seam is doubled for its texture coordinates
        for (const ProfilePoint& p : profile) {
            for (int j = 0; j < columns; ++j) {
                const float u = static_cast<float>(j) / static_cast<float>(segments);
                const float phi = u * 2.0f * std::numbers::pi_v<float>;
                const float s = std::sin(phi);
                const float c = std::cos(phi);
                Add({p.radius * s, p.y, p.radius * c}, {p.normal.x * s, p.normal.y, p.normal.x * c}, {u, p.v});
            }
        }
        // Written as i + 1 < size because size() - 1 would wrap around to a huge number for an
        // empty profile.
        for (size_t i = 0; i + 1 < profile.size(); ++i) {
            for (int j = 0; j < segments; ++j) {
                const std::uint32_t a = first + static_cast<std::uint32_t>(i * columns + j);
                const std::uint32_t b = a + 1;
                const std::uint32_t c = a + 1 + static_cast<std::uint32_t>(columns);
                const std::uint32_t d = a + static_cast<std::uint32_t>(columns);
                Quad(a, b, c, d);
            }
        }
    }

    // A flat disc of radius r at height y facing up (+1) or down (−1).
    void Disc(float r, float y, float facing, int segments) {
        const glm::vec3 n(0, facing, 0);
        const std::uint32_t centre = Add({0, y, 0}, n, {0.5f, 0.5f});
        const std::uint32_t first = static_cast<std::uint32_t>(vertices.size());
        for (int j = 0; j <= segments; ++j) {
            const float phi = static_cast<float>(j) / static_cast<float>(segments) * 2.0f * std::numbers::pi_v<float>;
            // Maps the disc to the circle inscribed in the texture, with the centre vertex at its
            // middle.
            Add({r * std::sin(phi), y, r * std::cos(phi)}, n, {0.5f + 0.5f * std::sin(phi), 0.5f + 0.5f * std::cos(phi)});
        }
        for (int j = 0; j < segments; ++j) {
            Triangle(centre, first + static_cast<std::uint32_t>(j), first + static_cast<std::uint32_t>(j + 1));
        }
    }
};

// A quarter or half circle of the outline: angles from −90° (bottom) to 90° (top).
void Arc(std::vector<ProfilePoint>& profile, float radius, float centreY, float fromDeg, float toDeg, int steps,
         float vFrom, float vTo) {
    for (int i = 0; i <= steps; ++i) {
        const float t = static_cast<float>(i) / static_cast<float>(steps);
        const float a = glm::radians(fromDeg + (toDeg - fromDeg) * t);
        const glm::vec2 n(std::cos(a), std::sin(a));
        profile.push_back({radius * n.x, centreY + radius * n.y, n, vFrom + (vTo - vFrom) * t});
    }
}

constexpr int kSegments = 16;
constexpr int kArcSteps = 12;

// A type that matches no case would give a mesh without triangles, so a new type needs its recipe
// here.
std::shared_ptr<const Mesh> Build(PrimitiveType type) {
    Builder b;
    switch (type) {
        case PrimitiveType::Box: {
            const float h = 0.5f;
            // On all six faces halfU points to the right and halfV up for someone looking at the
            // face from outside in this left-handed space, so textures are not mirrored.
            b.Face({h, 0, 0}, {0, 0, h}, {0, h, 0}, {1, 0, 0});
            b.Face({-h, 0, 0}, {0, 0, -h}, {0, h, 0}, {-1, 0, 0});
            b.Face({0, h, 0}, {h, 0, 0}, {0, 0, h}, {0, 1, 0});
            b.Face({0, -h, 0}, {h, 0, 0}, {0, 0, -h}, {0, -1, 0});
            b.Face({0, 0, h}, {-h, 0, 0}, {0, h, 0}, {0, 0, 1});
            b.Face({0, 0, -h}, {h, 0, 0}, {0, h, 0}, {0, 0, -1});
            break;
        }
        case PrimitiveType::Sphere: {
            std::vector<ProfilePoint> profile;
            Arc(profile, 0.5f, 0.0f, -90.0f, 90.0f, kArcSteps, 0.0f, 1.0f);
            b.Spin(profile, kSegments);
            break;
        }
        case PrimitiveType::Cylinder: {
            // The side is a profile of just two points. The discs bring their own rim vertices, as
            // the side needs horizontal normals there and the caps vertical ones.
            b.Spin({{0.5f, -1.0f, {1, 0}, 0.0f}, {0.5f, 1.0f, {1, 0}, 1.0f}}, kSegments);
            b.Disc(0.5f, 1.0f, 1.0f, kSegments);
            b.Disc(0.5f, -1.0f, -1.0f, kSegments);
            break;
        }
        case PrimitiveType::Capsule: {
            std::vector<ProfilePoint> profile;
            // The lower arc ends at radius 0.5, y = -0.5, v = 0.25 and the upper one starts at
            // radius 0.5, y = 0.5, v = 0.75. Spin joins these two points like any others, which
            // forms the straight side; both have the normal (1, 0), so it shades smoothly into the
            // caps.
            Arc(profile, 0.5f, -0.5f, -90.0f, 0.0f, kArcSteps / 2, 0.0f, 0.25f);
            Arc(profile, 0.5f, 0.5f, 0.0f, 90.0f, kArcSteps / 2, 0.75f, 1.0f);
            b.Spin(profile, kSegments);
            break;
        }
        case PrimitiveType::Plane:
            b.Grid(10.0f, 10);
            break;
        case PrimitiveType::Quad:
            b.Face({0, 0, 0}, {0.5f, 0, 0}, {0, 0.5f, 0}, {0, 0, -1});
            break;
    }
    return Mesh::FromTriangles(std::move(b.vertices), std::move(b.indices));
}

}  // namespace

bool EnumFromName(const std::string& name, PrimitiveType& out) {
    // The array size must equal the number of entries: a spare slot would hold a null text, which
    // must not be compared with a string.
    static const std::array<std::pair<const char*, PrimitiveType>, 7> names{{
        {"Box", PrimitiveType::Box},
        {"Cube", PrimitiveType::Box},
        {"Sphere", PrimitiveType::Sphere},
        {"Cylinder", PrimitiveType::Cylinder},
        {"Capsule", PrimitiveType::Capsule},
        {"Plane", PrimitiveType::Plane},
        {"Quad", PrimitiveType::Quad},
    }};
    for (const auto& [text, value] : names) {
        if (name == text) {
            out = value;
            return true;
        }
    }
    return false;
}

std::shared_ptr<const Mesh> Mesh::Primitive(PrimitiveType type) {
    // Indexed by the enumerator's value, so the size must grow with the enum. Each mesh is built
    // on first request and then shared, as a pointer to const, for the rest of the run.
    static std::array<std::shared_ptr<const Mesh>, 6> cache;
    auto& slot = cache[static_cast<size_t>(type)];
    if (!slot) {
        slot = Build(type);
    }
    return slot;
}

// Takes both vectors by value because the winding pass edits the indices. Each index must be below
// the vertex count; this is not checked here.
std::shared_ptr<const Mesh> Mesh::FromTriangles(std::vector<Vertex> vertices, std::vector<std::uint32_t> indices) {
    static unsigned nextId = 1;
    auto mesh = std::make_shared<Mesh>();
    for (size_t t = 0; t + 2 < indices.size(); t += 3) {
        const glm::vec3& a = vertices[indices[t]].position;
        const glm::vec3& b = vertices[indices[t + 1]].position;
        const glm::vec3& c = vertices[indices[t + 2]].position;
        // The sum of the three normals stands for the side the triangle faces; its length does not
        // matter, as only the sign of the dot product is used.
        const glm::vec3 facing =
            vertices[indices[t]].normal + vertices[indices[t + 1]].normal + vertices[indices[t + 2]].normal;
        // Left-handed space: counter-clockwise from the front means the cross product of the
        // edges points away from the viewer, against the normal.
        if (glm::dot(glm::cross(b - a, c - a), facing) > 0.0f) {
            std::swap(indices[t + 1], indices[t + 2]);
        }
    }
    if (!vertices.empty()) {
        // Starts from a real vertex rather than zero, so that a mesh away from the origin does not
        // get bounds stretched to include it.
        mesh->boundsMin_ = mesh->boundsMax_ = vertices.front().position;
        for (const Vertex& v : vertices) {
            mesh->boundsMin_ = glm::min(mesh->boundsMin_, v.position);
            mesh->boundsMax_ = glm::max(mesh->boundsMax_, v.position);
        }
    }
    // Moved only now, since the winding and bounds passes still read both vectors.
    mesh->vertices_ = std::move(vertices);
    mesh->indices_ = std::move(indices);
    // Ids count up from 1 and are not reused during a run, so they tell apart even meshes with
    // equal contents.
    mesh->id_ = nextId++;
    return mesh;
}

}  // namespace engine
