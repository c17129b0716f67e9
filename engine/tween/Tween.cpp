#include "engine/tween/Tween.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/Component.h"

namespace engine {

namespace {
// A step that lands within this many seconds of a boundary counts as reaching it, so that
// 30 frames of 1/30 s finish a 1 s tween despite rounding.
constexpr double kTweenEpsilon = 1e-6;

// Bad input (negative or NaN seconds) reads as 0.
double Seconds(float value) { return value > 0.0f ? static_cast<double>(value) : 0.0; }
}  // namespace

Tween::Tween(Object* target, float duration, Starter starter)
    : target_(target), bound_(target != nullptr), duration_(Seconds(duration)), starter_(std::move(starter)) {}

void Tween::SetDelay(float seconds) {
    if (!started_) {
        delay_ = Seconds(seconds);
    }
}

void Tween::SetLoops(int loops, LoopType type) {
    loops_ = loops < 0 ? -1 : std::max(loops, 1);
    loopType_ = type;
}

void Tween::SetOwner(Object* owner) {
    owner_ = Handle<Object>(owner);
    owned_ = owner != nullptr;
}

bool Tween::BoundAlive() const {
    return (!bound_ || target_.Get() != nullptr) && (!owned_ || owner_.Get() != nullptr);
}

bool Tween::IsActive() const { return !finished_ && BoundAlive(); }

bool Tween::BelongsTo(const Object* object) const {
    const Object* target = target_.Get();
    if (object == nullptr || target == nullptr) {
        return false;
    }
    if (target == object) {
        return true;
    }
    const auto* component = dynamic_cast<const Component*>(target);
    return component != nullptr && static_cast<const Object*>(component->GetGameObject()) == object;
}

void Tween::Advance(double seconds) {
    if (finished_ || paused_ || !(seconds > 0.0)) {
        return;
    }
    if (!BoundAlive()) {
        finished_ = true;  // dies with its target or owner, no callbacks
        return;
    }
    if (!started_) {
        delayElapsed_ += seconds;
        if (delayElapsed_ < delay_ - kTweenEpsilon) {
            return;
        }
        // The part of the step beyond the delay already counts as motion.
        seconds = std::max(0.0, delayElapsed_ - delay_);
        Begin();
        if (finished_) {
            return;  // OnStart killed it
        }
    }
    elapsed_ += seconds;
    const bool endless = loops_ < 0;
    if (!endless && (duration_ <= 0.0 || elapsed_ >= duration_ * loops_ - kTweenEpsilon)) {
        Finish();
        return;
    }
    Apply(FractionAt(elapsed_));
}

void Tween::Kill(bool complete) {
    if (finished_) {
        return;
    }
    if (!complete || !BoundAlive()) {
        finished_ = true;
        return;
    }
    if (!started_) {
        Begin();
        if (finished_) {
            return;
        }
    }
    Finish();
}

void Tween::Begin() {
    started_ = true;
    if (starter_) {
        applier_ = starter_(relative_);
        starter_ = nullptr;
    }
    // Moved out first: the callback may set a new one or drop this tween.
    const std::function<void()> fn = std::move(onStart_);
    onStart_ = nullptr;
    if (fn) {
        fn();
    }
}

void Tween::Finish() {
    Apply(FinalFraction());
    finished_ = true;
    if (!BoundAlive()) {
        return;  // the start callback (or the last step) took the target or owner away
    }
    const std::function<void()> fn = std::move(onComplete_);
    onComplete_ = nullptr;
    if (fn) {
        fn();
    }
}

void Tween::Apply(float timeFraction) const {
    if (applier_ && BoundAlive()) {
        applier_(EaseValue(ease_, timeFraction));
    }
}

float Tween::FractionAt(double elapsed) const {
    if (duration_ <= 0.0) {
        return 1.0f;  // an endless loop of no length rests at its end
    }
    // A boundary reached within epsilon starts the next loop.
    const double cycle = std::floor((elapsed + kTweenEpsilon) / duration_);
    const double local = std::clamp((elapsed - cycle * duration_) / duration_, 0.0, 1.0);
    const bool backward = loopType_ == LoopType::Yoyo && std::fmod(cycle, 2.0) >= 1.0;
    return static_cast<float>(backward ? 1.0 - local : local);
}

float Tween::FinalFraction() const {
    if (loopType_ == LoopType::Yoyo && loops_ > 0 && loops_ % 2 == 0) {
        return 0.0f;
    }
    return 1.0f;
}

}  // namespace engine
