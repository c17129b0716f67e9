// Cost of the tween step: many endless tweens advanced per frame, and the churn of short UI
// tweens being made and finished.
#include <benchmark/benchmark.h>

#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/scene/World.h"
#include "engine/time/Time.h"
#include "engine/tween/TweenManager.h"
#include "engine/tween/Tweens.h"

namespace {

void TearDownWorld() {
    engine::World::Get().Clear();
    engine::TweenManager::KillAll();
    engine::Time::Reset();
}

// One frame of n running tweens (moves on n objects, endless yoyo).
void BM_TweenStep(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    for (int i = 0; i < count; ++i) {
        engine::Transform* t = engine::GameObject::Create("Tweened")->GetTransform();
        engine::Tweens::LocalMove(t, {1.0f, 2.0f, 3.0f}, 1.0f).SetLoops(-1, engine::LoopType::Yoyo);
    }
    for (auto _ : state) {
        engine::Time::BeginFrame(1.0 / 60.0);
        engine::TweenManager::Update();
    }
    state.SetItemsProcessed(state.iterations() * count);
    TearDownWorld();
}
BENCHMARK(BM_TweenStep)->Arg(100)->Arg(1000);

// Making a short fade-like tween each frame that finishes after a few frames.
void BM_TweenChurn(benchmark::State& state) {
    engine::Transform* t = engine::GameObject::Create("Popup")->GetTransform();
    for (auto _ : state) {
        engine::Tweens::Scale(t, 1.2f, 0.1f).SetEase(engine::Ease::OutBounce).OnComplete([] {});
        engine::Time::BeginFrame(1.0 / 60.0);
        engine::TweenManager::Update();
    }
    TearDownWorld();
}
BENCHMARK(BM_TweenChurn);

}  // namespace
