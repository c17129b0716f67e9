/*
 * Keeps the scene's object tree: each parent owns its children through unique_ptr, World owns the
 * roots, and raw pointers such as parent_ and transform_ only borrow. Whether an object is active
 * is cached in activeInHierarchy_, so SetActive and SetParent first refresh the flag over the
 * whole subtree and then, if it changed for this object, let PropagateActivation run the enable
 * and disable hooks. Hooks may change the tree while it is being walked, which shapes the loops
 * here. Components are registered with World when added and woken separately.
 */
#include "engine/scene/GameObject.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/Transform.h"
#include "engine/scene/TransformKinds.h"
#include "engine/time/Scheduler.h"

namespace engine {

GameObject::GameObject(std::string name, bool rectTransform) : name_(std::move(name)) {
    std::unique_ptr<Transform> transform;
    if (rectTransform) {
        transform = TransformKinds::MakeRect();
    } else {
        transform = Component::Make<Transform>();
    }
    // The pointer is taken before the move empties the unique_ptr. The transform is the first
    // component added, so it sits at index 0.
    transform_ = transform.get();
    AddComponentDeferred(std::move(transform));
    // Set by hand because the transform does not go through WakeComponent here;
    // PropagateActivation skips components that are not awoken.
    transform_->awoken_ = true;
}

GameObject::~GameObject() {
    Kill();
    // Children go first, then components in reverse order (the transform last).
    children_.clear();
    // The standard does not fix the order in which a vector destroys its elements, so popping one
    // at a time is what makes the order certain.
    while (!components_.empty()) {
        components_.pop_back();
    }
}

GameObject* GameObject::Create(const std::string& name, GameObject* parent, bool rect) {
    auto owned = std::make_unique<GameObject>(name, rect);
    GameObject* object = owned.get();
    if (parent != nullptr) {
        object->parent_ = parent;
        // activeSelf_ starts true, so a new child's hierarchy flag is simply its parent's.
        object->activeInHierarchy_ = parent->activeInHierarchy_;
        parent->children_.push_back(std::move(owned));
    } else {
        World::Get().AddRoot(std::move(owned));
    }
    return object;
}

void GameObject::Destroy(GameObject* object) {
    if (object != nullptr) {
        World::Get().QueueDestroy(object);
    }
}

void GameObject::Destroy(Component* component) {
    if (component != nullptr) {
        World::Get().QueueDestroy(component);
    }
}

void GameObject::DontDestroyOnLoad(GameObject* object) {
    if (object != nullptr) {
        World::Get().KeepAlive(object->Root());
    }
}

GameObject* GameObject::Find(const std::string& name) {
    GameObject* result = nullptr;
    std::function<GameObject*(GameObject*)> search = [&](GameObject* o) -> GameObject* {
        // An inactive object hides its whole subtree. Since the search comes down from a root,
        // checking activeSelf_ at each level amounts to checking the hierarchy flag.
        if (!o->activeSelf_) {
            return nullptr;
        }
        if (o->name_ == name) {
            return o;
        }
        for (const auto& child : o->children_) {
            if (GameObject* found = search(child.get())) {
                return found;
            }
        }
        return nullptr;
    };
    World::Get().ForEachRoot([&](GameObject* root) {
        result = search(root);
        // Turns false at the first hit; result is assigned anew for each root visited, so going on
        // would overwrite it.
        return result == nullptr;
    });
    return result;
}

void GameObject::RefreshHierarchyFlag() {
    // Reads the parent's cached flag, so that one must already be right; the recursion therefore
    // sets a parent before its children.
    activeInHierarchy_ = activeSelf_ && (parent_ == nullptr || parent_->activeInHierarchy_);
    for (const auto& child : children_) {
        child->RefreshHierarchyFlag();
    }
}

void GameObject::SetActive(bool active) {
    if (activeSelf_ == active) {
        return;
    }
    const bool was = ActiveInHierarchy();
    activeSelf_ = active;
    // The whole subtree is refreshed before hooks run, so a hook asking any object below sees the
    // new state. Under an inactive parent, was and now are both false and only activeSelf_
    // changes.
    RefreshHierarchyFlag();
    const bool now = ActiveInHierarchy();
    if (was != now) {
        transform_->TellWatchersBelow();
        PropagateActivation(now);
    }
}

void GameObject::SetLayer(int layer) {
    if (layer_ != layer) {
        layer_ = layer;
        transform_->TellWatcher();
    }
}

void GameObject::PropagateActivation(bool nowActive) {
    // Goes by index and rereads the size, because a hook may add a component and reallocate the
    // vector, which would invalidate iterators.
    for (size_t i = 0; i < components_.size(); ++i) {
        Component* c = components_[i].get();
        if (nowActive) {
            World::Get().QueueStart(c);  // may be due to start now
        }
        if (!c->awoken_ || c->destroying_) {
            continue;
        }
        if (nowActive && c->enabled_ && !c->enableCalled_) {
            // enableCalled_ pairs each OnEnable with one OnDisable. It is set before the call, so
            // a nested activation from inside the hook does not enable the component twice.
            c->enableCalled_ = true;
            c->OnEnable();
        } else if (!nowActive) {
            // An inactive object runs no routines.
            Scheduler::StopAll(c);
            if (c->enableCalled_) {
                c->enableCalled_ = false;
                c->OnDisable();
            }
        }
        // For example, OnEnable calls SetActive(false): the nested call has already disabled what
        // was enabled, and going on here would enable later components of an inactive object.
        if (ActiveInHierarchy() != nowActive) {
            return;  // a hook switched the object again; that call handled the rest
        }
    }
    for (size_t i = 0; i < children_.size(); ++i) {
        GameObject* child = children_[i].get();
        // A child switched off itself was inactive before and stays so, and so does everything
        // below it.
        if (child->activeSelf_) {
            child->PropagateActivation(nowActive);
        }
    }
}

bool GameObject::KeptAlive() const {
    const GameObject* root = this;
    while (root->parent_ != nullptr) {
        root = root->parent_;
    }
    // The flag is read from the root only, so moving an object under another root can change the
    // answer.
    return root->keptAlive_;
}

GameObject* GameObject::Root() {
    GameObject* root = this;
    while (root->parent_ != nullptr) {
        root = root->parent_;
    }
    return root;
}

void GameObject::SetParent(GameObject* parent, bool worldPositionStays) {
    if (parent == parent_) {
        // Unity moves the object to the end of its siblings even then.
        SetSiblingIndex(1 << 30);
        return;
    }
    // Starts at the new parent itself, so making an object its own parent is refused too. A null
    // parent skips the loop.
    for (GameObject* p = parent; p != nullptr; p = p->parent_) {
        if (p == this) {
            return;  // would make a cycle
        }
    }
    // World values are read while the old parents are still linked; after the move they would be
    // computed through the new ones.
    const glm::vec3 worldPos = transform_->Position();
    const glm::quat worldRot = transform_->Rotation();
    const glm::vec3 worldScale = transform_->LossyScale();
    const bool was = ActiveInHierarchy();

    std::unique_ptr<GameObject> self;
    if (parent_ != nullptr) {
        auto& siblings = parent_->children_;
        auto it = std::find_if(siblings.begin(), siblings.end(), [this](const auto& c) { return c.get() == this; });
        // self holds the object between the two lists; erasing the entry while it still owned the
        // object would destroy it.
        self = std::move(*it);
        siblings.erase(it);
    } else {
        self = World::Get().TakeRoot(this);
    }
    parent_ = parent;
    if (parent != nullptr) {
        parent->children_.push_back(std::move(self));
    } else {
        World::Get().AddRoot(std::move(self));
    }
    // Another chain of parents: every world value below is stale, even ones stale already
    // under the old parent.
    transform_->InvalidateWorld(true);
    RefreshHierarchyFlag();
    if (worldPositionStays) {
        transform_->SetPosition(worldPos);
        transform_->SetRotation(worldRot);
        // Divide by the parent's scale, sign included (a mirrored parent); a zero axis keeps
        // the world value rather than dividing by zero.
        const glm::vec3 parentScale = parent ? parent->transform_->LossyScale() : glm::vec3(1.0f);
        glm::vec3 local = worldScale;
        for (int i = 0; i < 3; ++i) {
            if (std::fabs(parentScale[i]) > 1e-6f) {
                // World scale 2 under a parent of scale 4 gives local 0.5; under a parent of scale
                // 0 it stays 2.
                local[i] = worldScale[i] / parentScale[i];
            }
        }
        transform_->SetLocalScale(local);
    }
    const bool now = ActiveInHierarchy();
    if (was != now) {
        // Hooks come last, when the links, flags and transform are settled.
        PropagateActivation(now);
    }
}

int GameObject::GetSiblingIndex() const {
    // Roots are counted within their own list, kept or scene, so two roots can have the same
    // index.
    const auto& siblings = parent_ ? parent_->children_
                                   : (keptAlive_ ? World::Get().KeptRoots() : World::Get().SceneRoots());
    for (size_t i = 0; i < siblings.size(); ++i) {
        if (siblings[i].get() == this) {
            return static_cast<int>(i);
        }
    }
    return 0;
}

void GameObject::SetSiblingIndex(int index) {
    if (parent_ == nullptr) {
        return;  // root order is creation order
    }
    auto& siblings = parent_->children_;
    auto it = std::find_if(siblings.begin(), siblings.end(), [this](const auto& c) { return c.get() == this; });
    std::unique_ptr<GameObject> self = std::move(*it);
    siblings.erase(it);
    // Clamped after the removal: moving A in A, B, C leaves two siblings, so an index of 2 or more
    // gives B, C, A.
    const int clamped = std::clamp(index, 0, static_cast<int>(siblings.size()));
    siblings.insert(siblings.begin() + clamped, std::move(self));
}

GameObject* GameObject::FindChildPath(const std::string& path) const {
    const GameObject* current = this;
    size_t start = 0;
    while (start < path.size()) {
        size_t end = path.find('/', start);
        if (end == std::string::npos) {
            end = path.size();
        }
        const std::string part = path.substr(start, end - start);
        start = end + 1;
        // Empty and "." parts are skipped, so "A//./B" equals "A/B". A ".." gets no special
        // treatment and is looked up as a name.
        if (part.empty() || part == ".") {
            continue;
        }
        const GameObject* next = nullptr;
        for (const auto& child : current->children_) {
            if (child->name_ == part) {
                // Only the first child of that name is followed; a later namesake is not tried if
                // the rest of the path fails.
                next = child.get();
                break;
            }
        }
        if (next == nullptr) {
            return nullptr;
        }
        current = next;
    }
    return const_cast<GameObject*>(current);
}

GameObject* GameObject::FindDescendant(const std::string& name) const {
    for (const auto& child : children_) {
        if (child->name_ == name) {
            return child.get();
        }
        // A child's subtree is searched before its next sibling, so a deep match under the first
        // child wins over a direct second child.
        if (GameObject* found = child->FindDescendant(name)) {
            return found;
        }
    }
    return nullptr;
}

Component* GameObject::AddComponentDeferred(std::unique_ptr<Component> component) {
    Component* raw = component.get();
    // The owner is set before World learns of the component.
    raw->gameObject_ = this;
    components_.push_back(std::move(component));
    World::Get().Register(raw);
    return raw;
}

void GameObject::WakeComponent(Component* component) { World::Get().Wake(component); }

void GameObject::SendMessage(const std::string& message) {
    for (size_t i = 0; i < components_.size(); ++i) {
        Component* c = components_[i].get();
        // No active check here, so an inactive object's components get the message too;
        // BroadcastMessage does check, at each level, and so skips inactive branches.
        if (!c->destroying_) {
            c->OnMessage(message);
        }
    }
}

void GameObject::BroadcastMessage(const std::string& message) {
    if (!ActiveInHierarchy()) {
        return;
    }
    SendMessage(message);
    for (size_t i = 0; i < children_.size(); ++i) {
        children_[i]->BroadcastMessage(message);
    }
}

}  // namespace engine
