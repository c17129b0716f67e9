/*
 * Keeps two process-wide lists, coroutine stacks and delayed calls, and steps them from the frame
 * loop. Start runs a routine to its first wait; later RunTimers fires the due calls and then
 * resumes the ready routines, while RunEndOfFrame resumes those waiting for the frame's end.
 * Stopping or cancelling leaves the entry in its list, marked, and the passes erase marked entries
 * after their loops, so indices do not shift under a running pass. Time::BeginFrame has to come
 * before RunTimers, since waits compare frame counts.
 */
#include "engine/time/Scheduler.h"

#include <algorithm>
#include <memory>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/time/Time.h"

namespace engine {

namespace {

// Slack in seconds for rounding in summed frame times: ten frames of 0.1 add up to
// 0.9999999999999999, which must still end a wait due at 1.0.
constexpr double kEpsilon = 1e-7;

struct RoutineEntry {
    int id = 0;
    Handle<Object> owner;
    std::vector<Routine::Handle> stack;  // innermost routine last
    long suspendedFrame = 0;
    bool finished = false;
    bool running = false;  // one of its routines is executing a step right now
};

struct InvokeEntry {
    int id = 0;
    Handle<Object> owner;
    // Only compared as an address, never dereferenced, so cancelling by owner does not depend on
    // the handle still resolving.
    const Object* ownerKey = nullptr;
    std::string name;
    double wakeTime = 0.0;
    float rate = -1.0f;
    long createdFrame = 0;
    std::function<void()> fn;
    bool cancelled = false;
};

// The unique_ptrs keep each entry at a fixed address, so the references held in Resume and
// RunRoutines survive when a step starts another routine and the vector grows.
std::vector<std::unique_ptr<RoutineEntry>>& Routines() {
    static std::vector<std::unique_ptr<RoutineEntry>> list;
    return list;
}
std::vector<std::unique_ptr<InvokeEntry>>& Invokes() {
    static std::vector<std::unique_ptr<InvokeEntry>> list;
    return list;
}
int g_nextId = 1;

void DestroyStack(RoutineEntry& entry) {
    entry.finished = true;
    if (entry.running) {
        return;  // stopped from inside its own step: Resume destroys the frames once it returns
    }
    // Innermost first, because a nested routine may hold references into the frame of the routine
    // awaiting it.
    for (auto it = entry.stack.rbegin(); it != entry.stack.rend(); ++it) {
        it->destroy();
    }
    entry.stack.clear();
}

// Resumes the innermost routine and follows nested starts and ends until something waits.
void Resume(RoutineEntry& entry) {
    while (!entry.stack.empty()) {
        Routine::Handle h = entry.stack.back();
        h.promise().wait = Routine::WaitKind::None;
        entry.running = true;
        h.resume();
        entry.running = false;
        // Copied out because the promise lives in the frame that DestroyStack is about to destroy.
        // An exception in a nested routine ends the whole stack and goes to the caller of Resume;
        // the awaiting routines are not resumed to see it.
        const std::exception_ptr error = h.promise().error;
        if (error || entry.finished) {
            if (h.promise().child) {
                entry.stack.push_back(h.promise().child);  // a nested routine it was about to start
                h.promise().child = nullptr;
            }
            DestroyStack(entry);
            if (error) {
                std::rethrow_exception(error);
            }
            return;
        }
        if (h.done()) {
            h.destroy();
            entry.stack.pop_back();
            continue;  // the parent goes on at once
        }
        if (h.promise().wait == Routine::WaitKind::Child) {
            Routine::Handle child = h.promise().child;
            h.promise().child = nullptr;
            entry.stack.push_back(child);
            continue;  // the nested routine starts at once
        }
        entry.suspendedFrame = Time::FrameCount();
        return;
    }
    // Reached when the outermost routine has ended and the stack is empty; the mark keeps Ready
    // from calling back() on an empty stack.
    entry.finished = true;
}

bool Ready(const RoutineEntry& entry, bool endOfFrame) {
    const auto& promise = entry.stack.back().promise();
    // Tested before the frame check, so a routine suspended earlier in this frame can still resume
    // at its end.
    if (promise.wait == Routine::WaitKind::EndOfFrame) {
        return endOfFrame;
    }
    // A wait lasts at least until the next frame, even one of 0 seconds: suspended in frame 10, a
    // routine is first considered in frame 11. This also keeps a routine started by a delayed call
    // from taking a second step in the same RunTimers.
    if (endOfFrame || Time::FrameCount() <= entry.suspendedFrame) {
        return false;
    }
    switch (promise.wait) {
        case Routine::WaitKind::Seconds:
            return Time::GameTime() + kEpsilon >= promise.wakeTime;
        case Routine::WaitKind::RealSeconds:
            return Time::UnscaledTime() + kEpsilon >= promise.wakeTime;
        case Routine::WaitKind::Until:
            return !promise.condition || promise.condition();
        default:
            return true;
    }
}

void RunRoutines(bool endOfFrame) {
    auto& list = Routines();
    // Routines started during this pass wait for the next one (their first step already ran).
    const size_t count = list.size();
    for (size_t i = 0; i < count && i < list.size(); ++i) {
        RoutineEntry& entry = *list[i];
        if (entry.finished) {
            continue;
        }
        if (!entry.owner) {
            DestroyStack(entry);
            continue;
        }
        if (Ready(entry, endOfFrame)) {
            Resume(entry);
        }
    }
    list.erase(std::remove_if(list.begin(), list.end(), [](const auto& e) { return e->finished; }), list.end());
}

}  // namespace

int Scheduler::Start(Object* owner, Routine routine) {
    // 0 means nothing was started; real ids begin at 1. With a null owner the routine's body never
    // runs, and its frame is destroyed with the parameter.
    if (!routine.Valid() || owner == nullptr) {
        return 0;
    }
    auto entry = std::make_unique<RoutineEntry>();
    entry->id = g_nextId++;
    entry->owner = owner;
    entry->stack.push_back(routine.Release());
    RoutineEntry* raw = entry.get();
    const int id = raw->id;
    // Listed before its first step, so that code in that step can already find and stop it through
    // StopAll.
    Routines().push_back(std::move(entry));
    Resume(*raw);
    return id;
}

void Scheduler::Stop(int id) {
    for (auto& e : Routines()) {
        if (e->id == id && !e->finished) {
            DestroyStack(*e);
        }
    }
}

void Scheduler::StopAll(const Object* owner) {
    for (auto& e : Routines()) {
        if (!e->finished && e->owner.Get() == owner) {
            DestroyStack(*e);
        }
    }
}

void Scheduler::Invoke(Object* owner, const std::string& name, float delay, float rate, std::function<void()> fn) {
    auto entry = std::make_unique<InvokeEntry>();
    entry->id = g_nextId++;
    entry->owner = owner;
    entry->ownerKey = owner;
    entry->name = name;
    entry->wakeTime = Time::GameTime() + static_cast<double>(std::max(0.0f, delay));
    entry->rate = rate;
    // RunTimers needs a later frame than this one, so a call with delay 0 fires in the next frame
    // and not in the pass that created it.
    entry->createdFrame = Time::FrameCount();
    entry->fn = std::move(fn);
    Invokes().push_back(std::move(entry));
}

void Scheduler::CancelInvoke(const Object* owner, const std::string& name) {
    for (auto& e : Invokes()) {
        if (e->ownerKey == owner && e->name == name) {
            e->cancelled = true;
        }
    }
}

void Scheduler::CancelAllInvokes(const Object* owner) {
    for (auto& e : Invokes()) {
        if (e->ownerKey == owner) {
            e->cancelled = true;
        }
    }
}

bool Scheduler::IsInvoking(const Object* owner, const std::string& name) {
    return std::any_of(Invokes().begin(), Invokes().end(), [&](const auto& e) {
        // The owner test reports a dead owner's call as gone at once, before RunTimers gets to
        // mark it.
        return !e->cancelled && e->ownerKey == owner && e->name == name && e->owner;
    });
}

void Scheduler::RunTimers() {
    auto& list = Invokes();
    // Due calls are collected before any runs, because a callback may call Invoke and grow the
    // list, which would invalidate the loop's iterators.
    std::vector<InvokeEntry*> due;
    for (auto& e : list) {
        if (!e->cancelled && !e->owner) {
            e->cancelled = true;
        }
        if (!e->cancelled && Time::FrameCount() > e->createdFrame && Time::GameTime() + kEpsilon >= e->wakeTime) {
            due.push_back(e.get());
        }
    }
    // Calls fire in order of due time rather than creation; equal times fall back to the id, which
    // rises with each Invoke.
    std::stable_sort(due.begin(), due.end(), [](const InvokeEntry* a, const InvokeEntry* b) {
        return a->wakeTime < b->wakeTime || (a->wakeTime == b->wakeTime && a->id < b->id);
    });
    for (InvokeEntry* e : due) {
        // Checked again because a callback earlier in this pass may have cancelled this call or
        // destroyed its owner.
        if (e->cancelled || !e->owner) {
            continue;
        }
        if (e->rate > 0.0f) {
            // Counted from the planned time, not the current one, so repeats do not drift: due at
            // 2.0 with rate 0.5 and run at 2.03, it is next due at 2.5. An entry fires at most
            // once per pass; after a long frame the missed repeats follow one per frame.
            e->wakeTime += static_cast<double>(e->rate);
        } else {
            // Marked before the callback runs, so inside it IsInvoking no longer counts this call.
            e->cancelled = true;
        }
        // The callback may add or cancel calls; entries live in unique_ptrs, so e stays valid.
        auto fn = e->fn;
        fn();
    }
    list.erase(std::remove_if(list.begin(), list.end(), [](const auto& e) { return e->cancelled; }), list.end());
    RunRoutines(false);
}

void Scheduler::RunEndOfFrame() { RunRoutines(true); }

void Scheduler::Clear() {
    for (auto& e : Routines()) {
        // The stacks hold plain coroutine handles, which do not free their frames; clearing the
        // list alone would leak them.
        DestroyStack(*e);
    }
    Routines().clear();
    Invokes().clear();
}

int Scheduler::RoutineCount() {
    // Finished entries stay listed until the next pass sweeps them, so the list's size would count
    // too many.
    return static_cast<int>(std::count_if(Routines().begin(), Routines().end(), [](const auto& e) { return !e->finished; }));
}

int Scheduler::InvokeCount() {
    return static_cast<int>(std::count_if(Invokes().begin(), Invokes().end(), [](const auto& e) { return !e->cancelled; }));
}

}  // namespace engine
