// Cost of a ray cast over a full mission stage: 440 colliders, of which 30 sit on ten people
// who walk and turn their heads every frame (a trigger on each person's root, a body box and a
// head sphere on its joints). One case moves the people and then casts the frame's first ray;
// the other casts again over a still stage.
#include <benchmark/benchmark.h>

#include <vector>

#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/SphereCollider.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/scene/World.h"

namespace {

struct ColliderStreet {
    std::vector<engine::Transform*> walkers;
    std::vector<engine::Transform*> heads;
};

// 400 buildings and props on a grid, 10 trigger volumes and 10 people of 3 colliders each.
ColliderStreet BuildColliderStreet() {
    ColliderStreet stage;
    engine::GameObject* street = engine::GameObject::Create("Street");
    for (int row = 0; row < 20; ++row) {
        for (int column = 0; column < 20; ++column) {
            engine::GameObject* prop = engine::GameObject::Create("Prop", street);
            prop->GetTransform()->SetLocalPosition({-38.0f + 4.0f * column, 0.0f, 10.0f + 4.0f * row});
            prop->AddComponent<engine::BoxCollider>()->SetSize({1.5f + 0.05f * column, 3.0f, 1.5f});
        }
    }
    for (int i = 0; i < 10; ++i) {
        engine::GameObject* zone = engine::GameObject::Create("Zone", street);
        zone->GetTransform()->SetLocalPosition({-20.0f + 4.0f * i, 0.0f, 8.0f});
        auto* box = zone->AddComponent<engine::BoxCollider>();
        box->SetSize({2.0f, 2.0f, 2.0f});
        box->SetIsTrigger(true);
    }
    for (int i = 0; i < 10; ++i) {
        engine::GameObject* person = engine::GameObject::Create("Person");
        person->GetTransform()->SetPosition({-18.0f + 4.0f * i, 0.0f, 6.0f});
        auto* root = person->AddComponent<engine::CapsuleCollider>();
        root->SetIsTrigger(true);
        engine::GameObject* body = engine::GameObject::Create("Body", person);
        body->GetTransform()->SetLocalPosition({0.0f, 1.0f, 0.0f});
        body->AddComponent<engine::BoxCollider>()->SetSize({0.5f, 0.8f, 0.3f});
        engine::GameObject* head = engine::GameObject::Create("Head", body);
        head->GetTransform()->SetLocalPosition({0.0f, 0.6f, 0.0f});
        head->AddComponent<engine::SphereCollider>()->SetRadius(0.15f);
        stage.walkers.push_back(person->GetTransform());
        stage.heads.push_back(head->GetTransform());
    }
    return stage;
}

// The shot: from the sniper's nest across the street.
engine::Ray Shot(int frame) {
    return engine::Ray({-10.0f + 0.01f * static_cast<float>(frame % 100), 1.6f, -20.0f}, {0.02f, -0.01f, 1.0f});
}

// The people's motion in one frame: each steps and turns the head.
void MovePeople(ColliderStreet& stage, int frame) {
    for (size_t i = 0; i < stage.walkers.size(); ++i) {
        const float step = 0.03f * static_cast<float>(frame % 60);
        stage.walkers[i]->SetPosition({-18.0f + 4.0f * static_cast<float>(i) + step, 0.0f, 6.0f});
        stage.heads[i]->SetLocalEulerAngles({0.0f, static_cast<float>(frame % 90), 0.0f});
    }
}

// A frame of play: every person steps and turns the head, then the first ray of the frame.
void BM_RaycastMovingStage(benchmark::State& state) {
    ColliderStreet stage = BuildColliderStreet();
    engine::RaycastHit hit;
    int frame = 0;
    for (auto _ : state) {
        MovePeople(stage, ++frame);
        benchmark::DoNotOptimize(engine::Physics::Raycast(Shot(frame), hit, 200.0f));
    }
    state.SetLabel("30 of 440 colliders moved before each ray");
    engine::World::Get().Clear();
}
BENCHMARK(BM_RaycastMovingStage);

// The same motion without the ray: what the moving case pays before the ray cast begins.
void BM_StageMotionAlone(benchmark::State& state) {
    ColliderStreet stage = BuildColliderStreet();
    engine::RaycastHit hit;
    engine::Physics::Raycast(Shot(0), hit, 200.0f);
    int frame = 0;
    for (auto _ : state) {
        MovePeople(stage, ++frame);
    }
    state.SetLabel("the moves of the moving case");
    engine::World::Get().Clear();
}
BENCHMARK(BM_StageMotionAlone);

// Another ray in the same frame: nothing moved since the last one.
void BM_RaycastStillStage(benchmark::State& state) {
    BuildColliderStreet();
    engine::RaycastHit hit;
    int frame = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(engine::Physics::Raycast(Shot(++frame), hit, 200.0f));
    }
    state.SetLabel("440 still colliders");
    engine::World::Get().Clear();
}
BENCHMARK(BM_RaycastStillStage);

}  // namespace
