#pragma once
// Runs the routines and delayed calls of components on game time. Both belong to an owner (a
// component) and die with it; routines also stop when their object becomes inactive (the scene
// stops them). A time scale of 0 freezes every timed wait (routines waiting on real seconds
// excepted).
#include <functional>
#include <string>

#include "engine/time/Routine.h"

namespace engine {

class Object;

class Scheduler {
public:
    // Starts a routine with its owner: it runs now until its first wait. Returns its id.
    static int Start(Object* owner, Routine routine);
    static void Stop(int id);
    static void StopAll(const Object* owner);
    // Schedules fn after delay seconds of game time; rate > 0 repeats it every rate seconds.
    static void Invoke(Object* owner, const std::string& name, float delay, float rate, std::function<void()> fn);
    static void CancelInvoke(const Object* owner, const std::string& name);
    static void CancelAllInvokes(const Object* owner);
    static bool IsInvoking(const Object* owner, const std::string& name);

    // Frame loop: the delayed calls that are due, then the routines whose waits are over.
    static void RunTimers();
    // Frame loop: routines waiting for the end of the frame.
    static void RunEndOfFrame();
    // Drops everything (tests, shutdown).
    static void Clear();
    static int RoutineCount();
    static int InvokeCount();
};

}  // namespace engine
