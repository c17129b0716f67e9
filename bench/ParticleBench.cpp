// The CPU cost of particles: one frame's simulation step of a system holding N live
// particles (emitting as many as die, so the count holds), headless.
#include <benchmark/benchmark.h>

#include "engine/render/ParticleSystem.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"

namespace {

void BM_ParticleStep(benchmark::State& state) {
    const auto count = static_cast<float>(state.range(0));
    engine::GameObject* object = engine::GameObject::Create("Smoke");
    auto* system = object->AddComponent<engine::ParticleSystem>();
    system->Stop();
    system->looping = true;
    system->maxParticles = static_cast<int>(count) + 16;
    system->startLifetime = {2.0f, 2.0f};
    system->rateOverTime = count / 2.0f;
    system->startSpeed = {0.5f, 1.5f};
    system->startSize = {0.2f, 0.4f};
    system->startRotation = {0.0f, 360.0f};
    system->rotationSpeed = {-30.0f, 30.0f};
    system->gravity = -0.05f;
    system->drag = 0.3f;
    system->sizeOverLife = {{0.0f, 1.0f}, {1.0f, 3.0f}};
    system->colorOverLife = {{0.0f, {1, 1, 1, 0}}, {0.2f, {1, 1, 1, 1}}, {1.0f, {1, 1, 1, 0}}};
    system->simulationSpace = engine::ParticleSystem::SimulationSpace::World;
    system->Play();
    for (int i = 0; i < 90; ++i) {
        system->Simulate(1.0f / 30.0f);  // two lifetimes and more: the count has settled
    }
    for (auto _ : state) {
        system->Simulate(1.0f / 30.0f);
    }
    state.counters["particles"] = static_cast<double>(system->Particles().size());
    state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(system->Particles().size()));
    engine::World::Get().Clear();
}
BENCHMARK(BM_ParticleStep)->Arg(100)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);

}  // namespace
