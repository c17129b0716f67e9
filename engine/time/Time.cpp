/*
 * Holds the frame loop's time as process-wide values that BeginFrame updates once per frame and
 * the getters read. Totals are summed in double precision and narrowed to float only in the
 * getters that return float.
 */
#include "engine/time/Time.h"

#include <cmath>

namespace engine {

namespace {
constexpr double kDefaultFixedStep = 0.02;
// Below this a frame would run thousands of steps.
constexpr double kSmallestFixedStep = 0.0001;

double g_fixedStep = kDefaultFixedStep;
double g_unscaledDelta = 0.0;
double g_delta = 0.0;
float g_timeScale = 1.0f;
double g_gameTime = 0.0;
double g_unscaledTime = 0.0;
long g_frameCount = 0;
bool g_inFixedStep = false;
}  // namespace

float Time::FixedDeltaTime() { return static_cast<float>(g_fixedStep); }

double Time::FixedDeltaTimeExact() { return g_fixedStep; }

bool Time::SetFixedDeltaTime(double seconds) {
    // Finiteness needs its own test: NaN compares false with the minimum and infinity lies above
    // it, so both would pass the second check.
    if (!std::isfinite(seconds) || seconds < kSmallestFixedStep) {
        return false;
    }
    g_fixedStep = seconds;
    return true;
}

float Time::DeltaTime() {
    return g_inFixedStep ? FixedDeltaTime() : static_cast<float>(g_delta);
}

double Time::DeltaTimeExact() { return g_delta; }

float Time::UnscaledDeltaTime() { return static_cast<float>(g_unscaledDelta); }

float Time::TimeScale() { return g_timeScale; }

// A negative scale becomes 0; passed through, it would make BeginFrame subtract from game time.
void Time::SetTimeScale(float scale) { g_timeScale = scale < 0.0f ? 0.0f : scale; }

double Time::GameTime() { return g_gameTime; }

double Time::UnscaledTime() { return g_unscaledTime; }

long Time::FrameCount() { return g_frameCount; }

void Time::BeginFrame(double unscaledSeconds) {
    g_unscaledDelta = unscaledSeconds;
    // The scale is applied once here, so a change during a frame counts from the next one. A 0.02
    // s frame at scale 0.5 adds 0.01 to game time and 0.02 to unscaled time.
    g_delta = unscaledSeconds * static_cast<double>(g_timeScale);
    g_unscaledTime += unscaledSeconds;
    g_gameTime += g_delta;
    ++g_frameCount;
}

void Time::SetInFixedStep(bool inFixedStep) { g_inFixedStep = inFixedStep; }

void Time::Reset() {
    g_fixedStep = kDefaultFixedStep;
    g_unscaledDelta = 0.0;
    g_delta = 0.0;
    g_timeScale = 1.0f;
    g_gameTime = 0.0;
    g_unscaledTime = 0.0;
    // Scheduler entries store absolute frames and times: a routine suspended in frame 500 and kept
    // across a reset is not ready until the count passes 500 again, unless it waits for the end of
    // a frame.
    g_frameCount = 0;
    g_inFixedStep = false;
}

}  // namespace engine
