/*
 * Serves the date and time from either the system clock or a stored instant that Advance moves,
 * picked on each read by a process-wide flag.
 */
#include "engine/time/Clock.h"

#include <chrono>

namespace engine {

namespace {
bool g_scripted = false;
double g_now = 0.0;
}  // namespace

double Clock::UnixNow() {
    if (g_scripted) {
        return g_now;
    }
    using namespace std::chrono;
    return duration<double>(system_clock::now().time_since_epoch()).count();
}

std::tm Clock::LocalNow() {
    // Going through UnixNow makes scripted time apply here too; the cast drops the fraction, so
    // 59.9 reads as second 59.
    const auto seconds = static_cast<std::time_t>(UnixNow());
    std::tm local{};
    localtime_r(&seconds, &local);
    return local;
}

void Clock::SetScripted(double unixSeconds) {
    g_scripted = true;
    g_now = unixSeconds;
}

void Clock::Advance(double seconds) {
    if (g_scripted) {
        g_now += seconds;
    }
}

void Clock::UseSystem() { g_scripted = false; }

bool Clock::IsScripted() { return g_scripted; }

}  // namespace engine
