// Cost of one headless frame through the real frame loop with 200 idle components (no
// per-frame hooks of their own) and 20 that update every frame: what a frame pays should follow
// the components that run, not the ones that merely exist.
#include <benchmark/benchmark.h>

#include "engine/platform/FrameLoop.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "engine/time/Scheduler.h"
#include "engine/time/Time.h"

namespace {

// A component that only holds data.
class IdleProp : public engine::Component {
public:
    const char* TypeName() const override { return "IdleProp"; }
    int value = 0;
};

// A component with work every frame and every fixed step.
class Walker : public engine::Component {
public:
    const char* TypeName() const override { return "Walker"; }
    void Update() override { steps += 1; }
    void FixedUpdate() override { fixedSteps += 1; }
    long steps = 0;
    long fixedSteps = 0;
};

void BM_HeadlessFrame(benchmark::State& state) {
    const int idle = static_cast<int>(state.range(0));
    const int updating = static_cast<int>(state.range(1));
    for (int i = 0; i < idle; ++i) {
        engine::GameObject::Create("Prop")->AddComponent<IdleProp>();
    }
    for (int i = 0; i < updating; ++i) {
        engine::GameObject::Create("Walker")->AddComponent<Walker>();
    }
    engine::FrameLoop::RunFrame(1.0 / 30.0);  // every Start runs here, outside the timing
    for (auto _ : state) {
        engine::FrameLoop::RunFrame(1.0 / 30.0);
    }
    state.SetLabel(std::to_string(idle) + " idle, " + std::to_string(updating) + " updating");
    engine::World::Get().Clear();
    engine::Scheduler::Clear();
    engine::Time::Reset();
    engine::FrameLoop::Reset();
}
BENCHMARK(BM_HeadlessFrame)->Args({200, 20})->Args({2000, 20});

}  // namespace
