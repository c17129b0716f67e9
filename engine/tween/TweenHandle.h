#pragma once
// A weak reference to a tween, returned by the tween creators. Its builder methods chain:
//     Tweens::Move(t, end, 0.5f).SetEase(Ease::OutBounce).SetDelay(0.2f).OnComplete(fn);
// Once the tween has finished, been killed or lost its target or owner, the handle reads as
// inactive and every setter does nothing, so keeping a handle around is always safe. Code whose
// callbacks reach a component names that component as the owner:
//     Tweens::Move(car, end, 2.0f).SetOwner(this).OnComplete([this] { Complete(); });
#include <functional>
#include <memory>

#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"

namespace engine {

class TweenHandle {
public:
    // An empty handle (always inactive).
    TweenHandle() = default;
    // A handle to a tween owned elsewhere (the TweenManager).
    explicit TweenHandle(std::weak_ptr<Tween> tween) : tween_(std::move(tween)) {}

    // Binds the tween to owner as well as its target: when owner is destroyed the tween dies
    // without completing (no callbacks). Null: no owner.
    TweenHandle& SetOwner(Object* owner);
    // The curve of the motion (default OutQuad).
    TweenHandle& SetEase(Ease ease);
    // Seconds to wait before starting; the start values are read when it is over.
    TweenHandle& SetDelay(float seconds);
    // Plays loops times (-1: endless); a yoyo loop runs backward every second time, so a yoyo
    // of 2 loops goes there and back.
    TweenHandle& SetLoops(int loops, LoopType type = LoopType::Restart);
    // Called once when the delay is over and the motion begins.
    TweenHandle& OnStart(std::function<void()> fn);
    // Called once after the final value is set; never for endless loops unless killed with
    // completion.
    TweenHandle& OnComplete(std::function<void()> fn);
    // true: runs on unscaled time, so it still moves while the time scale is 0 (pause panels).
    TweenHandle& SetUpdate(bool ignoreTimeScale);
    // true: the end given to the creator is an offset from the start value.
    TweenHandle& SetRelative(bool relative = true);
    // Holds the tween where it is (its delay too) until Play.
    void Pause();
    // Resumes a paused tween.
    void Play();

    // Neither finished nor killed, and its target and owner alive.
    bool IsActive() const;
    // Active and not paused.
    bool IsPlaying() const;
    // complete: jumps to the final value and fires OnComplete; otherwise stops where it is.
    void Kill(bool complete = false);

private:
    // The tween while it is active, else null.
    std::shared_ptr<Tween> Live() const;

    std::weak_ptr<Tween> tween_;
};

}  // namespace engine
