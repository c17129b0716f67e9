#pragma once
// Owns every object of the running game: the roots of the active scene and the roots kept
// alive across scene loads. It runs the component hooks for the frame loop (starts, fixed
// steps, per-frame hooks), performs the deferred destruction at the end of each frame, and
// unloads the active scene when another one replaces it.
//
// Each pass walks only its own list: the components whose type overrides its hook (see
// Component), kept in the order the components were added, which is the order of every pass
// (scene objects in load order, components in the order added). The start pass walks the
// components that may be due to start: a component joins that list when it is added, woken,
// enabled or activated, and leaves it once started or found unable to start (it joins again on
// the next of those changes). A frame therefore costs what runs, not what exists.
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Handle.h"

namespace engine {

class GameObject;
class Component;

class World {
public:
    static World& Get();

    // Adopts a root object into the active scene (or the kept-alive list).
    GameObject* AddRoot(std::unique_ptr<GameObject> object, bool keptAlive = false);
    // Releases a root object from whichever list holds it.
    std::unique_ptr<GameObject> TakeRoot(GameObject* object);
    // Moves a root of the active scene to the kept-alive list.
    void KeepAlive(GameObject* root);
    const std::vector<std::unique_ptr<GameObject>>& SceneRoots() const { return sceneRoots_; }
    const std::vector<std::unique_ptr<GameObject>>& KeptRoots() const { return keptRoots_; }
    // Visits the scene roots and then the kept-alive roots until fn returns false.
    void ForEachRoot(const std::function<bool(GameObject*)>& fn) const;

    // Component registry for the frame loop.
    void Register(Component* component);
    void Unregister(Component* component);
    // Puts a component that has not started on the list of the next start pass.
    void QueueStart(Component* component);
    // How many live components the pass of a frame hook visits (Component::FrameHook bit).
    int PassSize(unsigned frameHook) const;
    // Calls Start on every active component that has not started yet.
    void RunStarts();
    void RunFixedUpdate();
    void RunUpdate();
    void RunLateUpdate();

    // Queues a destruction for the end of the frame.
    void QueueDestroy(GameObject* object);
    void QueueDestroy(Component* component);
    // Performs the queued destructions (also those queued by OnDestroy hooks).
    void FlushDestroyed();
    // Destroys at once, with OnDisable and OnDestroy.
    void DestroyNow(GameObject* object);
    void DestroyNow(Component* component);
    // Destroys every root of the active scene (a scene load).
    void UnloadScene();
    // Destroys everything, kept-alive objects included (tests, shutdown).
    void Clear();

    // Wakes a component added to a live object: Awake, then OnEnable when active.
    void Wake(Component* component);
    // Wakes every not-yet-woken component of a freshly built tree, in depth-first order.
    void WakeTree(GameObject* root);

private:
    // One pass's components in order of addition; a removed one leaves a hole (null) until
    // the list is compacted between frames.
    struct Pass {
        std::vector<Component*> components;
        int holes = 0;
    };
    // A component waiting for the start pass, with its place in the order of addition.
    struct PendingStart {
        unsigned long sequence;
        Handle<Component> component;
    };

    World() = default;
    void CompactPasses();
    // Runs a frame hook on every component of its pass that is started and runnable.
    template <typename Hook>
    void RunPass(int pass, Hook hook);
    // Moves the start requests made so far into the start list, in order; during a pass only
    // those after the component being started (the rest wait for the next pass).
    void MergeStartRequests(size_t from, unsigned long after);
    void DestroyTreeHooks(GameObject* object);

    std::vector<std::unique_ptr<GameObject>> sceneRoots_;
    std::vector<std::unique_ptr<GameObject>> keptRoots_;
    Pass passes_[3];
    std::vector<PendingStart> starts_;
    std::vector<PendingStart> startRequests_;
    unsigned long nextSequence_ = 1;
    std::vector<Handle<GameObject>> pendingObjects_;
    std::vector<Handle<Component>> pendingComponents_;
};

}  // namespace engine
