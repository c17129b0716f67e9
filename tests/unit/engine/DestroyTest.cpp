// Deferred destruction: what stays alive until the frame's end, what goes with an object, and
// handles that read as none afterwards.
#include "EngineFixture.h"

#include "engine/scene/Transform.h"

namespace enginetest {
namespace {

using engine::GameObject;
using engine::Handle;
using testing::ElementsAre;

class DestroyTest : public EngineFixture {};

TEST_F(DestroyTest, DestroyedObjectLivesUntilTheFrameEndsThenTakesItsTreeWithIt) {
    GameObject* root = GameObject::Create("Root");
    GameObject* child = GameObject::Create("Child", root);
    GameObject* grandChild = GameObject::Create("Grand", child);
    GameObject* bystander = GameObject::Create("Bystander");
    // Only Child and Grand carry probes, so the log below holds nothing from Root or Bystander,
    // and its order shows that children are destroyed before their parent.
    auto* childProbe = child->AddComponent<Probe>(&log_);
    grandChild->AddComponent<Probe>(&log_);
    Frames(1);
    // The raw pointers into this tree dangle once the frame ends, so the checks after it go
    // through handles, one for each kind of target: object, component and transform.
    const Handle<GameObject> rootHandle(root);
    const Handle<GameObject> grandHandle(grandChild);
    const Handle<Probe> probeHandle(childProbe);
    const Handle<engine::Transform> transformHandle(child->GetTransform());

    GameObject::Destroy(root);
    EXPECT_TRUE(rootHandle);
    EXPECT_TRUE(root->IsDestroying());
    // A dying object can still be found by name, and so can its descendants; lookups drop them
    // only at the frame's end.
    EXPECT_EQ(GameObject::Find("Grand"), grandChild);
    log_.clear();
    Frames(1);
    EXPECT_THAT(Only(log_, "Update"), ElementsAre()) << "a dying object gets no more per-frame hooks";
    EXPECT_THAT(Only(log_, "OnDestroy"), ElementsAre("Grand.OnDestroy", "Child.OnDestroy"));
    EXPECT_FALSE(rootHandle);
    EXPECT_FALSE(grandHandle);
    EXPECT_FALSE(probeHandle);
    EXPECT_FALSE(transformHandle);
    EXPECT_EQ(probeHandle.Get(), nullptr);
    EXPECT_EQ(GameObject::Find("Child"), nullptr);
    EXPECT_EQ(GameObject::Find("Bystander"), bystander);
    EXPECT_EQ(engine::World::Get().SceneRoots().size(), 1u);
}

TEST_F(DestroyTest, DestroyingOneComponentLeavesTheObjectAndItsOtherComponents) {
    GameObject* object = GameObject::Create("A");
    auto* first = object->AddComponent<Probe>(&log_, "First");
    auto* second = object->AddComponent<Probe>(&log_, "Second");
    Frames(1);
    const Handle<Probe> firstHandle(first);
    GameObject::Destroy(first);
    // Already out of lookups, still alive for handles until the frame ends.
    EXPECT_EQ(object->GetComponent<Probe>(), second);
    EXPECT_TRUE(firstHandle);
    log_.clear();
    Frames(1);
    // First gets no Update in its last frame but still receives OnDisable and OnDestroy, after the
    // per-frame hooks of the others.
    EXPECT_THAT(log_, ElementsAre("Second.Update", "First.OnDisable", "First.OnDestroy"));
    EXPECT_FALSE(firstHandle);
    EXPECT_EQ(object->Components().size(), 2u);  // the transform and the second probe
    EXPECT_TRUE(object->GetTransform() != nullptr);
    // The transform goes only with its object.
    GameObject::Destroy(object->GetTransform());
    Frames(1);
    // Still two components after a full frame: the request to destroy the transform had no effect.
    EXPECT_EQ(object->Components().size(), 2u);
}

TEST_F(DestroyTest, DestroyingFromHooksIsDeferredAndCascades) {
    GameObject* a = GameObject::Create("A");
    GameObject* b = GameObject::Create("B");
    auto* probeA = a->AddComponent<Probe>(&log_);
    b->AddComponent<Probe>(&log_);
    Frames(1);
    const Handle<GameObject> handleB(b);
    // A destroys itself in Update and B from its own OnDestroy: both go in the same frame end.
    probeA->onUpdate = [&](Probe& self) {
        GameObject::Destroy(self.GetGameObject());
        GameObject::Destroy(self.GetGameObject());  // twice is harmless
    };
    // This runs during the destruction at the frame's end, so that step has to pick up objects
    // queued while it is working; otherwise B would last another frame. B.Update is still logged
    // because B was not yet marked when A updated.
    probeA->onDestroy = [&](Probe&) { GameObject::Destroy(b); };
    log_.clear();
    Frames(1);
    EXPECT_THAT(log_, ElementsAre("A.Update", "B.Update", "A.OnDisable", "A.OnDestroy", "B.OnDisable", "B.OnDestroy"));
    EXPECT_FALSE(handleB);
    EXPECT_TRUE(engine::World::Get().SceneRoots().empty());
}

// Keeps one instance: a later copy destroys its own object in Awake.
class Singleton : public Probe {
public:
    explicit Singleton(HookLog* log_) : Probe(log_) {}
    void Awake() override {
        Probe::Awake();
        // The early return keeps a duplicate from overwriting the handle. Once the kept instance
        // is destroyed the handle reads as none, so a later one can take its place.
        if (instance && instance.Get() != this) {
            GameObject::Destroy(GetGameObject());
            return;
        }
        instance = this;
    }
    // Static, so it outlasts a single test; the test resets it before creating the first instance.
    static inline Handle<Singleton> instance;
};

TEST_F(DestroyTest, DuplicateThatDestroysItselfInAwakeNeverStarts) {
    Singleton::instance.Reset();
    auto* first = GameObject::Create("First")->AddComponent<Singleton>(&log_);
    GameObject* duplicate = GameObject::Create("Second");
    duplicate->AddComponent<Singleton>(&log_);
    // The object is still there to take a handle from, since the Destroy call in Awake only takes
    // effect at the end of a frame.
    const Handle<GameObject> duplicateHandle(duplicate);
    Frames(2);
    EXPECT_EQ(Singleton::instance.Get(), first);
    EXPECT_FALSE(duplicateHandle);
    EXPECT_THAT(Only(log_, "Start"), ElementsAre("First.Start"));
    EXPECT_THAT(Only(log_, "Update"), ElementsAre("First.Update", "First.Update"));
    EXPECT_THAT(Only(log_, "OnDestroy"), ElementsAre("Second.OnDestroy"));
}

TEST_F(DestroyTest, DestroyedOwnerTakesItsRoutinesAndDelayedCalls) {
    auto* probe = GameObject::Create("A")->AddComponent<Probe>();
    int calls = 0;
    int ticks = 0;
    probe->Invoke("Later", 0.1f, [&] { ++calls; });
    probe->StartCoroutine([](int& counter) -> engine::Routine {
        // The loop never ends by itself, so a routine count of 0 can only come from the owner's
        // destruction.
        for (;;) {
            co_await engine::NextFrame{};
            ++counter;
        }
    }(ticks));
    // Called before any frame has run, so the object dies at the end of frame 1. The routine gets
    // its one step in that frame, while the delayed call, due at frame 3, never runs.
    GameObject::Destroy(probe->GetGameObject());
    Frames(10);
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(ticks, 1) << "only the step of the frame that ends with the destruction";
    EXPECT_EQ(engine::Scheduler::RoutineCount(), 0);
    EXPECT_EQ(engine::Scheduler::InvokeCount(), 0);
}

}  // namespace
}  // namespace enginetest
