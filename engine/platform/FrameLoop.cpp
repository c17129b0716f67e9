#include "engine/platform/FrameLoop.h"

#include <vector>

#include "engine/input/Input.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/World.h"
#include "engine/store/KeyValueStore.h"
#include "engine/time/Scheduler.h"
#include "engine/time/Time.h"

namespace engine {

namespace {
struct Hook {
    int id;
    FramePhase phase;
    std::function<void()> fn;
};
std::vector<Hook>& Hooks() {
    static std::vector<Hook> hooks;
    return hooks;
}
int g_nextHook = 1;
double g_accumulator = 0.0;

void RunPhase(FramePhase phase) {
    // Copy, so a hook may add or remove hooks.
    const std::vector<Hook> hooks = Hooks();
    for (const Hook& h : hooks) {
        if (h.phase == phase) {
            h.fn();
        }
    }
}
}  // namespace

int FrameLoop::AddHook(FramePhase phase, std::function<void()> fn) {
    const int id = g_nextHook++;
    Hooks().push_back({id, phase, std::move(fn)});
    return id;
}

void FrameLoop::RemoveHook(int id) {
    auto& hooks = Hooks();
    for (auto it = hooks.begin(); it != hooks.end(); ++it) {
        if (it->id == id) {
            hooks.erase(it);
            return;
        }
    }
}

double FrameLoop::Accumulator() { return g_accumulator; }

void FrameLoop::RunFrame(double unscaledSeconds) {
    World& world = World::Get();
    Time::BeginFrame(unscaledSeconds);
    Input::BeginFrame();
    SceneManager::BeginFrame();
    RunPhase(FramePhase::FrameStart);
    world.RunStarts();

    constexpr double kStep = 0.02;
    // The frame's scaled length was fixed when the frame began, even if a frame-start hook
    // changed the scale since.
    g_accumulator += Time::DeltaTimeExact();
    while (g_accumulator + 1e-9 >= kStep) {
        g_accumulator -= kStep;
        struct FixedStepScope {
            FixedStepScope() { Time::SetInFixedStep(true); }
            ~FixedStepScope() { Time::SetInFixedStep(false); }
        } scope;
        world.RunFixedUpdate();
        RunPhase(FramePhase::FixedStep);
    }

    world.RunStarts();
    RunPhase(FramePhase::PreUpdate);
    world.RunUpdate();
    Scheduler::RunTimers();
    RunPhase(FramePhase::Tweens);
    world.RunLateUpdate();
    Scheduler::RunEndOfFrame();
    world.FlushDestroyed();
    SceneManager::EndFrame();
    RunPhase(FramePhase::Render);
    KeyValueStore::Commit();
}

void FrameLoop::Shutdown() {
    KeyValueStore::Commit();
    World::Get().Clear();
    Scheduler::Clear();
    KeyValueStore::Commit();
}

void FrameLoop::Reset() { g_accumulator = 0.0; }

}  // namespace engine
