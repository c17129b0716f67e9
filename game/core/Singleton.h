#pragma once
// The base of the game's managers: a scene component that exists once. The first instance
// created registers itself as Instance; a later one destroys its own object, so the one
// already registered stays the only one. With DontDestroy set (in the scene data) the
// registered instance survives scene loads. A destroyed instance counts as none, so a
// manager that belongs to a scene is replaced by that scene's new copy on every reload.
#include "engine/scene/Component.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/GameObject.h"
#include "engine/core/Handle.h"

template <typename T>
class Singleton : public engine::Component {
public:
    // The registered instance, or null (never creates one).
    static T* Instance() { return m_instance.Get(); }

    // Set per object in the scene data: keep the registered instance across scene loads.
    bool DontDestroy = false;

    // Registers or discards this instance. A derived class calls this first.
    void Awake() override {
        if (!m_instance) {
            m_instance = static_cast<T*>(this);
        } else if (m_instance.Get() != this) {
            duplicate_ = true;
            engine::GameObject::Destroy(GetGameObject());
        }
        if (DontDestroy) {
            engine::GameObject::DontDestroyOnLoad(GetGameObject());
        }
    }

    // True for a second instance that is removing itself.
    bool IsDuplicate() const { return duplicate_; }

    // Adds the base fields to a derived type's template fields.
    template <typename Builder>
    static void SingletonFields(Builder& type) {
        type.Field("DontDestroy", &Singleton<T>::DontDestroy);
    }

private:
    static inline engine::Handle<T> m_instance;
    bool duplicate_ = false;
};
