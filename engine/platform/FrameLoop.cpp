#include "engine/platform/FrameLoop.h"

#include <algorithm>
#include <deque>

#include "engine/audio/AudioEngine.h"
#include "engine/input/Input.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/platform/ads/OrvaneSdk.h"
#include "engine/render/Visibility.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/World.h"
#include "engine/store/KeyValueStore.h"
#include "engine/time/Scheduler.h"
#include "engine/time/Time.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/EventSystem.h"

namespace engine {

namespace {
struct Hook {
    int id;
    FramePhase phase;
    std::function<void()> fn;
    bool removed = false;
};
std::deque<Hook>& Hooks() {
    // A deque: hooks added while one runs never move the one running.
    static std::deque<Hook> hooks;
    return hooks;
}
int g_nextHook = 1;
double g_accumulator = 0.0;
bool g_paused = false;  // the time scale was 0 at the end of the last frame

void RunPhase(FramePhase phase) {
    // By index and up to the count at the start: a hook may add hooks (they run from the next
    // phase on) or remove them (marked, and dropped between frames), without a copy per phase.
    auto& hooks = Hooks();
    const size_t count = hooks.size();
    for (size_t i = 0; i < count; ++i) {
        if (hooks[i].phase == phase && !hooks[i].removed) {
            hooks[i].fn();
        }
    }
}

void DropRemovedHooks() {
    auto& hooks = Hooks();
    hooks.erase(std::remove_if(hooks.begin(), hooks.end(), [](const Hook& h) { return h.removed; }), hooks.end());
}
}  // namespace

int FrameLoop::AddHook(FramePhase phase, std::function<void()> fn) {
    const int id = g_nextHook++;
    Hooks().push_back({id, phase, std::move(fn), false});
    return id;
}

void FrameLoop::RemoveHook(int id) {
    for (Hook& h : Hooks()) {
        if (h.id == id) {
            h.removed = true;
        }
    }
}

double FrameLoop::Accumulator() { return g_accumulator; }

void FrameLoop::RunFrame(double unscaledSeconds) {
    World& world = World::Get();
    DropRemovedHooks();
    Time::BeginFrame(unscaledSeconds);
    Input::BeginFrame();
    SceneManager::BeginFrame();
    // The engine's own systems take their turns here, in frame order; hooks added by the game
    // or a window follow the system of their phase.
    AudioEngine::FrameStart();
    OrvaneSdk::getInstance().frameStart();
    RunPhase(FramePhase::FrameStart);
    world.RunStarts();

    const double step = Time::FixedDeltaTimeExact();
    // The frame's scaled length was fixed when the frame began, even if a frame-start hook
    // changed the scale since.
    g_accumulator += Time::DeltaTimeExact();
    while (g_accumulator + 1e-9 >= step) {
        g_accumulator -= step;
        struct FixedStepScope {
            FixedStepScope() { Time::SetInFixedStep(true); }
            ~FixedStepScope() { Time::SetInFixedStep(false); }
        } scope;
        world.RunFixedUpdate();
        PhysicsWorld::Get().StepContacts();
        RunPhase(FramePhase::FixedStep);
    }

    world.RunStarts();
    EventSystem::Process();
    RunPhase(FramePhase::PreUpdate);
    world.RunUpdate();
    Scheduler::RunTimers();
    TweenManager::Update();
    RunPhase(FramePhase::Tweens);
    world.RunLateUpdate();
    Scheduler::RunEndOfFrame();
    world.FlushDestroyed();
    SceneManager::EndFrame();
    Visibility::DecideForMainCamera();
    RunPhase(FramePhase::Render);
    // The frame that pauses the game (time scale 0) also makes the save safe from a power loss,
    // while the player is least likely to notice the sync.
    const bool paused = Time::TimeScale() == 0.0f;
    if (paused && !g_paused) {
        KeyValueStore::Checkpoint();
    } else {
        KeyValueStore::Commit();
    }
    g_paused = paused;
}

void FrameLoop::Shutdown() {
    KeyValueStore::Commit();
    World::Get().Clear();
    Scheduler::Clear();
    KeyValueStore::Commit();
}

void FrameLoop::Reset() {
    g_accumulator = 0.0;
    g_paused = false;
}

}  // namespace engine
