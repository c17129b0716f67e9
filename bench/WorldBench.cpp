// The mission world's costs for each authored place: building a stage from its template (the
// pieces generate their meshes as the stage loads), one shot's ray cast over the whole stage
// from its camera, spread over the aim's reach (budget: under 5 µs), and the share of a cast
// spent bringing the collision world up to date.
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

// A stage template, its camera, and the yaw and pitch ranges shots at it take (degrees).
struct Place {
    const char* path;
    glm::vec3 eye;
    float yawFrom, yawSpan;
    float pitchFrom, pitchSpan;
};

const Place kDemoStreet{"StageConfig/Objects/DemoStreet", {0.0f, 12.0f, -40.0f}, -30.0f, 60.0f, -10.0f, 40.0f};
const Place kWarehouseRow{"StageConfig/Objects/Stage4", {0.0f, 15.0f, -41.0f}, -18.0f, 36.0f, 0.0f, 35.0f};

engine::GameObject* Load(const Place& place) {
    engine::Log::SetEcho(false);
    engine::Resources::SetRoot(SCOPEFORGE_ASSETS_DIR);
    return engine::Prefab::Instantiate(place.path);
}

void BM_BuildStage(benchmark::State& state, const Place& place) {
    for (auto _ : state) {
        benchmark::DoNotOptimize(Load(place));
        state.PauseTiming();
        engine::World::Get().Clear();
        state.ResumeTiming();
    }
}

void BM_RaycastStage(benchmark::State& state, const Place& place) {
    engine::GameObject* stage = Load(place);
    state.counters["colliders"] = static_cast<double>(stage->GetComponentsInChildren<engine::Collider>(true).size());
    std::vector<engine::Ray> rays;
    for (int i = 0; i < 64; ++i) {
        const float yaw = glm::radians(place.yawFrom + place.yawSpan * static_cast<float>(i % 8) / 7.0f);
        const float pitch = glm::radians(place.pitchFrom + place.pitchSpan * static_cast<float>(i / 8) / 7.0f);
        const glm::quat turn = engine::Transform::EulerToQuat(glm::degrees(glm::vec3(pitch, yaw, 0.0f)));
        rays.emplace_back(place.eye, turn * glm::vec3(0.0f, 0.0f, 1.0f));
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

void BM_SyncStage(benchmark::State& state, const Place& place) {
    engine::GameObject* stage = Load(place);
    state.counters["colliders"] = static_cast<double>(stage->GetComponentsInChildren<engine::Collider>(true).size());
    for (auto _ : state) {
        engine::Physics::SyncTransforms();
    }
    engine::World::Get().Clear();
}

BENCHMARK_CAPTURE(BM_BuildStage, DemoStreet, kDemoStreet)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_BuildStage, WarehouseRow, kWarehouseRow)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_RaycastStage, DemoStreet, kDemoStreet);
BENCHMARK_CAPTURE(BM_RaycastStage, WarehouseRow, kWarehouseRow);
BENCHMARK_CAPTURE(BM_SyncStage, DemoStreet, kDemoStreet);

}  // namespace
