#pragma once
// The wall clock as the game sees it. In real play it is the system clock; in scripted runs it
// starts at a given instant and advances with the frames, so that offline time and new days
// can be scripted. Game code reads the date and time only through here.
#include <ctime>

namespace engine {

class Clock {
public:
    // Seconds since 1970-01-01 00:00 UTC.
    static double UnixNow();
    // The local calendar time (the process's time zone) of UnixNow().
    static std::tm LocalNow();
    // Switches to a scripted clock starting at the given instant.
    static void SetScripted(double unixSeconds);
    // Moves a scripted clock forward; the real clock ignores this.
    static void Advance(double seconds);
    // Returns to the system clock.
    static void UseSystem();
    static bool IsScripted();
};

}  // namespace engine
