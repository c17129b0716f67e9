// The mission world's costs: building the demonstration street from its template (the pieces
// generate their meshes as the stage loads), and one shot's ray cast over the whole street
// from the first stage's camera (budget: under 5 µs).
#include <benchmark/benchmark.h>

#include <vector>

#include <glm/gtc/quaternion.hpp>

#include "engine/core/Log.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/resources/Resources.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Prefab.h"
#include "engine/scene/Transform.h"
#include "engine/scene/World.h"

namespace {

constexpr const char* kStreet = "StageConfig/Objects/DemoStreet";

void BM_BuildDemoStreet(benchmark::State& state) {
    engine::Log::SetEcho(false);
    engine::Resources::SetRoot(SCOPEFORGE_ASSETS_DIR);
    for (auto _ : state) {
        engine::GameObject* street = engine::Prefab::Instantiate(kStreet);
        benchmark::DoNotOptimize(street);
        state.PauseTiming();
        engine::World::Get().Clear();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_BuildDemoStreet)->Unit(benchmark::kMillisecond);

// Rays from the stage-1 camera spread over its view, as shots at the street would go.
void BM_RaycastDemoStreet(benchmark::State& state) {
    engine::Log::SetEcho(false);
    engine::Resources::SetRoot(SCOPEFORGE_ASSETS_DIR);
    engine::Prefab::Instantiate(kStreet);
    const glm::vec3 eye(0.0f, 12.0f, -40.0f);
    std::vector<engine::Ray> rays;
    for (int i = 0; i < 64; ++i) {
        const float yaw = glm::radians(-30.0f + 60.0f * static_cast<float>(i % 8) / 7.0f);
        const float pitch = glm::radians(-10.0f + 40.0f * static_cast<float>(i / 8) / 7.0f);
        const glm::quat turn = engine::Transform::EulerToQuat(glm::degrees(glm::vec3(pitch, yaw, 0.0f)));
        rays.emplace_back(eye, turn * glm::vec3(0.0f, 0.0f, 1.0f));
    }
    engine::Physics::SyncTransforms();
    size_t next = 0;
    int hits = 0;
    for (auto _ : state) {
        engine::RaycastHit hit;
        hits += engine::Physics::Raycast(rays[next], hit, 1000.0f) ? 1 : 0;
        next = (next + 1) % rays.size();
    }
    state.counters["hit share"] = static_cast<double>(hits) / static_cast<double>(state.iterations());
    engine::World::Get().Clear();
}
BENCHMARK(BM_RaycastDemoStreet);

// The share of a ray cast spent bringing the collision world up to date with the transforms.
void BM_SyncDemoStreet(benchmark::State& state) {
    engine::Log::SetEcho(false);
    engine::Resources::SetRoot(SCOPEFORGE_ASSETS_DIR);
    engine::GameObject* street = engine::Prefab::Instantiate(kStreet);
    state.counters["colliders"] = static_cast<double>(street->GetComponentsInChildren<engine::Collider>(true).size());
    for (auto _ : state) {
        engine::Physics::SyncTransforms();
    }
    engine::World::Get().Clear();
}
BENCHMARK(BM_SyncDemoStreet);

}  // namespace
