#pragma once
// Routines are C++20 coroutines that run across frames on game time, started by a component
// with StartCoroutine. Inside one, `co_await WaitForSeconds{1.0f}` waits one second of scaled
// game time, `co_await WaitForEndOfFrame{}` waits for the end of this frame, `co_await
// NextFrame{}` waits one frame, `co_await WaitUntil{pred}` waits until pred() holds (checked
// each frame), and `co_await OtherRoutine()` runs a nested routine to its end.
// A lambda that is itself the coroutine must take what it uses as parameters, not captures:
// the lambda object dies when the call returns, and its captures with it, while the routine
// lives on.
#include <coroutine>
#include <exception>
#include <functional>
#include <memory>

namespace engine {

struct WaitForSeconds {
    float seconds;
};
struct WaitForSecondsRealtime {
    float seconds;
};
struct WaitForEndOfFrame {};
struct NextFrame {};
struct WaitUntil {
    std::function<bool()> condition;
};

class Routine {
public:
    // What a suspended routine is waiting for.
    enum class WaitKind { None, Seconds, RealSeconds, EndOfFrame, NextFrame, Until, Child };

    struct promise_type {
        WaitKind wait = WaitKind::None;
        double wakeTime = 0.0;  // game (or real) time at which a timed wait ends
        std::function<bool()> condition;
        std::coroutine_handle<promise_type> child;  // nested routine being awaited
        std::coroutine_handle<> continuation;      // parent waiting for this one
        std::exception_ptr error;

        Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { error = std::current_exception(); }

        std::suspend_always await_transform(WaitForSeconds w);
        std::suspend_always await_transform(WaitForSecondsRealtime w);
        std::suspend_always await_transform(WaitForEndOfFrame);
        std::suspend_always await_transform(NextFrame);
        std::suspend_always await_transform(WaitUntil w);
        std::suspend_always await_transform(Routine&& nested);
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine() = default;
    explicit Routine(Handle h) : handle_(h) {}
    Routine(Routine&& other) noexcept : handle_(other.handle_) { other.handle_ = nullptr; }
    Routine& operator=(Routine&& other) noexcept;
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine();

    // Gives up ownership of the coroutine frame (the scheduler takes it).
    Handle Release();
    bool Valid() const { return static_cast<bool>(handle_); }

private:
    Handle handle_;
};

}  // namespace engine
