/*
 * Owns the object trees through two root lists, one emptied on a scene change and one kept, and
 * drives the component hooks. A registered component gets a sequence number and a slot in each
 * pass it has a hook for; its Start is queued, and the passes skip it until Start has been called.
 * Queued destruction marks first, and FlushDestroyed later runs the closing hooks and frees. Hooks
 * may add or destroy things at nearly any point, so loops go by index and handles are held across
 * calls.
 */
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

// Hands ownership of a root to the caller, or gives null when the object is in neither list, as
// for one that has a parent. Dropping the result destroys the object.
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
    // An object with a parent is not found among the roots, so the call leaves it where it is.
    std::unique_ptr<GameObject> owned = TakeRoot(root);
    if (owned) {
        AddRoot(std::move(owned), true);
    }
}

void World::ForEachRoot(const std::function<bool(GameObject*)>& fn) const {
    for (const auto* list : {&sceneRoots_, &keptRoots_}) {
        // The size is read again on each step, so roots appended to this list by the callback are
        // visited as well.
        for (size_t i = 0; i < list->size(); ++i) {
            if (!fn((*list)[i].get())) {
                return;
            }
        }
    }
}

namespace {
// The hook of each pass list, by index.
constexpr unsigned kPassHook[3] = {Component::kUpdateHook, Component::kLateUpdateHook, Component::kFixedUpdateHook};
// These indices must match the order of kPassHook, since Register fills the lists by it and
// RunPass picks one by index.
constexpr int kUpdatePass = 0;
constexpr int kLateUpdatePass = 1;
constexpr int kFixedUpdatePass = 2;
}  // namespace

void World::Register(Component* component) {
    // Must come before QueueStart, which takes a sequence of 0 to mean not registered and ignores
    // the component.
    component->sequence_ = nextSequence_++;
    for (int pass = 0; pass < 3; ++pass) {
        if ((component->frameHooks_ & kPassHook[pass]) != 0) {
            auto& list = passes_[pass].components;
            // Remembering the slot lets Unregister find the entry without searching the list.
            component->passSlots_[pass] = static_cast<int>(list.size());
            list.push_back(component);
        }
    }
    QueueStart(component);
}

void World::Unregister(Component* component) {
    for (int pass = 0; pass < 3; ++pass) {
        auto& list = passes_[pass].components;
        const int slot = component->passSlots_[pass];
        if (slot >= 0 && slot < static_cast<int>(list.size()) && list[static_cast<size_t>(slot)] == component) {
            // The entry is emptied, not erased, so a pass that is running keeps its place;
            // CompactPasses removes the holes later.
            list[static_cast<size_t>(slot)] = nullptr;
            ++passes_[pass].holes;
        }
        component->passSlots_[pass] = -1;
    }
    // A queued start holds a handle, which reads as none once the component is gone.
    component->startQueued_ = false;
}

void World::QueueStart(Component* component) {
    // A component woken before it is registered is turned away here and queued by Register
    // instead. startQueued_ keeps a component from being listed twice.
    if (component->sequence_ == 0 || component->started_ || component->startQueued_ || component->destroying_) {
        return;
    }
    component->startQueued_ = true;
    startRequests_.push_back({component->sequence_, Handle<Component>(component)});
}

int World::PassSize(unsigned frameHook) const {
    for (int pass = 0; pass < 3; ++pass) {
        if (kPassHook[pass] == frameHook) {
            const auto& list = passes_[pass].components;
            return static_cast<int>(list.size()) - passes_[pass].holes;
        }
    }
    return 0;
}

void World::CompactPasses() {
    for (int pass = 0; pass < 3; ++pass) {
        Pass& p = passes_[pass];
        // Compacts only with at least 64 holes that make up half the list or more: 100 entries
        // with 64 holes shrink to 36, while 200 entries with 64 holes are left alone. The order of
        // the remaining components is kept.
        if (p.holes * 2 < static_cast<int>(p.components.size()) || p.holes < 64) {
            continue;
        }
        size_t out = 0;
        for (Component* c : p.components) {
            if (c != nullptr) {
                c->passSlots_[pass] = static_cast<int>(out);
                p.components[out++] = c;
            }
        }
        p.components.resize(out);
        p.holes = 0;
    }
}

void World::Wake(Component* c) {
    if (c->awoken_) {
        return;
    }
    // Set before Awake runs, so a nested wake of the same component returns at once.
    c->awoken_ = true;
    QueueStart(c);
    c->Awake();
    // Checked after Awake, which may have disabled the component, queued its destruction or
    // already led to its OnEnable.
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
        // Awake may add components or children and so reallocate these vectors. Indexing stays
        // valid, and the additions are woken in the same walk.
        for (size_t i = 0; i < o->components_.size(); ++i) {
            Component* c = o->components_[i].get();
            if (!c->awoken_) {
                c->awoken_ = true;
                QueueStart(c);
                woken.emplace_back(c);
                c->Awake();
            }
        }
        for (size_t i = 0; i < o->children_.size(); ++i) {
            awake(o->children_[i].get());
        }
    };
    awake(root);
    // Handles are used because an Awake or OnEnable may have destroyed a component that was woken
    // earlier.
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

// Moves live requests with a sequence above after into starts_ and leaves the others waiting.
// While 5 runs in the list 3, 5, 9, new requests 7 and 4 arrive: 7 is placed before 9, and 4 waits
// for the next pass.
void World::MergeStartRequests(size_t from, unsigned long after) {
    const size_t end = starts_.size();
    size_t kept = 0;
    for (PendingStart& request : startRequests_) {
        if (request.component.Get() == nullptr) {
            continue;  // gone meanwhile
        }
        if (request.sequence > after) {
            starts_.push_back(std::move(request));
        } else {
            startRequests_[kept++] = std::move(request);
        }
    }
    startRequests_.resize(kept);
    const auto bySequence = [](const PendingStart& a, const PendingStart& b) { return a.sequence < b.sequence; };
    // Only the newly added tail is sorted, then merged with the part from index from on, which is
    // in order already. Entries before from have had their turn and do not move.
    std::sort(starts_.begin() + static_cast<std::ptrdiff_t>(end), starts_.end(), bySequence);
    std::inplace_merge(starts_.begin() + static_cast<std::ptrdiff_t>(from), starts_.begin() + static_cast<std::ptrdiff_t>(end),
                       starts_.end(), bySequence);
}

void World::RunStarts() {
    // In order of addition. A component asked to start by a Start (made, woken, enabled or
    // activated there) starts in this pass when it comes later in that order, else in the next.
    MergeStartRequests(0, 0);
    // The size is read on each step because the merge at the end of the loop body can lengthen the
    // list.
    for (size_t i = 0; i < starts_.size(); ++i) {
        Component* c = starts_[i].component.Get();
        const unsigned long sequence = starts_[i].sequence;
        if (c == nullptr) {
            continue;
        }
        // Cleared even when the component cannot start now; otherwise QueueStart would refuse its
        // next request.
        c->startQueued_ = false;
        // One that cannot start now leaves the list; a wake, enable or activation asks again.
        if (c->awoken_ && !c->started_ && !c->destroying_ && Runnable(c)) {
            // Set before the call, so enabling or waking the component inside its own Start does
            // not queue it again.
            c->started_ = true;
            c->Start();
        }
        if (!startRequests_.empty()) {
            MergeStartRequests(i + 1, sequence);
        }
    }
    starts_.clear();
}

template <typename Hook>
void World::RunPass(int pass, Hook hook) {
    // Components added during the pass wait for the next frame.
    auto& list = passes_[pass].components;
    const size_t count = list.size();
    // The second bound matters when a hook causes a flush: compaction can then make the list
    // shorter than count.
    for (size_t i = 0; i < count && i < list.size(); ++i) {
        Component* c = list[i];
        // Requiring started_ keeps a component woken after RunStarts from being updated before its
        // Start.
        if (c != nullptr && c->started_ && !c->destroying_ && Runnable(c)) {
            hook(c);
        }
    }
}

void World::RunFixedUpdate() {
    RunPass(kFixedUpdatePass, [](Component* c) { c->FixedUpdate(); });
}

void World::RunUpdate() {
    RunPass(kUpdatePass, [](Component* c) { c->Update(); });
}

void World::RunLateUpdate() {
    RunPass(kLateUpdatePass, [](Component* c) { c->LateUpdate(); });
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
    // Only the top of the subtree is queued, since its descendants are freed along with it.
    pendingObjects_.emplace_back(object);
}

void World::QueueDestroy(Component* component) {
    if (component->destroying_ || component == component->gameObject_->GetTransform()) {
        return;  // a transform goes only with its object
    }
    component->destroying_ = true;
    pendingComponents_.emplace_back(component);
}

// Runs the closing hooks of a whole tree without freeing anything: children first, then the
// object's own components, each with OnDisable before OnDestroy.
void World::DestroyTreeHooks(GameObject* object) {
    // Objects that came through QueueDestroy are marked and reported already; this covers those
    // destroyed directly.
    if (!object->destroying_) {
        object->destroying_ = true;
        object->transform_->TellWatcher();
    }
    for (size_t i = 0; i < object->children_.size(); ++i) {
        DestroyTreeHooks(object->children_[i].get());
    }
    for (size_t i = 0; i < object->components_.size(); ++i) {
        Component* c = object->components_[i].get();
        // Set before the hooks, so a QueueDestroy of this component from inside them does nothing.
        c->destroying_ = true;
        Scheduler::StopAll(c);
        Scheduler::CancelAllInvokes(c);
        // enableCalled_ pairs the two hooks: OnDisable runs only when an OnEnable is outstanding.
        // Likewise, a component that never woke gets no OnDestroy.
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
    // The hooks below may destroy this very object, and the handle shows whether the pointer can
    // still be used.
    Handle<GameObject> handle(object);
    DestroyTreeHooks(object);
    if (!handle) {
        return;  // a hook already took it
    }
    if (object->parent_ != nullptr) {
        auto& siblings = object->parent_->children_;
        auto it = std::find_if(siblings.begin(), siblings.end(), [object](const auto& c) { return c.get() == object; });
        if (it != siblings.end()) {
            // Ownership moves to a local, so the object is freed after the erase, when the list of
            // siblings is consistent again.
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
    // Closing hooks may queue further destruction, so this repeats until both lists stay empty.
    while (!pendingObjects_.empty() || !pendingComponents_.empty()) {
        // Taken into a local list so that hooks can append to the member while this one is walked.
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
            // Reads as null when the object has already gone, for example together with a parent
            // destroyed earlier in this loop.
            if (GameObject* o = h.Get()) {
                DestroyNow(o);
            }
        }
    }
    CompactPasses();
}

void World::UnloadScene() {
    // The last root is looked up anew each time, because hooks may add or remove roots. Kept roots
    // are not touched.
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
