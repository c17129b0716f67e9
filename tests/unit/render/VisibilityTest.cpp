// First visibility decided on the CPU each frame, headless: a renderer's object hears
// OnBecameVisible once, the first frame its box is in the main camera's view.
#include <string>
#include <vector>

#include "engine/platform/FrameLoop.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/StaticBatch.h"
#include "engine/render/Visibility.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "support/EngineState.h"
#include "unit/render/RenderFixture.h"

namespace {

using engine::GameObject;
using engine::MeshRenderer;

// Counts the OnBecameVisible calls its object gets.
class SeenCounter : public engine::Component {
public:
    const char* TypeName() const override { return "SeenCounter"; }
    void OnBecameVisible() override { ++count; }
    int count = 0;
};

// Holds a main camera at the origin that looks along +z until a test turns it. Tests place objects
// with Thing, run frames, and read from the returned counter how often the hook was called.
class VisibilityTest : public rendertest::RenderFixture {
protected:
    void SetUp() override {
        RenderFixture::SetUp();
        ResetEngineState();
        GameObject* eye = GameObject::Create("Main Camera");
        // The tag makes this the main camera; without it no object is ever reported as seen.
        eye->SetTag("MainCamera");
        camera_ = eye->AddComponent<engine::Camera>();
    }
    void TearDown() override {
        ResetEngineState();
        RenderFixture::TearDown();
    }
    // The active state is set before the renderer is added, so an object meant to be hidden never
    // has an active renderer, not even briefly. Callers reach the object and its renderer through
    // the counter that is returned.
    SeenCounter* Thing(const glm::vec3& at, bool active = true) {
        GameObject* o = GameObject::Create("Thing");
        o->GetTransform()->SetPosition(at);
        o->SetActive(active);
        o->AddComponent<MeshRenderer>()->SetPrimitive(engine::PrimitiveType::Box);
        return o->AddComponent<SeenCounter>();
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) {
            engine::FrameLoop::RunFrame(1.0 / 30.0);
        }
    }
    engine::Camera* camera_ = nullptr;
};

TEST_F(VisibilityTest, InViewOnceBehindNever) {
    SeenCounter* ahead = Thing({0, 0, 10});
    SeenCounter* behind = Thing({0, 0, -10});
    // Three frames rather than one, so that a hook called every frame would show up as 3.
    Frames(3);
    EXPECT_EQ(ahead->count, 1);
    EXPECT_EQ(behind->count, 0);
    EXPECT_TRUE(ahead->GetComponent<MeshRenderer>()->WasSeen());
}

TEST_F(VisibilityTest, TurningTowardAnObjectShowsItThatFrame) {
    SeenCounter* behind = Thing({0, 0, -10});
    Frames(1);
    camera_->GetTransform()->SetEulerAngles({0, 180, 0});
    Frames(1);
    EXPECT_EQ(behind->count, 1);
    // Looking away for a frame and back again must not start the count anew.
    camera_->GetTransform()->SetEulerAngles({0, 0, 0});
    Frames(1);
    camera_->GetTransform()->SetEulerAngles({0, 180, 0});
    Frames(1);
    EXPECT_EQ(behind->count, 1);  // first visibility only
}

TEST_F(VisibilityTest, BoxCornerInViewCounts) {
    // The centre is just outside the left edge of the view, a corner of the stretched box
    // inside it.
    SeenCounter* edge = Thing({-5.5f, 0, 10});
    // Six wide around x = -5.5, the box runs from -8.5 to -2.5 and reaches into the view. The
    // unscaled one below covers only -6 to -5 and stays outside, although both have the same
    // centre.
    edge->GetTransform()->SetLocalScale({6, 1, 1});
    SeenCounter* outside = Thing({-5.5f, 0, 10});
    Frames(1);
    EXPECT_EQ(edge->count, 1);
    EXPECT_EQ(outside->count, 0);
}

TEST_F(VisibilityTest, HiddenObjectsWaitUntilShown) {
    SeenCounter* hidden = Thing({0, 0, 10}, false);
    Frames(2);
    EXPECT_EQ(hidden->count, 0);
    hidden->GetGameObject()->SetActive(true);
    Frames(1);
    EXPECT_EQ(hidden->count, 1);
    SeenCounter* disabled = Thing({0, 0, 12});
    // Thing makes the renderer enabled, so it has to be switched off before the first frame that
    // could see it.
    disabled->GetComponent<MeshRenderer>()->SetEnabled(false);
    Frames(1);
    EXPECT_EQ(disabled->count, 0);
}

TEST_F(VisibilityTest, NothingIsDecidedWithoutAMainCamera) {
    camera_->GetGameObject()->SetTag("Untagged");
    SeenCounter* ahead = Thing({0, 0, 10});
    Frames(2);
    EXPECT_EQ(ahead->count, 0);
    // Frames without a main camera do not use up the first sighting: the object is still waiting
    // and is reported as soon as the tag is back.
    camera_->GetGameObject()->SetTag("MainCamera");
    Frames(1);
    EXPECT_EQ(ahead->count, 1);
}

TEST_F(VisibilityTest, AHookMayDestroyTheObjectsOfOtherSeenRenderers) {
    // Two objects seen the same frame; the first one's hook destroys the second at once.
    class Destroyer : public engine::Component {
    public:
        const char* TypeName() const override { return "Destroyer"; }
        void OnBecameVisible() override {
            // The handle gives null once its object is gone, where a plain pointer would be left
            // dangling.
            if (GameObject* v = victim.Get()) {
                // The object goes away in the middle of the visibility pass, which may already
                // have picked its renderer as seen and must not touch it afterwards.
                engine::World::Get().DestroyNow(v);
            }
        }
        engine::Handle<GameObject> victim;
    };
    GameObject* first = GameObject::Create("First");
    first->GetTransform()->SetPosition({0, 0, 10});
    first->AddComponent<MeshRenderer>()->SetPrimitive(engine::PrimitiveType::Box);
    auto* destroyer = first->AddComponent<Destroyer>();
    SeenCounter* second = Thing({1, 0, 10});
    destroyer->victim = second->GetGameObject();
    Frames(1);
    // second belongs to the destroyed object by now, so its count cannot be read; the emptied
    // handle shows that the hook ran.
    EXPECT_FALSE(destroyer->victim);
    // The first renderer has been seen and the second no longer exists, so neither may be left on
    // the waiting list.
    EXPECT_EQ(engine::Visibility::Waiting(), 0);
}

TEST_F(VisibilityTest, BatchedSceneryStillCountsButNotItsMergedMesh) {
    GameObject* street = GameObject::Create("Street");
    auto* batch = street->AddComponent<engine::StaticBatch>();
    SeenCounter* wall = Thing({0, 0, 10});
    // The parent and the static flag both have to be in place before Build, or the wall would not
    // be merged.
    wall->GetGameObject()->SetParent(street);
    wall->GetComponent<MeshRenderer>()->SetStatic(true);
    batch->Build();
    ASSERT_TRUE(wall->GetComponent<MeshRenderer>()->IsBatched());
    Frames(1);
    EXPECT_EQ(wall->count, 1);
    // Zero means that neither the wall nor the mesh merged from it is still waiting.
    EXPECT_EQ(engine::Visibility::Waiting(), 0);
}

TEST_F(VisibilityTest, SeenRenderersStopBeingTested) {
    Thing({0, 0, 10});
    Thing({0, 0, -10});
    Frames(1);
    // The box ahead was seen and dropped out; the one behind the camera is still tested each
    // frame.
    EXPECT_EQ(engine::Visibility::Waiting(), 1);
}

}  // namespace
