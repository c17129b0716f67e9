#pragma once
// A piece of behaviour or data attached to a GameObject. The engine calls its hooks in this
// order: Awake (when added or instantiated, even on an inactive object), OnEnable, Start
// (once, before its first frame), Update every frame and FixedUpdate every fixed step while
// active and enabled, OnDisable, and OnDestroy. A component can also run routines and delayed
// calls by name; both stop when the component goes.
//
// The frame passes visit only the components whose type overrides the hook of the pass
// (Update, LateUpdate, FixedUpdate), in the order the components were added. The engine learns
// a type's overrides when it makes the component (AddComponent, templates); a component handed
// over already made counts as overriding all three.
#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/core/Object.h"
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

    // The per-frame hooks, as bits of a set.
    enum FrameHook : unsigned { kUpdateHook = 1u, kLateUpdateHook = 2u, kFixedUpdateHook = 4u, kAllFrameHooks = 7u };
    // The frame hooks that type T overrides (or may override: one it hides from view counts).
    template <typename T>
    static constexpr unsigned FrameHooksOf();
    // Makes a component of type T that the frame passes visit only for the hooks T overrides.
    template <typename T, typename... Args>
    static std::unique_ptr<T> Make(Args&&... args);
    // The frame hooks the passes visit this component for.
    unsigned FrameHooks() const { return frameHooks_; }

private:
    friend class GameObject;
    friend class World;

    GameObject* gameObject_ = nullptr;
    bool enabled_ = true;
    bool awoken_ = false;
    bool started_ = false;
    bool enableCalled_ = false;  // OnEnable ran and OnDisable has not yet
    bool destroying_ = false;
    bool startQueued_ = false;  // waiting in the world's list of components to start
    unsigned frameHooks_ = kAllFrameHooks;
    // Place in the order of addition, and in each pass's list (-1: not in it).
    unsigned long sequence_ = 0;
    int passSlots_[3] = {-1, -1, -1};
};

template <typename T>
constexpr unsigned Component::FrameHooksOf() {
    // &T::Update names the hook where the nearest class declares it; an inherited one is
    // still Component's. A hook hidden by access counts as overridden.
    unsigned hooks = 0;
    if constexpr (!requires { requires std::is_same_v<decltype(&T::Update), void (Component::*)()>; }) {
        hooks |= kUpdateHook;
    }
    if constexpr (!requires { requires std::is_same_v<decltype(&T::LateUpdate), void (Component::*)()>; }) {
        hooks |= kLateUpdateHook;
    }
    if constexpr (!requires { requires std::is_same_v<decltype(&T::FixedUpdate), void (Component::*)()>; }) {
        hooks |= kFixedUpdateHook;
    }
    return hooks;
}

template <typename T, typename... Args>
std::unique_ptr<T> Component::Make(Args&&... args) {
    static_assert(std::is_base_of_v<Component, T>, "a component type derives from Component");
    auto component = std::make_unique<T>(std::forward<Args>(args)...);
    static_cast<Component&>(*component).frameHooks_ = FrameHooksOf<T>();
    return component;
}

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
