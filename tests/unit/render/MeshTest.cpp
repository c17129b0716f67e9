// The generated primitive meshes: well-formed index lists, unit normals pointing outward,
// counter-clockwise winding seen from the front (left-handed space), closed surfaces with the
// expected sizes and volumes.
#include <cmath>
#include <ostream>
#include <numbers>
#include <string>

#include <glm/geometric.hpp>

#include "engine/render/Mesh.h"
#include "unit/render/RenderFixture.h"

namespace {

using engine::Mesh;
using engine::PrimitiveType;

struct PrimitiveShape {
    const char* name;
    PrimitiveType type;
    glm::vec3 boundsMin;
    glm::vec3 boundsMax;
    float volume;  // of the ideal shape; the faceted one is a little smaller
};

const float kPi = std::numbers::pi_v<float>;

void PrintTo(const PrimitiveShape& shape, std::ostream* os) { *os << shape.name; }

const PrimitiveShape kShapes[] = {
    {"Box", PrimitiveType::Box, {-0.5f, -0.5f, -0.5f}, {0.5f, 0.5f, 0.5f}, 1.0f},
    {"Sphere", PrimitiveType::Sphere, {-0.5f, -0.5f, -0.5f}, {0.5f, 0.5f, 0.5f}, kPi / 6.0f},
    {"Cylinder", PrimitiveType::Cylinder, {-0.5f, -1.0f, -0.5f}, {0.5f, 1.0f, 0.5f}, kPi * 0.25f * 2.0f},
    {"Capsule", PrimitiveType::Capsule, {-0.5f, -1.0f, -0.5f}, {0.5f, 1.0f, 0.5f}, kPi * 0.25f + kPi / 6.0f},
    {"Plane", PrimitiveType::Plane, {-5.0f, 0.0f, -5.0f}, {5.0f, 0.0f, 5.0f}, 0.0f},
    {"Quad", PrimitiveType::Quad, {-0.5f, -0.5f, 0.0f}, {0.5f, 0.5f, 0.0f}, 0.0f},
};

class MeshTest : public ::testing::TestWithParam<PrimitiveShape> {};

TEST_P(MeshTest, IndicesFormTrianglesOverExistingVertices) {
    const auto mesh = Mesh::Primitive(GetParam().type);
    ASSERT_FALSE(mesh->Indices().empty());
    EXPECT_EQ(mesh->Indices().size() % 3, 0u);
    for (const std::uint32_t i : mesh->Indices()) {
        ASSERT_LT(i, mesh->Vertices().size());
    }
}

TEST_P(MeshTest, NormalsAreUnitLength) {
    for (const Mesh::Vertex& v : Mesh::Primitive(GetParam().type)->Vertices()) {
        EXPECT_NEAR(glm::length(v.normal), 1.0f, 1e-5f);
    }
}

TEST_P(MeshTest, TrianglesWindCounterClockwiseSeenFromTheirNormalSide) {
    // In a left-handed space that means the edges' cross product points against the normal.
    const auto mesh = Mesh::Primitive(GetParam().type);
    const auto& v = mesh->Vertices();
    const auto& idx = mesh->Indices();
    for (size_t t = 0; t < idx.size(); t += 3) {
        const glm::vec3 cross = glm::cross(v[idx[t + 1]].position - v[idx[t]].position,
                                           v[idx[t + 2]].position - v[idx[t]].position);
        const glm::vec3 normal = v[idx[t]].normal + v[idx[t + 1]].normal + v[idx[t + 2]].normal;
        ASSERT_LT(glm::dot(cross, normal), 0.0f) << "triangle " << t / 3;
    }
}

TEST_P(MeshTest, BoundsHaveTheShapesSize) {
    const PrimitiveShape& shape = GetParam();
    const auto mesh = Mesh::Primitive(shape.type);
    for (int axis = 0; axis < 3; ++axis) {
        EXPECT_NEAR(mesh->BoundsMin()[axis], shape.boundsMin[axis], 1e-5f) << "axis " << axis;
        EXPECT_NEAR(mesh->BoundsMax()[axis], shape.boundsMax[axis], 1e-5f) << "axis " << axis;
    }
}

class ClosedMeshTest : public MeshTest {};

TEST_P(ClosedMeshTest, EnclosesItsVolumeWithOutwardNormals) {
    const PrimitiveShape& shape = GetParam();
    const auto mesh = Mesh::Primitive(shape.type);
    const auto& v = mesh->Vertices();
    const auto& idx = mesh->Indices();
    glm::vec3 areaSum(0.0f);
    float volume = 0.0f;
    for (size_t t = 0; t < idx.size(); t += 3) {
        const glm::vec3 a = v[idx[t]].position;
        const glm::vec3 b = v[idx[t + 1]].position;
        const glm::vec3 c = v[idx[t + 2]].position;
        areaSum += glm::cross(b - a, c - a);
        // Divergence theorem; negative because the winding is left-handed.
        volume -= glm::dot(a, glm::cross(b, c)) / 6.0f;
    }
    // A closed, consistently wound surface has no net area.
    EXPECT_NEAR(glm::length(areaSum), 0.0f, 1e-3f);
    EXPECT_GT(volume, shape.volume * 0.95f);
    EXPECT_LE(volume, shape.volume * 1.0001f);
    for (const Mesh::Vertex& vertex : v) {
        // Convex shapes centred on the origin: every normal points away from the centre.
        EXPECT_GE(glm::dot(vertex.normal, vertex.position), -1e-5f);
    }
}

TEST_P(MeshTest, PrimitivesAreSharedAndNamed) {
    const PrimitiveShape& shape = GetParam();
    EXPECT_EQ(Mesh::Primitive(shape.type), Mesh::Primitive(shape.type));
    PrimitiveType read = shape.type == PrimitiveType::Quad ? PrimitiveType::Box : PrimitiveType::Quad;
    ASSERT_TRUE(engine::EnumFromName(shape.name, read));
    EXPECT_EQ(read, shape.type);
}

INSTANTIATE_TEST_SUITE_P(Primitives, MeshTest, ::testing::ValuesIn(kShapes),
                         [](const auto& info) { return std::string(info.param.name); });
// The solids: box, sphere, cylinder and capsule.
INSTANTIATE_TEST_SUITE_P(Solids, ClosedMeshTest, ::testing::ValuesIn(kShapes, kShapes + 4),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(MeshFacingTest, PlaneFacesUpAndQuadFacesTheCamera) {
    for (const Mesh::Vertex& v : Mesh::Primitive(PrimitiveType::Plane)->Vertices()) {
        EXPECT_EQ(v.normal, glm::vec3(0, 1, 0));
    }
    for (const Mesh::Vertex& v : Mesh::Primitive(PrimitiveType::Quad)->Vertices()) {
        EXPECT_EQ(v.normal, glm::vec3(0, 0, -1));  // toward a camera looking along +z
    }
}

TEST(MeshFacingTest, FromTrianglesTurnsTrianglesToFaceTheirNormals) {
    // Two copies of one triangle, wound both ways, both meant to face -z.
    std::vector<Mesh::Vertex> vertices{{{0, 0, 0}, {0, 0, -1}, {0, 0}}, {{1, 0, 0}, {0, 0, -1}, {1, 0}},
                                       {{0, 1, 0}, {0, 0, -1}, {0, 1}}};
    const auto mesh = Mesh::FromTriangles(vertices, {0, 1, 2, 0, 2, 1});
    const auto& idx = mesh->Indices();
    for (size_t t = 0; t < idx.size(); t += 3) {
        const glm::vec3 cross = glm::cross(vertices[idx[t + 1]].position - vertices[idx[t]].position,
                                           vertices[idx[t + 2]].position - vertices[idx[t]].position);
        EXPECT_GT(cross.z, 0.0f);  // against the -z normal
    }
}

TEST(MeshFacingTest, UnknownPrimitiveNamesAreRefused) {
    PrimitiveType type = PrimitiveType::Sphere;
    EXPECT_FALSE(engine::EnumFromName("Cone", type));
    EXPECT_FALSE(engine::EnumFromName("box", type));
    EXPECT_EQ(type, PrimitiveType::Sphere);
}

}  // namespace
