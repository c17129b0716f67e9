#pragma once
// One frame of the game, in the engine's fixed order: time; frame-start work (input, platform
// callbacks, scene load progress); starts; fixed steps of Time::FixedDeltaTime() of scaled time
// by an accumulator (none while the time scale is 0); per-frame hooks; delayed calls and routines;
// tweens; late hooks; end-of-frame waits; deferred destruction; scene switch; drawing; and the
// store's commit of the frame's writes (a checkpoint, on the frame that pauses the game). The
// engine's own systems are called by name in RunFrame, where a reader sees the whole frame:
// audio voices and the ad SDK's reports at the frame's start, trigger contacts after each fixed
// step, UI pointer events before the per-frame hooks, tweens after the routines, first
// visibility before drawing. Other work (a window's drawing, the game's overlays) plugs into a
// phase with AddHook and runs after that phase's system.
#include <functional>

namespace engine {

enum class FramePhase {
    FrameStart,  // after input, before any component hook (platform callbacks land here)
    FixedStep,   // after each fixed step's FixedUpdate (physics contacts)
    PreUpdate,   // before per-frame hooks (UI pointer events)
    Tweens,      // after delayed calls and routines
    Render,      // after the scene switch
};

class FrameLoop {
public:
    // Runs one frame lasting the given unscaled seconds.
    static void RunFrame(double unscaledSeconds);
    // Adds work to a phase; returns an id for RemoveHook.
    static int AddHook(FramePhase phase, std::function<void()> fn);
    static void RemoveHook(int id);
    // The fixed-step accumulator (scaled seconds not yet stepped).
    static double Accumulator();
    // Commits the store and destroys every object (program end).
    static void Shutdown();
    // Tests: forgets the accumulator (hooks stay).
    static void Reset();
};

}  // namespace engine
