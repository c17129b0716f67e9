#pragma once
// A piece of behaviour or data attached to a GameObject. The engine calls its hooks in this
// order: Awake (when added or instantiated, even on an inactive object), OnEnable, Start
// (once, before its first frame), Update every frame and FixedUpdate every fixed step while
// active and enabled, OnDisable, and OnDestroy. A component can also run routines and delayed
// calls by name; both stop when the component goes.
#include <functional>
#include <string>
#include <vector>

#include "engine/scene/Object.h"
#include "engine/time/Routine.h"

namespace engine {

class GameObject;
class Transform;
class Collider;

class Component : public Object {
public:
    Component() = default;
    ~Component() override;

    // The registered type name (used by templates and by find-by-type in tools).
    virtual const char* TypeName() const = 0;

    GameObject* GetGameObject() const { return gameObject_; }
    Transform* GetTransform() const;
    // The object's name.
    const std::string& Name() const;

    // A disabled component keeps its state but gets no per-frame or fixed-step hooks.
    bool Enabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    // Enabled and on an object that is active in the hierarchy.
    bool IsActiveAndEnabled() const;

    // Components of the same object or its tree (see GameObject).
    template <typename T>
    T* GetComponent() const;
    template <typename T>
    T* GetComponentInChildren(bool includeInactive = false) const;

    // Hooks. Empty by default.
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void FixedUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    // A trigger collider on this object began (or kept) touching another collider.
    virtual void OnTriggerEnter(Collider* /*other*/) {}
    virtual void OnTriggerStay(Collider* /*other*/) {}
    virtual void OnTriggerExit(Collider* /*other*/) {}
    // A renderer of this object came into a camera's view for the first time.
    virtual void OnBecameVisible() {}
    // A named message sent to this object or down its hierarchy.
    virtual void OnMessage(const std::string& /*message*/) {}

    // Runs a routine now until its first wait; the engine resumes it later. Returns its id.
    int StartCoroutine(Routine routine);
    // Stops one routine of this component (by id), or all of them.
    void StopCoroutine(int id);
    void StopAllCoroutines();
    // Calls fn after delay seconds of game time; several calls may share a name.
    void Invoke(const std::string& name, float delay, std::function<void()> fn);
    // Calls fn after delay seconds and then every rate seconds, until cancelled.
    void InvokeRepeating(const std::string& name, float delay, float rate, std::function<void()> fn);
    // Cancels the pending delayed calls of this component with this name (or all of them).
    void CancelInvoke(const std::string& name);
    void CancelInvoke();
    bool IsInvoking(const std::string& name) const;

private:
    friend class GameObject;
    friend class World;

    GameObject* gameObject_ = nullptr;
    bool enabled_ = true;
    bool awoken_ = false;
    bool started_ = false;
    bool enableCalled_ = false;  // OnEnable ran and OnDisable has not yet
    bool destroying_ = false;
    int registryIndex_ = -1;
};

}  // namespace engine

#include "engine/scene/GameObject.h"

namespace engine {

template <typename T>
T* Component::GetComponent() const {
    return gameObject_->GetComponent<T>();
}

template <typename T>
T* Component::GetComponentInChildren(bool includeInactive) const {
    return gameObject_->GetComponentInChildren<T>(includeInactive);
}

}  // namespace engine
