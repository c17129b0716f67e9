#pragma once
// Puts the engine's process-wide state back as at program start, for test fixtures: every
// object destroyed (with its hooks), routines, delayed calls and tweens dropped, time, the
// fixed-step accumulator, scene loads, input and UI pointer state reset.
#include "engine/input/Input.h"
#include "engine/platform/FrameLoop.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/World.h"
#include "engine/time/Scheduler.h"
#include "engine/time/Time.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/EventSystem.h"

inline void ResetEngineState() {
    engine::World::Get().Clear();
    engine::Scheduler::Clear();
    engine::TweenManager::KillAll();
    engine::Time::Reset();
    engine::FrameLoop::Reset();
    engine::SceneManager::Reset();
    engine::Input::Reset();
    engine::EventSystem::Reset();
}
