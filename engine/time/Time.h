#pragma once
// Game time as the frame loop keeps it: the scaled and unscaled length of the current frame,
// the time scale (0 stops fixed steps, tweens, delayed calls and routine waits), the fixed
// step, and the running totals. Inside a fixed step, DeltaTime() is the fixed step. The fixed
// step is one setting (0.02 s unless changed) read by the frame loop's accumulator and by
// every FixedUpdate; the accumulator counts it in double precision, so scripted runs repeat
// exactly.
namespace engine {

class Time {
public:
    // Scaled seconds of the current frame (the fixed step inside FixedUpdate).
    static float DeltaTime();
    static float UnscaledDeltaTime();
    // The current frame's scaled length in double precision (outside fixed steps too).
    static double DeltaTimeExact();
    // Scaled seconds per fixed step.
    static float FixedDeltaTime();
    // The fixed step in double precision, as the accumulator counts it.
    static double FixedDeltaTimeExact();
    // Changes the fixed step from the next frame on; a value that is not finite or below
    // 0.0001 s is refused (the step stays as it was). Returns whether it was taken.
    static bool SetFixedDeltaTime(double seconds);
    static float TimeScale();
    static void SetTimeScale(float scale);
    // Scaled seconds since start, in double precision.
    static double GameTime();
    static double UnscaledTime();
    // Frames run since start.
    static long FrameCount();

    // Frame loop only: starts a frame of the given unscaled length.
    static void BeginFrame(double unscaledSeconds);
    // Frame loop only: marks the fixed-step phase.
    static void SetInFixedStep(bool inFixedStep);
    // Tests and restarts: back to the state at program start.
    static void Reset();
};

}  // namespace engine
