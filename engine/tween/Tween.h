#pragma once
// One running tween: a value carried from its start to its end over a duration along an ease,
// after an optional start delay, with loops (restart or yoyo, counted or endless) and start and
// completion callbacks. The TweenManager owns every tween and advances it once per frame;
// other code reaches a tween only through a weak TweenHandle. A tween is bound to a target
// object and dies with it, silently: once the target is destroyed it neither moves nor calls
// back. It may also name an owner (the component that started it and that its callbacks
// reach); it dies the same way with its owner, so a callback never runs on a destroyed owner.
//
// The start values are read when the tween starts (after its delay), not when it is made.
#include <functional>

#include "engine/core/Handle.h"
#include "engine/tween/Ease.h"

namespace engine {

enum class LoopType { Restart, Yoyo };

class Tween {
public:
    // Sets the animated value at an eased fraction: 0 is the start value, 1 the end value; an
    // overshooting ease passes values slightly outside [0, 1].
    using Applier = std::function<void(float fraction)>;
    // Reads the start values when the tween starts and returns the applier that moves from them.
    // relative: the given end is an offset from the start value.
    using Starter = std::function<Applier(bool relative)>;

    // A tween of target lasting duration seconds per loop. A null target binds it to nothing: it
    // then lives until it ends or is killed.
    Tween(Object* target, float duration, Starter starter);

    // The curve of the motion.
    void SetEase(Ease ease) { ease_ = ease; }
    // Binds the tween to an owner besides its target (null: no owner).
    void SetOwner(Object* owner);
    // Seconds before the start; ignored once the tween has started.
    void SetDelay(float seconds);
    // How often it plays and how it repeats; loops < 0 is endless, 0 counts as 1.
    void SetLoops(int loops, LoopType type);
    // Called once, when the delay is over.
    void SetOnStart(std::function<void()> fn) { onStart_ = std::move(fn); }
    // Called once, after the final value is set.
    void SetOnComplete(std::function<void()> fn) { onComplete_ = std::move(fn); }
    // Runs on unscaled time when true.
    void SetIgnoreTimeScale(bool ignore) { ignoreTimeScale_ = ignore; }
    // Reads the end as an offset from the start; ignored once the tween has started.
    void SetRelative(bool relative) { relative_ = relative; }
    // A paused tween keeps its value and the rest of its delay.
    void SetPaused(bool paused) { paused_ = paused; }

    // Neither finished nor killed, and its target and owner (where given) are alive.
    bool IsActive() const;
    // Active and not paused (a tween waiting out its delay is playing).
    bool IsPlaying() const { return IsActive() && !paused_; }
    // Runs on unscaled time (keeps moving while the time scale is 0).
    bool IgnoresTimeScale() const { return ignoreTimeScale_; }
    // True when the tween animates object itself or a component of object.
    bool BelongsTo(const Object* object) const;

    // Advances the tween by seconds of its clock: the delay first, then the motion; fires OnStart
    // when the delay is over and OnComplete after the final value is set. A zero step does
    // nothing, so a time scale of 0 freezes a tween before and after its start.
    void Advance(double seconds);
    // Ends the tween. complete: it first starts if still in its delay, jumps to its final value
    // and fires OnComplete; otherwise it stops where it is without callbacks.
    void Kill(bool complete);

private:
    // The target and the owner, where the tween has them, are alive.
    bool BoundAlive() const;
    void Begin();
    void Finish();
    void Apply(float timeFraction) const;
    // The time fraction (before the ease) after elapsed seconds of motion.
    float FractionAt(double elapsed) const;
    // The time fraction where the last loop ends: the start for an even count of yoyo loops.
    float FinalFraction() const;

    Handle<Object> target_;
    bool bound_ = false;
    Handle<Object> owner_;
    bool owned_ = false;
    double duration_ = 0.0;
    double delay_ = 0.0;
    Ease ease_ = Ease::Default;
    int loops_ = 1;
    LoopType loopType_ = LoopType::Restart;
    bool ignoreTimeScale_ = false;
    bool relative_ = false;
    bool paused_ = false;
    Starter starter_;
    Applier applier_;
    std::function<void()> onStart_;
    std::function<void()> onComplete_;
    double delayElapsed_ = 0.0;
    double elapsed_ = 0.0;
    bool started_ = false;
    bool finished_ = false;
};

}  // namespace engine
