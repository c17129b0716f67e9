/*
 * Ties a component to its object, the world and the scheduler. SetEnabled keeps OnEnable and
 * OnDisable paired through enableCalled_, while routines and delayed calls are passed to Scheduler
 * with this component as their owner.
 */
#include "engine/scene/Component.h"

#include "engine/scene/Transform.h"
#include "engine/time/Scheduler.h"

namespace engine {

Component::~Component() {
    World::Get().Unregister(this);
    Kill();
}

Transform* Component::GetTransform() const { return gameObject_ ? gameObject_->GetTransform() : nullptr; }

// Needs an attached object: unlike GetTransform, it has no answer for a null gameObject_.
const std::string& Component::Name() const { return gameObject_->Name(); }

void Component::SetEnabled(bool enabled) {
    if (enabled_ == enabled) {
        return;
    }
    // Changed before anything is told, so the watcher and the hooks already see the new state.
    enabled_ = enabled;
    if (gameObject_ != nullptr && gameObject_->GetTransform() != nullptr) {
        gameObject_->GetTransform()->TellWatcher();  // a collider may take part or stop
    }
    // Queued even when the checks below return early, as on an inactive object.
    if (enabled) {
        World::Get().QueueStart(this);
    }
    if (!awoken_ || destroying_ || gameObject_ == nullptr || !gameObject_->ActiveInHierarchy()) {
        return;
    }
    // The flag flips before the hook runs. If OnEnable calls SetEnabled(false), the nested call
    // finds it true and runs OnDisable.
    if (enabled && !enableCalled_) {
        enableCalled_ = true;
        OnEnable();
    } else if (!enabled && enableCalled_) {
        enableCalled_ = false;
        OnDisable();
    }
}

bool Component::IsActiveAndEnabled() const {
    return enabled_ && gameObject_ != nullptr && gameObject_->ActiveInHierarchy();
}

int Component::StartCoroutine(Routine routine) {
    // An inactive object runs no routines: the routine is dropped without running.
    if (gameObject_ == nullptr || !gameObject_->ActiveInHierarchy()) {
        return 0;
    }
    return Scheduler::Start(this, std::move(routine));
}

void Component::StopCoroutine(int id) { Scheduler::Stop(id); }

void Component::StopAllCoroutines() { Scheduler::StopAll(this); }

void Component::Invoke(const std::string& name, float delay, std::function<void()> fn) {
    // The rate of -1 sits where InvokeRepeating passes its interval, and marks a call that does
    // not repeat.
    Scheduler::Invoke(this, name, delay, -1.0f, std::move(fn));
}

void Component::InvokeRepeating(const std::string& name, float delay, float rate, std::function<void()> fn) {
    Scheduler::Invoke(this, name, delay, rate, std::move(fn));
}

void Component::CancelInvoke(const std::string& name) { Scheduler::CancelInvoke(this, name); }

void Component::CancelInvoke() { Scheduler::CancelAllInvokes(this); }

bool Component::IsInvoking(const std::string& name) const { return Scheduler::IsInvoking(this, name); }

}  // namespace engine
