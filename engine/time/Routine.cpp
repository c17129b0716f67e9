/*
 * Turns each co_await in a routine into a note in its promise, the kind of wait and what ends it,
 * and then suspends; Scheduler reads the note to decide when to resume. A Routine owns its
 * coroutine frame until Release hands it on.
 */
#include "engine/time/Routine.h"

#include "engine/time/Time.h"

namespace engine {

std::suspend_always Routine::promise_type::await_transform(WaitForSeconds w) {
    wait = WaitKind::Seconds;
    // The deadline is absolute: a 1.0 s wait begun at game time 5.0 ends at 6.0.
    wakeTime = Time::GameTime() + static_cast<double>(w.seconds);
    return {};
}

std::suspend_always Routine::promise_type::await_transform(WaitForSecondsRealtime w) {
    wait = WaitKind::RealSeconds;
    wakeTime = Time::UnscaledTime() + static_cast<double>(w.seconds);
    return {};
}

std::suspend_always Routine::promise_type::await_transform(WaitForEndOfFrame) {
    wait = WaitKind::EndOfFrame;
    return {};
}

std::suspend_always Routine::promise_type::await_transform(NextFrame) {
    wait = WaitKind::NextFrame;
    return {};
}

std::suspend_always Routine::promise_type::await_transform(WaitUntil w) {
    wait = WaitKind::Until;
    condition = std::move(w.condition);
    return {};
}

std::suspend_always Routine::promise_type::await_transform(Routine&& nested) {
    wait = WaitKind::Child;
    // Release keeps the frame alive: the awaited Routine is usually a temporary, whose destructor
    // would otherwise destroy the frame before its first step.
    child = nested.Release();
    return {};
}

Routine& Routine::operator=(Routine&& other) noexcept {
    if (this != &other) {
        if (handle_) {
            handle_.destroy();
        }
        handle_ = other.handle_;
        other.handle_ = nullptr;
    }
    return *this;
}

Routine::~Routine() {
    if (handle_) {
        handle_.destroy();
    }
}

Routine::Handle Routine::Release() {
    Handle h = handle_;
    handle_ = nullptr;
    return h;
}

}  // namespace engine
