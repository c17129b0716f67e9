#include "engine/scene/World.h"

#include <algorithm>

#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/time/Scheduler.h"
#include "engine/time/Time.h"

namespace engine {

World& World::Get() {
    static World world;
    return world;
}

GameObject* World::AddRoot(std::unique_ptr<GameObject> object, bool keptAlive) {
    GameObject* raw = object.get();
    raw->parent_ = nullptr;
    raw->keptAlive_ = keptAlive;
    (keptAlive ? keptRoots_ : sceneRoots_).push_back(std::move(object));
    return raw;
}

std::unique_ptr<GameObject> World::TakeRoot(GameObject* object) {
    for (auto* list : {&sceneRoots_, &keptRoots_}) {
        auto it = std::find_if(list->begin(), list->end(), [object](const auto& r) { return r.get() == object; });
        if (it != list->end()) {
            std::unique_ptr<GameObject> owned = std::move(*it);
            list->erase(it);
            owned->keptAlive_ = false;
            return owned;
        }
    }
    return nullptr;
}

void World::KeepAlive(GameObject* root) {
    if (root == nullptr || root->keptAlive_) {
        return;
    }
    std::unique_ptr<GameObject> owned = TakeRoot(root);
    if (owned) {
        AddRoot(std::move(owned), true);
    }
}

void World::ForEachRoot(const std::function<bool(GameObject*)>& fn) const {
    for (const auto* list : {&sceneRoots_, &keptRoots_}) {
        for (size_t i = 0; i < list->size(); ++i) {
            if (!fn((*list)[i].get())) {
                return;
            }
        }
    }
}

void World::Register(Component* component) {
    component->registryIndex_ = static_cast<int>(registry_.size());
    registry_.push_back(component);
}

void World::Unregister(Component* component) {
    const int index = component->registryIndex_;
    if (index >= 0 && index < static_cast<int>(registry_.size()) && registry_[static_cast<size_t>(index)] == component) {
        registry_[static_cast<size_t>(index)] = nullptr;
        ++registryHoles_;
    }
    component->registryIndex_ = -1;
}

void World::CompactRegistry() {
    if (registryHoles_ * 2 < static_cast<int>(registry_.size()) || registryHoles_ < 64) {
        return;
    }
    size_t out = 0;
    for (Component* c : registry_) {
        if (c != nullptr) {
            c->registryIndex_ = static_cast<int>(out);
            registry_[out++] = c;
        }
    }
    registry_.resize(out);
    registryHoles_ = 0;
}

void World::Wake(Component* c) {
    if (c->awoken_) {
        return;
    }
    c->awoken_ = true;
    c->Awake();
    if (!c->destroying_ && c->enabled_ && !c->enableCalled_ && c->gameObject_->ActiveInHierarchy()) {
        c->enableCalled_ = true;
        c->OnEnable();
    }
}

void World::WakeTree(GameObject* root) {
    // Every Awake of the tree runs before any OnEnable, so references between the tree's
    // components are set up by the time they are enabled.
    std::vector<Handle<Component>> woken;
    std::function<void(GameObject*)> awake = [&](GameObject* o) {
        for (size_t i = 0; i < o->components_.size(); ++i) {
            Component* c = o->components_[i].get();
            if (!c->awoken_) {
                c->awoken_ = true;
                woken.emplace_back(c);
                c->Awake();
            }
        }
        for (size_t i = 0; i < o->children_.size(); ++i) {
            awake(o->children_[i].get());
        }
    };
    awake(root);
    for (auto& h : woken) {
        Component* c = h.Get();
        if (c != nullptr && !c->destroying_ && c->enabled_ && !c->enableCalled_ && c->gameObject_->ActiveInHierarchy()) {
            c->enableCalled_ = true;
            c->OnEnable();
        }
    }
}

namespace {
// Enabled, on an object active in the hierarchy, and neither it nor a parent being destroyed
// (a destroyed object's whole tree stops at once, though it lives until the frame's end).
bool Runnable(const Component* c) {
    if (c == nullptr || !c->Enabled()) {
        return false;
    }
    // Destroy marks the whole subtree, and the hierarchy flag is cached: no walk up the parents.
    const GameObject* o = c->GetGameObject();
    return o->ActiveInHierarchy() && !o->IsDestroying();
}
}  // namespace

void World::RunStarts() {
    // Components created by a Start are started in the same pass.
    for (size_t i = 0; i < registry_.size(); ++i) {
        Component* c = registry_[i];
        if (c != nullptr && c->awoken_ && !c->started_ && !c->destroying_ && Runnable(c)) {
            c->started_ = true;
            c->Start();
        }
    }
}

void World::RunFixedUpdate() {
    const size_t count = registry_.size();
    for (size_t i = 0; i < count && i < registry_.size(); ++i) {
        Component* c = registry_[i];
        if (c != nullptr && c->started_ && !c->destroying_ && Runnable(c)) {
            c->FixedUpdate();
        }
    }
}

void World::RunUpdate() {
    const size_t count = registry_.size();
    for (size_t i = 0; i < count && i < registry_.size(); ++i) {
        Component* c = registry_[i];
        if (c != nullptr && c->started_ && !c->destroying_ && Runnable(c)) {
            c->Update();
        }
    }
}

void World::RunLateUpdate() {
    const size_t count = registry_.size();
    for (size_t i = 0; i < count && i < registry_.size(); ++i) {
        Component* c = registry_[i];
        if (c != nullptr && c->started_ && !c->destroying_ && Runnable(c)) {
            c->LateUpdate();
        }
    }
}

void World::QueueDestroy(GameObject* object) {
    if (object->destroying_) {
        return;
    }
    // The whole subtree counts as being destroyed from now on: its components run no hooks.
    std::function<void(GameObject*)> mark = [&mark](GameObject* o) {
        o->destroying_ = true;
        o->transform_->TellWatcher();
        for (const auto& child : o->children_) {
            mark(child.get());
        }
    };
    mark(object);
    pendingObjects_.emplace_back(object);
}

void World::QueueDestroy(Component* component) {
    if (component->destroying_ || component == component->gameObject_->GetTransform()) {
        return;  // a transform goes only with its object
    }
    component->destroying_ = true;
    pendingComponents_.emplace_back(component);
}

void World::DestroyTreeHooks(GameObject* object) {
    if (!object->destroying_) {
        object->destroying_ = true;
        object->transform_->TellWatcher();
    }
    for (size_t i = 0; i < object->children_.size(); ++i) {
        DestroyTreeHooks(object->children_[i].get());
    }
    for (size_t i = 0; i < object->components_.size(); ++i) {
        Component* c = object->components_[i].get();
        c->destroying_ = true;
        Scheduler::StopAll(c);
        Scheduler::CancelAllInvokes(c);
        if (c->enableCalled_) {
            c->enableCalled_ = false;
            c->OnDisable();
        }
        if (c->awoken_) {
            c->OnDestroy();
        }
    }
}

void World::DestroyNow(GameObject* object) {
    if (object == nullptr) {
        return;
    }
    Handle<GameObject> handle(object);
    DestroyTreeHooks(object);
    if (!handle) {
        return;  // a hook already took it
    }
    if (object->parent_ != nullptr) {
        auto& siblings = object->parent_->children_;
        auto it = std::find_if(siblings.begin(), siblings.end(), [object](const auto& c) { return c.get() == object; });
        if (it != siblings.end()) {
            std::unique_ptr<GameObject> owned = std::move(*it);
            siblings.erase(it);
        }
    } else {
        std::unique_ptr<GameObject> owned = TakeRoot(object);
    }
}

void World::DestroyNow(Component* component) {
    if (component == nullptr) {
        return;
    }
    GameObject* owner = component->gameObject_;
    component->destroying_ = true;
    Scheduler::StopAll(component);
    Scheduler::CancelAllInvokes(component);
    if (component->enableCalled_) {
        component->enableCalled_ = false;
        component->OnDisable();
    }
    if (component->awoken_) {
        component->OnDestroy();
    }
    auto& list = owner->components_;
    auto it = std::find_if(list.begin(), list.end(), [component](const auto& c) { return c.get() == component; });
    if (it != list.end()) {
        std::unique_ptr<Component> owned = std::move(*it);
        list.erase(it);
    }
}

void World::FlushDestroyed() {
    while (!pendingObjects_.empty() || !pendingComponents_.empty()) {
        auto components = std::move(pendingComponents_);
        pendingComponents_.clear();
        for (auto& h : components) {
            if (Component* c = h.Get()) {
                DestroyNow(c);
            }
        }
        auto objects = std::move(pendingObjects_);
        pendingObjects_.clear();
        for (auto& h : objects) {
            if (GameObject* o = h.Get()) {
                DestroyNow(o);
            }
        }
    }
    CompactRegistry();
}

void World::UnloadScene() {
    while (!sceneRoots_.empty()) {
        DestroyNow(sceneRoots_.back().get());
    }
    FlushDestroyed();
}

void World::Clear() {
    UnloadScene();
    while (!keptRoots_.empty()) {
        DestroyNow(keptRoots_.back().get());
    }
    FlushDestroyed();
    pendingObjects_.clear();
    pendingComponents_.clear();
}

}  // namespace engine
