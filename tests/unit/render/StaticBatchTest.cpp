// Static batching: the static renderers under a StaticBatch merged into one mesh per material
// and ground cell, in the batch's space, the originals no longer drawing themselves.
#include <gmock/gmock.h>

#include <glm/geometric.hpp>

#include "engine/physics/BoxCollider.h"
#include "engine/platform/FrameLoop.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/StaticBatch.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Prefab.h"
#include "engine/scene/Transform.h"
#include "support/EngineState.h"
#include "unit/render/RenderFixture.h"

namespace {

using engine::GameObject;
using engine::Material;
using engine::MeshRenderer;
using engine::StaticBatch;

// Each test puts renderers under a StaticBatch with Part, lets them merge through Build or through
// the first frame, and then compares the merged renderers from Merged with the originals.
// Materials, transforms, flags and the cell size have to be set before the merge, because a batch
// builds once and a second Build changes nothing. root_ and batch_ are plain pointers into the
// engine's world, which is reset around each test, so they are good for one test only.
class StaticBatchTest : public rendertest::RenderFixture {
protected:
    void SetUp() override {
        RenderFixture::SetUp();
        // Has to come before root_ is created, since the reset would take the new object with it.
        ResetEngineState();
        root_ = GameObject::Create("Street");
        batch_ = root_->AddComponent<StaticBatch>();
    }
    void TearDown() override {
        ResetEngineState();
        RenderFixture::TearDown();
    }
    // Makes a box renderer under the given parent, or under root_ when there is none. The position
    // is set in world space after parenting, so a parent that has been moved does not shift it; a
    // test that wants a local place sets it afterwards.
    MeshRenderer* Part(const glm::vec3& at, std::shared_ptr<Material> material, bool isStatic = true,
                       GameObject* parent = nullptr) {
        GameObject* o = GameObject::Create("Part", parent ? parent : root_);
        o->GetTransform()->SetPosition(at);
        auto* r = o->AddComponent<MeshRenderer>();
        r->SetPrimitive(engine::PrimitiveType::Box);
        r->SetSharedMaterial(std::move(material));
        r->SetStatic(isStatic);
        return r;
    }
    // Gives the renderers of the objects the batch made, not the originals; those are reached
    // through the pointers Part returned.
    std::vector<MeshRenderer*> Merged() const {
        std::vector<MeshRenderer*> out;
        for (const auto& part : batch_->Parts()) {
            out.push_back(part->GetComponent<MeshRenderer>());
        }
        return out;
    }
    rendertest::TempAssets assets_;
    GameObject* root_ = nullptr;
    StaticBatch* batch_ = nullptr;
};

TEST_F(StaticBatchTest, MergesOnItsFirstFrameOneMeshPerMaterial) {
    auto brick = std::make_shared<Material>();
    auto glass = std::make_shared<Material>();
    // The emission sets glass apart from brick. Two untouched materials would look alike and end
    // up in one mesh, giving 1 instead of 2.
    glass->SetEmissionColor({1, 0.5f, 0, 1});
    MeshRenderer* a = Part({0, 0, 0}, brick);
    MeshRenderer* b = Part({2, 0, 0}, brick);
    MeshRenderer* c = Part({4, 0, 0}, glass);
    EXPECT_FALSE(batch_->Built());
    // No Build call here: running a frame is enough to make the batch merge.
    engine::FrameLoop::RunFrame(1.0 / 30.0);
    ASSERT_TRUE(batch_->Built());
    EXPECT_EQ(batch_->MergedRenderers(), 3);
    ASSERT_EQ(batch_->MergedMeshes(), 2);
    for (MeshRenderer* r : {a, b, c}) {
        EXPECT_TRUE(r->IsBatched());
    }
    // A batched original still answers with its own mesh, which serves here as the measure of one
    // box.
    const size_t boxVertices = a->DrawnMesh()->Vertices().size();
    size_t total = 0;
    for (MeshRenderer* m : Merged()) {
        total += m->DrawnMesh()->Vertices().size();
        // Not being static also keeps a merged mesh from being taken as a part itself.
        EXPECT_FALSE(m->IsStatic());
        EXPECT_FALSE(m->IsBatched());
    }
    // Two boxes went into the brick mesh and one into the glass mesh; merging neither drops
    // vertices nor welds equal ones together.
    EXPECT_EQ(total, 3 * boxVertices);
}

TEST_F(StaticBatchTest, MergedMeshKeepsTheSharedMaterialSoKeywordsStillReachIt) {
    assets_.Write("Materials/Window.json", R"({ "emission": "#FF9A3C" })");
    const auto window = Material::Load("Materials/Window");
    Part({0, 0, 0}, window);
    Part({3, 0, 0}, window);
    batch_->Build();
    ASSERT_EQ(batch_->MergedMeshes(), 1);
    EXPECT_EQ(Merged()[0]->SharedMaterial(), window);
    // Loading the path again has to return the same object the parts hold, or the keyword would be
    // set on a copy and not reach the merged mesh.
    Material::Load("Materials/Window")->EnableKeyword("_EMISSION");
    EXPECT_TRUE(Merged()[0]->SharedMaterial()->IsKeywordEnabled("_EMISSION"));
}

TEST_F(StaticBatchTest, InlineMaterialsThatLookAlikeShareAMesh) {
    auto red1 = std::make_shared<Material>();
    red1->SetColor({1, 0, 0, 1});
    // A separate object with the same colour as red1: materials are grouped by how they look, not
    // by pointer, so three materials give two meshes.
    auto red2 = std::make_shared<Material>();
    red2->SetColor({1, 0, 0, 1});
    auto blue = std::make_shared<Material>();
    blue->SetColor({0, 0, 1, 1});
    Part({0, 0, 0}, red1);
    Part({1, 0, 0}, red2);
    Part({2, 0, 0}, blue);
    batch_->Build();
    EXPECT_EQ(batch_->MergedMeshes(), 2);
}

TEST_F(StaticBatchTest, VerticesLandWhereThePartsWereInTheBatchsSpace) {
    root_->GetTransform()->SetPosition({100, 0, 0});
    GameObject* group = GameObject::Create("Group", root_);
    group->GetTransform()->SetLocalPosition({0, 5, 0});
    group->GetTransform()->SetLocalEulerAngles({0, 90, 0});
    MeshRenderer* r = Part({0, 0, 0}, std::make_shared<Material>(), true, group);
    r->GetTransform()->SetLocalPosition({0, 0, 2});  // 2 forward of a group turned right: +x
    r->GetTransform()->SetLocalScale({1, 4, 1});
    batch_->Build();
    ASSERT_EQ(batch_->MergedMeshes(), 1);
    const auto mesh = Merged()[0]->DrawnMesh();
    // In the batch's space the box is centred at (2, 5, 0). Its depth of 1 lies along x after the
    // turn, giving 1.5 to 2.5, and its height of 4 gives 3 to 7. The root's offset of 100 must not
    // show up in these numbers.
    EXPECT_NEAR(mesh->BoundsMin().x, 1.5f, 1e-4f);
    EXPECT_NEAR(mesh->BoundsMax().x, 2.5f, 1e-4f);
    EXPECT_NEAR(mesh->BoundsMin().y, 3.0f, 1e-4f);
    EXPECT_NEAR(mesh->BoundsMax().y, 7.0f, 1e-4f);
    // Drawn where it was: the merged object sits on the batch.
    const glm::vec3 world = Merged()[0]->GetTransform()->TransformPoint({2, 5, 0});
    // Here the offset does count: (2, 5, 0) on a batch at x = 100 is (102, 5, 0) in the world.
    EXPECT_NEAR(glm::distance(world, r->GetTransform()->Position()), 0.0f, 1e-4f);
    // Normals stay unit length through the scale.
    for (const auto& v : mesh->Vertices()) {
        // The height scale of 4 changes the length of a transformed normal unless it is normalized
        // again.
        EXPECT_NEAR(glm::length(v.normal), 1.0f, 1e-4f);
    }
}

TEST_F(StaticBatchTest, MirroredPartsStillFaceOutward) {
    MeshRenderer* r = Part({0, 0, 0}, std::make_shared<Material>());
    // A negative scale on one axis mirrors the triangles and so reverses their winding; the merge
    // has to turn the index order back.
    r->GetTransform()->SetLocalScale({-1, 1, 1});
    batch_->Build();
    const auto mesh = Merged()[0]->DrawnMesh();
    // Every triangle winds counter-clockwise seen from its normal's side (left-handed: the
    // edge cross product points against the normal).
    const auto& v = mesh->Vertices();
    const auto& i = mesh->Indices();
    for (size_t t = 0; t < i.size(); t += 3) {
        // The sum of the three normals stands for the face. Its length does not matter, as only
        // the sign of the dot product is tested.
        const glm::vec3 n = v[i[t]].normal + v[i[t + 1]].normal + v[i[t + 2]].normal;
        const glm::vec3 e = glm::cross(v[i[t + 1]].position - v[i[t]].position, v[i[t + 2]].position - v[i[t]].position);
        // Strictly less than zero, so a triangle with no area, whose cross product is zero, fails
        // too.
        EXPECT_LT(glm::dot(e, n), 0.0f);
    }
    // And every normal points away from the box's centre.
    for (const auto& vertex : v) {
        // The box sits at the batch's origin, so a vertex position is also the direction from the
        // centre: a corner at (0.5, 0.5, 0.5) with normal (1, 0, 0) gives 0.5.
        EXPECT_GT(glm::dot(vertex.normal, vertex.position), 0.0f);
    }
}

TEST_F(StaticBatchTest, LeavesMovingTranslucentAndDisabledRenderersAlone) {
    auto solid = std::make_shared<Material>();
    auto ghost = std::make_shared<Material>();
    // Translucent through its alpha alone, with the render mode untouched; fade below is the
    // opposite case, with the mode set and the colour left alone.
    ghost->SetColor({1, 1, 1, 0.5f});
    auto fade = std::make_shared<Material>();
    fade->SetRenderMode(Material::RenderMode::Transparent);
    MeshRenderer* moving = Part({0, 0, 0}, solid, false);
    MeshRenderer* seeThrough = Part({1, 0, 0}, ghost);
    MeshRenderer* fading = Part({2, 0, 0}, fade);
    MeshRenderer* off = Part({3, 0, 0}, solid);
    off->SetEnabled(false);
    MeshRenderer* hidden = Part({4, 0, 0}, solid);
    // Here the object is inactive while its renderer stays enabled; off has it the other way
    // round. Either is enough to be left out.
    hidden->GetGameObject()->SetActive(false);
    // Shares its material with moving, off and hidden, so the material cannot be what keeps those
    // three out.
    MeshRenderer* kept = Part({5, 0, 0}, solid);
    batch_->Build();
    EXPECT_EQ(batch_->MergedRenderers(), 1);
    EXPECT_TRUE(kept->IsBatched());
    for (MeshRenderer* r : {moving, seeThrough, fading, off, hidden}) {
        EXPECT_FALSE(r->IsBatched());
    }
}

TEST_F(StaticBatchTest, CellsSplitALongStreetAndZeroKeepsItWhole) {
    auto brick = std::make_shared<Material>();
    for (int i = 0; i < 10; ++i) {
        Part({i * 10.0f, 0, 0}, brick);
    }
    // Has to be set before Build, as the cells are fixed by the one merge.
    batch_->SetCellSize(40.0f);
    batch_->Build();
    EXPECT_EQ(batch_->MergedMeshes(), 3);  // x 0..30, 40..70, 80..90
    batch_->Build();                       // once only
    EXPECT_EQ(batch_->MergedMeshes(), 3);

    GameObject* other = GameObject::Create("Other");
    auto* whole = other->AddComponent<StaticBatch>();
    // A size of zero means no grid. Positions and material are the same as above, so the cell size
    // alone accounts for 1 mesh instead of 3.
    whole->SetCellSize(0.0f);
    for (int i = 0; i < 10; ++i) {
        Part({i * 10.0f, 0, 0}, brick, true, other);
    }
    whole->Build();
    EXPECT_EQ(whole->MergedMeshes(), 1);
}

TEST_F(StaticBatchTest, CollidersAndOtherComponentsOfTheOriginalsStay) {
    MeshRenderer* r = Part({0, 0, 0}, std::make_shared<Material>());
    r->GetGameObject()->AddComponent<engine::BoxCollider>();
    batch_->Build();
    // Batching leaves the enabled flag as it was, so Enabled does not tell whether a renderer
    // still draws itself; IsBatched does.
    EXPECT_TRUE(r->Enabled());
    EXPECT_NE(r->GetComponent<engine::BoxCollider>(), nullptr);
    EXPECT_TRUE(r->GetComponent<engine::BoxCollider>()->Enabled());
}

TEST_F(StaticBatchTest, TemplatesNameItAndItsCellSize) {
    assets_.Write("Streets/Block.json", R"({ "name": "Block", "components": [ { "type": "StaticBatch", "cellSize": 25 } ],
        "children": [
          { "name": "Wall", "components": [ { "type": "MeshRenderer", "mesh": "Box", "static": true } ] },
          { "name": "Door", "components": [ { "type": "MeshRenderer", "mesh": "Box" } ] } ] })");
    GameObject* block = engine::Prefab::Instantiate("Streets/Block");
    auto* batch = block->GetComponent<StaticBatch>();
    ASSERT_NE(batch, nullptr);
    EXPECT_FLOAT_EQ(batch->CellSize(), 25.0f);
    engine::FrameLoop::RunFrame(1.0 / 30.0);
    EXPECT_TRUE(block->FindChildPath("Wall")->GetComponent<MeshRenderer>()->IsBatched());
    // Door has no "static" entry in the template, and a renderer is not static unless told so.
    EXPECT_FALSE(block->FindChildPath("Door")->GetComponent<MeshRenderer>()->IsBatched());
}

}  // namespace
