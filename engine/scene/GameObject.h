#pragma once
// A thing in a scene: a name, an active flag, a layer, a transform, an ordered list of
// children (the last child draws on top and is hit first in the UI) and a list of components.
// Objects are owned by their parent, or by the world when they are roots. Destroying is
// deferred to the end of the frame and takes the children and components with it.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Object.h"

namespace engine {

class Component;
class Transform;

class GameObject : public Object {
public:
    // Use Create; public only for make_unique.
    GameObject(std::string name, bool rectTransform);
    ~GameObject() override;

    // Creates an object at the root of the active scene, or as the last child of parent. A
    // rect object gets a RectTransform (UI) instead of a plain Transform.
    static GameObject* Create(const std::string& name, GameObject* parent = nullptr, bool rect = false);
    // Marks an object (or one component) for destruction at the end of this frame.
    static void Destroy(GameObject* object);
    static void Destroy(Component* component);
    // Keeps a root object (or the root above it) alive across scene loads.
    static void DontDestroyOnLoad(GameObject* object);
    // The first active object with this name, depth-first over the active scene and then the
    // objects kept alive across loads; null when none.
    static GameObject* Find(const std::string& name);
    // The first component of type T on any object of the scene (active objects only, unless
    // includeInactive), in the same order as Find.
    template <typename T>
    static T* FindObjectOfType(bool includeInactive = false);

    const std::string& Name() const { return name_; }
    void SetName(const std::string& name) { name_ = name; }
    bool ActiveSelf() const { return activeSelf_; }
    // Active itself and every parent active (kept up to date, so this is cheap).
    bool ActiveInHierarchy() const { return activeInHierarchy_; }
    void SetActive(bool active);
    int Layer() const { return layer_; }
    void SetLayer(int layer);
    const std::string& Tag() const { return tag_; }
    void SetTag(const std::string& tag) { tag_ = tag; }
    // True between Destroy and the end of the frame.
    bool IsDestroying() const { return destroying_; }
    // True for objects kept alive across scene loads (and their descendants).
    bool KeptAlive() const;

    Transform* GetTransform() const { return transform_; }
    GameObject* Parent() const { return parent_; }
    GameObject* Root();
    const std::vector<std::unique_ptr<GameObject>>& Children() const { return children_; }
    // Moves this object under parent (or to the root of the active scene) as its last child.
    void SetParent(GameObject* parent, bool worldPositionStays = true);
    int GetSiblingIndex() const;
    // Moves this object to a place among its siblings (clamped to the list).
    void SetSiblingIndex(int index);
    // The descendant at a path of child names ("A/B"); "" is this object.
    GameObject* FindChildPath(const std::string& path) const;
    // The first descendant (depth-first, self excluded) with this name, active or not.
    GameObject* FindDescendant(const std::string& name) const;

    // Adds a component; it is created (Awake) at once and enabled when the object is active.
    template <typename T, typename... Args>
    T* AddComponent(Args&&... args);
    // Adds a component without running its hooks yet (the template loader wakes the whole
    // tree once its fields are set).
    Component* AddComponentDeferred(std::unique_ptr<Component> component);
    const std::vector<std::unique_ptr<Component>>& Components() const { return components_; }
    template <typename T>
    T* GetComponent() const;
    // Self first, then descendants depth-first.
    template <typename T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    template <typename T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
    template <typename T>
    T* GetComponentInParent() const;

    // Calls OnMessage on this object's components (no receiver required).
    void SendMessage(const std::string& message);
    // Calls OnMessage on this object's and every active descendant's components.
    void BroadcastMessage(const std::string& message);

private:
    friend class World;
    friend class Component;

    void PropagateActivation(bool nowActive);
    // Recomputes the cached hierarchy flag of this object and its subtree from the parent.
    void RefreshHierarchyFlag();
    void WakeComponent(Component* component);
    static void AttachComponent(GameObject* owner, Component* component);

    std::string name_;
    std::string tag_;
    bool activeSelf_ = true;
    bool activeInHierarchy_ = true;
    bool destroying_ = false;
    bool keptAlive_ = false;
    int layer_ = 0;
    GameObject* parent_ = nullptr;
    Transform* transform_ = nullptr;
    std::vector<std::unique_ptr<GameObject>> children_;
    std::vector<std::unique_ptr<Component>> components_;
};

}  // namespace engine

#include "engine/scene/Component.h"
#include "engine/scene/World.h"

namespace engine {

template <typename T, typename... Args>
T* GameObject::AddComponent(Args&&... args) {
    auto owned = Component::Make<T>(std::forward<Args>(args)...);
    T* component = owned.get();
    AddComponentDeferred(std::move(owned));
    WakeComponent(component);
    return component;
}

template <typename T>
T* GameObject::GetComponent() const {
    for (const auto& c : components_) {
        if (auto* typed = dynamic_cast<T*>(c.get()); typed != nullptr && !c->destroying_) {
            return typed;
        }
    }
    return nullptr;
}

template <typename T>
T* GameObject::GetComponentInChildren(bool includeInactive) const {
    if (!includeInactive && !ActiveInHierarchy()) {
        return nullptr;
    }
    if (T* own = GetComponent<T>()) {
        return own;
    }
    for (const auto& child : children_) {
        if (T* found = child->GetComponentInChildren<T>(includeInactive)) {
            return found;
        }
    }
    return nullptr;
}

template <typename T>
std::vector<T*> GameObject::GetComponentsInChildren(bool includeInactive) const {
    std::vector<T*> out;
    if (!includeInactive && !ActiveInHierarchy()) {
        return out;
    }
    for (const auto& c : components_) {
        if (auto* typed = dynamic_cast<T*>(c.get()); typed != nullptr && !c->destroying_) {
            out.push_back(typed);
        }
    }
    for (const auto& child : children_) {
        auto more = child->GetComponentsInChildren<T>(includeInactive);
        out.insert(out.end(), more.begin(), more.end());
    }
    return out;
}

template <typename T>
T* GameObject::GetComponentInParent() const {
    for (const GameObject* o = this; o != nullptr; o = o->parent_) {
        if (T* found = o->GetComponent<T>()) {
            return found;
        }
    }
    return nullptr;
}

template <typename T>
T* GameObject::FindObjectOfType(bool includeInactive) {
    T* result = nullptr;
    World::Get().ForEachRoot([&](GameObject* root) {
        if (result == nullptr) {
            result = root->GetComponentInChildren<T>(includeInactive);
        }
        return result == nullptr;
    });
    return result;
}

}  // namespace engine
