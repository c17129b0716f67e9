#pragma once
// Owns every object of the running game: the roots of the active scene and the roots kept
// alive across scene loads. It runs the component hooks for the frame loop (starts, fixed
// steps, per-frame hooks), performs the deferred destruction at the end of each frame, and
// unloads the active scene when another one replaces it.
#include <functional>
#include <memory>
#include <vector>

#include "engine/scene/Handle.h"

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
    World() = default;
    void CompactRegistry();
    void DestroyTreeHooks(GameObject* object);

    std::vector<std::unique_ptr<GameObject>> sceneRoots_;
    std::vector<std::unique_ptr<GameObject>> keptRoots_;
    std::vector<Component*> registry_;
    int registryHoles_ = 0;
    std::vector<Handle<GameObject>> pendingObjects_;
    std::vector<Handle<Component>> pendingComponents_;
};

}  // namespace engine
