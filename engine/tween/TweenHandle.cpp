/*
 * Forwards each call on a handle to the tween behind it, if that tween is still running. The
 * methods first ask Live for a shared pointer and skip the call when it is null. The setters
 * return the handle either way, so a chain on a dead tween runs to its end without effect.
 */
#include "engine/tween/TweenHandle.h"

namespace engine {

// A successful lock is not enough: the manager's list can still hold a tween that finished or was
// killed during its Update, until the sweep at the end. IsActive filters those out.
std::shared_ptr<Tween> TweenHandle::Live() const {
    std::shared_ptr<Tween> tween = tween_.lock();
    return (tween && tween->IsActive()) ? tween : nullptr;
}

TweenHandle& TweenHandle::SetOwner(Object* owner) {
    if (auto tween = Live()) {
        tween->SetOwner(owner);
    }
    return *this;
}

TweenHandle& TweenHandle::SetEase(Ease ease) {
    if (auto tween = Live()) {
        tween->SetEase(ease);
    }
    return *this;
}

TweenHandle& TweenHandle::SetDelay(float seconds) {
    if (auto tween = Live()) {
        tween->SetDelay(seconds);
    }
    return *this;
}

TweenHandle& TweenHandle::SetLoops(int loops, LoopType type) {
    if (auto tween = Live()) {
        tween->SetLoops(loops, type);
    }
    return *this;
}

TweenHandle& TweenHandle::OnStart(std::function<void()> fn) {
    if (auto tween = Live()) {
        tween->SetOnStart(std::move(fn));
    }
    return *this;
}

TweenHandle& TweenHandle::OnComplete(std::function<void()> fn) {
    if (auto tween = Live()) {
        tween->SetOnComplete(std::move(fn));
    }
    return *this;
}

TweenHandle& TweenHandle::SetUpdate(bool ignoreTimeScale) {
    if (auto tween = Live()) {
        tween->SetIgnoreTimeScale(ignoreTimeScale);
    }
    return *this;
}

TweenHandle& TweenHandle::SetRelative(bool relative) {
    if (auto tween = Live()) {
        tween->SetRelative(relative);
    }
    return *this;
}

void TweenHandle::Pause() {
    if (auto tween = Live()) {
        tween->SetPaused(true);
    }
}

void TweenHandle::Play() {
    if (auto tween = Live()) {
        tween->SetPaused(false);
    }
}

bool TweenHandle::IsActive() const { return Live() != nullptr; }

// Both checks use one locked pointer, so the tween cannot be freed between them.
bool TweenHandle::IsPlaying() const {
    const auto tween = Live();
    return tween && tween->IsPlaying();
}

void TweenHandle::Kill(bool complete) {
    // The local reference keeps the tween alive while its completion callback runs, even if
    // that callback kills every tween.
    if (auto tween = Live()) {
        tween->Kill(complete);
    }
}

}  // namespace engine
