// Cost of reading world values at the bottom of a deep hierarchy (a person's rig under a moving
// car under a street): with nothing moved since the last read, and after the root moved.
#include <benchmark/benchmark.h>

#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/scene/World.h"

namespace {

// A chain of depth objects, each a little offset, turned and scaled from its parent.
engine::Transform* BuildChain(int depth, engine::Transform** root) {
    engine::GameObject* parent = nullptr;
    engine::GameObject* object = nullptr;
    for (int i = 0; i < depth; ++i) {
        object = engine::GameObject::Create("Joint", parent);
        engine::Transform* t = object->GetTransform();
        t->SetLocalPosition({0.1f, 0.2f, 0.05f});
        t->SetLocalEulerAngles({3.0f, 5.0f, 1.0f});
        t->SetLocalScale(glm::vec3(1.01f));
        if (parent == nullptr) {
            *root = t;
        }
        parent = object;
    }
    return object->GetTransform();
}

void BM_WorldMatrixDeepRead(benchmark::State& state) {
    engine::Transform* root = nullptr;
    engine::Transform* leaf = BuildChain(static_cast<int>(state.range(0)), &root);
    for (auto _ : state) {
        benchmark::DoNotOptimize(leaf->LocalToWorldMatrix());
        benchmark::DoNotOptimize(leaf->Position());
        benchmark::DoNotOptimize(leaf->Rotation());
    }
    engine::World::Get().Clear();
}
BENCHMARK(BM_WorldMatrixDeepRead)->Arg(8)->Arg(32);

void BM_WorldMatrixDeepAfterRootMoved(benchmark::State& state) {
    engine::Transform* root = nullptr;
    engine::Transform* leaf = BuildChain(static_cast<int>(state.range(0)), &root);
    float x = 0.0f;
    for (auto _ : state) {
        x += 0.001f;
        root->SetLocalPosition({x, 0.0f, 0.0f});
        benchmark::DoNotOptimize(leaf->LocalToWorldMatrix());
        benchmark::DoNotOptimize(leaf->Position());
        benchmark::DoNotOptimize(leaf->Rotation());
    }
    engine::World::Get().Clear();
}
BENCHMARK(BM_WorldMatrixDeepAfterRootMoved)->Arg(8)->Arg(32);

}  // namespace
