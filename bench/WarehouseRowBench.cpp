// Warehouse Row's costs: building the stage from its template (warehouses, containers, cranes
// and people generate their meshes as it loads), and one shot's ray cast over it from the
// mission's camera (budget: under 5 µs).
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

constexpr const char* kStage = "StageConfig/Objects/Stage4";

void BM_BuildWarehouseRow(benchmark::State& state) {
    engine::Log::SetEcho(false);
    engine::Resources::SetRoot(SCOPEFORGE_ASSETS_DIR);
    for (auto _ : state) {
        engine::GameObject* stage = engine::Prefab::Instantiate(kStage);
        benchmark::DoNotOptimize(stage);
        state.PauseTiming();
        engine::World::Get().Clear();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_BuildWarehouseRow)->Unit(benchmark::kMillisecond);

// Rays from the stage's camera spread over the aim's reach, as shots at the docks would go.
void BM_RaycastWarehouseRow(benchmark::State& state) {
    engine::Log::SetEcho(false);
    engine::Resources::SetRoot(SCOPEFORGE_ASSETS_DIR);
    engine::GameObject* stage = engine::Prefab::Instantiate(kStage);
    state.counters["colliders"] = static_cast<double>(stage->GetComponentsInChildren<engine::Collider>(true).size());
    const glm::vec3 eye(0.0f, 15.0f, -41.0f);
    std::vector<engine::Ray> rays;
    for (int i = 0; i < 64; ++i) {
        const float yaw = glm::radians(-18.0f + 36.0f * static_cast<float>(i % 8) / 7.0f);
        const float pitch = glm::radians(0.0f + 35.0f * static_cast<float>(i / 8) / 7.0f);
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
BENCHMARK(BM_RaycastWarehouseRow);

}  // namespace
