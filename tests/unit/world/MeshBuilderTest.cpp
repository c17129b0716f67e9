// The mesh builder's shapes are closed where asked, face outwards, sit where their frame puts
// them, and take tiled texture coordinates in metres.
#include <cmath>

#include <glm/gtc/matrix_transform.hpp>
#include <gtest/gtest.h>

#include "game/world/MeshBuilder.h"

namespace {

// Every face's normal points away from the shape's centre.
void ExpectOutward(const engine::Mesh& mesh, const glm::vec3& centre) {
    for (size_t t = 0; t < mesh.Indices().size(); t += 3) {
        const auto& a = mesh.Vertices()[mesh.Indices()[t]];
        const auto& b = mesh.Vertices()[mesh.Indices()[t + 1]];
        const auto& c = mesh.Vertices()[mesh.Indices()[t + 2]];
        const glm::vec3 middle = (a.position + b.position + c.position) / 3.0f;
        EXPECT_GT(glm::dot(a.normal, middle - centre), 0.0f) << "triangle " << t / 3;
    }
}

TEST(MeshBuilder, BoxHasTheFacesAskedForFacingOutwards) {
    MeshBuilder all;
    all.Box({-1, 0, -2}, {1, 3, 2});
    const auto mesh = all.Build();
    EXPECT_EQ(mesh->Vertices().size(), 24u);
    EXPECT_EQ(mesh->Indices().size(), 36u);
    ExpectOutward(*mesh, {0, 1.5f, 0});
    EXPECT_EQ(mesh->BoundsMin(), glm::vec3(-1, 0, -2));
    EXPECT_EQ(mesh->BoundsMax(), glm::vec3(1, 3, 2));
    MeshBuilder top;
    top.Box({-1, 0, -1}, {1, 1, 1}, MeshBuilder::kTop | MeshBuilder::kFront);
    EXPECT_EQ(top.VertexCount(), 8u);
}

TEST(MeshBuilder, RoundShapesFaceOutwards) {
    MeshBuilder b;
    b.Prism({0, 0, 0}, 1.0f, 0.0f, 2.0f, 8, true, true);
    ExpectOutward(*b.Build(), {0, 1, 0});
    MeshBuilder cone;
    cone.Frustum({0, 0, 0}, 1.5f, 0.0f, 0.0f, 2.0f, 7, true);
    ExpectOutward(*cone.Build(), {0, 0.6f, 0});
    MeshBuilder ball;
    ball.Ball({1, 2, 3}, {1.0f, 0.8f, 1.2f}, 4, 7);
    ExpectOutward(*ball.Build(), {1, 2, 3});
    EXPECT_NEAR(ball.BoundsMax().y, 2.8f, 1e-4f);
}

TEST(MeshBuilder, FramesPlaceAndTurnShapes) {
    MeshBuilder b;
    b.SetFrame(glm::rotate(glm::translate(glm::mat4(1.0f), {10, 0, 0}), glm::radians(90.0f), glm::vec3(0, 1, 0)));
    b.Panel({-1, 0}, {1, 2}, 0.5f, {0, 0}, {1, 1});
    const auto mesh = b.Build();
    // The panel faced +z in its frame; turned a quarter right it faces +x, half a metre out.
    for (const auto& v : mesh->Vertices()) {
        EXPECT_NEAR(v.normal.x, 1.0f, 1e-5f);
        EXPECT_NEAR(v.position.x, 10.5f, 1e-5f);
    }
    EXPECT_NEAR(mesh->BoundsMin().z, -1.0f, 1e-5f);
    EXPECT_NEAR(mesh->BoundsMax().z, 1.0f, 1e-5f);
}

TEST(MeshBuilder, TextureCoordinatesRunInScaledMetresAlongEachFace) {
    MeshBuilder b;
    b.SetTextureScale({0.5f, 0.25f});
    b.Box({0, 0, 0}, {4, 8, 2}, MeshBuilder::kFront);
    glm::vec2 lo(1e9f);
    glm::vec2 hi(-1e9f);
    const auto mesh = b.Build();
    for (const auto& v : mesh->Vertices()) {
        lo = glm::min(lo, v.uv);
        hi = glm::max(hi, v.uv);
    }
    EXPECT_NEAR(hi.x - lo.x, 2.0f, 1e-5f);  // 4 m at half a tile per metre
    EXPECT_NEAR(hi.y - lo.y, 2.0f, 1e-5f);  // 8 m at a quarter
}

TEST(MeshBuilder, PicturesReadTheRightWayFromInFrontOfEachFace) {
    // Someone facing a face has u growing to their right and v upwards.
    struct Case {
        unsigned face;
        glm::vec3 right;  // the viewer's right
    };
    for (const Case c : {Case{MeshBuilder::kFront, {-1, 0, 0}}, Case{MeshBuilder::kBack, {1, 0, 0}},
                         Case{MeshBuilder::kRight, {0, 0, 1}}, Case{MeshBuilder::kLeft, {0, 0, -1}}}) {
        MeshBuilder b;
        b.Box({-1, -1, -1}, {1, 1, 1}, c.face);
        const auto mesh = b.Build();
        const auto& v = mesh->Vertices();
        for (size_t i = 1; i < v.size(); ++i) {
            const glm::vec3 d = v[i].position - v[0].position;
            const glm::vec2 du = v[i].uv - v[0].uv;
            EXPECT_NEAR(du.x, glm::dot(d, c.right), 1e-5f) << "face " << c.face;
            EXPECT_NEAR(du.y, d.y, 1e-5f) << "face " << c.face;
        }
    }
    MeshBuilder panel;
    panel.Panel({-1, 0}, {1, 1}, 0.0f, {0.25f, 0.5f}, {0.75f, 1.0f});
    const auto flat = panel.Build();
    for (const auto& v : flat->Vertices()) {
        // The panel faces +z: its left edge, as seen from in front, is at +x.
        EXPECT_NEAR(v.uv.x, v.position.x > 0.0f ? 0.25f : 0.75f, 1e-6f);
        EXPECT_NEAR(v.uv.y, v.position.y > 0.5f ? 1.0f : 0.5f, 1e-6f);
    }
}

}  // namespace
