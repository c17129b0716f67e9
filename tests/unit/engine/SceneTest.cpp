// Scenes: immediate and background loads on their frames, held activation, objects kept
// across loads, references between a scene file's roots, and malformed scene files.
#include "EngineFixture.h"
#include "TempAssets.h"

#include "engine/resources/AssetError.h"
#include "engine/scene/ComponentRegistry.h"

namespace enginetest {
namespace {

using engine::GameObject;
using engine::Handle;
using engine::SceneManager;
using testing::ElementsAre;

// The tests write two small scene files into a temporary assets folder, start in scene A and check
// when one scene gives way to another and what survives. Components named in a scene file are
// built by the registry, so a test cannot hand them its own log; they share this static one, which
// the fixture empties before its first load. Background loads are watched by a hook that records
// progress and the active scene early in each frame, so the samples show the state before that
// frame's switch.
HookLog& SceneLog() {
    static HookLog log;
    return log;
}

// A probe that scene files can name; it writes to SceneLog().
class SceneProbe : public Probe {
public:
    SceneProbe() : Probe(&SceneLog()) {}
    const char* TypeName() const override { return "SceneProbe"; }
};

// Points at another object of the scene file.
class SceneLink : public engine::Component {
public:
    const char* TypeName() const override { return "SceneLink"; }
    Handle<GameObject> target;
};

// Runs while globals are initialised, before any test. The second registration happens only if the
// first returned true, and the fixture checks the combined result.
const bool kSceneProbeRegistered = engine::ComponentRegistry::Register<SceneProbe>("SceneProbe") &&
                         engine::ComponentRegistry::Register<SceneLink>(
                             "SceneLink", [](auto& type) { type.Field("target", &SceneLink::target); });

struct ProgressSample {
    float progress;
    std::string scene;
    // Compares the progress exactly, so an operation has to report the very floats 0.3f, 0.6f and
    // 0.9f.
    bool operator==(const ProgressSample&) const = default;
};

// GoogleTest finds this overload by the argument's type and uses it to print samples in failure
// messages.
void PrintTo(const ProgressSample& s, std::ostream* os) { *os << "{" << s.progress << ", " << s.scene << "}"; }

class SceneTest : public EngineFixture {
protected:
    SceneTest() {
        EXPECT_TRUE(kSceneProbeRegistered);
        // Must come before the load below, whose Awake and OnEnable entries the first test expects
        // to find.
        SceneLog().clear();
        // The order here gives the indices: A is 0 and B is 1.
        assets_.Write("Scenes/BuildSettings.json", R"({"scenes": ["A", "B"]})");
        assets_.Write("Scenes/A.json", R"({"objects": [
            {"name": "RootA", "components": [{"type": "SceneProbe"}], "children": [{"name": "ChildA"}]},
            {"name": "LinkA", "components": [{"type": "SceneLink", "target": "RootA/ChildA"}]}]})");
        assets_.Write("Scenes/B.json", R"({"objects": [{"name": "RootB", "components": [{"type": "SceneProbe"}]}]})");
        SceneManager::LoadBuildSettings();
        SceneManager::LoadNow(0);
    }

    void TearDown() override {
        // 0 stands for no hook. A hook that was added captures this fixture, so it is removed
        // before the fixture goes away.
        if (sampler_ != 0) {
            engine::FrameLoop::RemoveHook(sampler_);
        }
        EngineFixture::TearDown();
    }

    // Records the operation's progress and the active scene at each frame's start.
    void Sample(const std::shared_ptr<engine::AsyncOperation>& op) {
        // The lambda holds its own share of the operation, which keeps it alive as long as the
        // hook. Only one id is remembered, so call this once per test.
        sampler_ = engine::FrameLoop::AddHook(engine::FramePhase::PreUpdate, [this, op] {
            samples_.push_back({op->Progress(), SceneManager::ActiveName()});
        });
    }

    TempAssets assets_;
    int sampler_ = 0;
    std::vector<ProgressSample> samples_;
};

TEST_F(SceneTest, SceneFileBuildsItsRootsAwakeWithReferencesBetweenThem) {
    EXPECT_EQ(SceneManager::SceneCount(), 2);
    EXPECT_EQ(SceneManager::ActiveIndex(), 0);
    EXPECT_EQ(SceneManager::ActiveName(), "A");
    ASSERT_EQ(engine::World::Get().SceneRoots().size(), 2u);
    EXPECT_THAT(SceneLog(), ElementsAre("RootA.Awake", "RootA.OnEnable"));
    GameObject* link = GameObject::Find("LinkA");
    ASSERT_NE(link, nullptr);
    EXPECT_EQ(link->GetComponent<SceneLink>()->target.Get(), GameObject::Find("ChildA"));
}

TEST_F(SceneTest, LoadSceneReplacesTheSceneAtTheEndOfTheFrameThatAsked) {
    Frames(1);
    // A handle can still be asked after its object is destroyed; a plain pointer would dangle once
    // the scene is replaced.
    const Handle<GameObject> rootA(GameObject::Find("RootA"));
    auto* probe = rootA->GetComponent<SceneProbe>();
    probe->onUpdate = [](Probe&) { SceneManager::LoadScene(1); };
    SceneLog().clear();
    Frames(1);
    EXPECT_THAT(SceneLog(),
                ElementsAre("RootA.Update", "RootA.OnDisable", "RootA.OnDestroy", "RootB.Awake", "RootB.OnEnable"));
    EXPECT_FALSE(rootA);
    EXPECT_EQ(SceneManager::ActiveName(), "B");
    EXPECT_EQ(engine::World::Get().SceneRoots().size(), 1u);
    SceneLog().clear();
    Frames(1);
    EXPECT_THAT(SceneLog(), ElementsAre("RootB.Start", "RootB.Update"));
}

TEST_F(SceneTest, BackgroundLoadReportsThreeStepsThenSwitchesAtTheEndOfTheThird) {
    const auto op = SceneManager::LoadSceneAsync(1);
    Sample(op);
    EXPECT_EQ(op->Progress(), 0.0f);
    Frames(2);
    EXPECT_FALSE(op->IsDone());
    Frames(1);
    // Progress is 0 right after the call and already 0.3 in the first frame's sample, so it
    // advances before the sampler runs. The third sample still names A because the switch comes at
    // that frame's end.
    EXPECT_THAT(samples_, ElementsAre(ProgressSample{0.3f, "A"}, ProgressSample{0.6f, "A"}, ProgressSample{0.9f, "A"}));
    EXPECT_TRUE(op->IsDone());
    EXPECT_EQ(op->Progress(), 1.0f);
    EXPECT_EQ(SceneManager::ActiveName(), "B");
    EXPECT_NE(GameObject::Find("RootB"), nullptr);
    EXPECT_EQ(GameObject::Find("RootA"), nullptr);
}

TEST_F(SceneTest, HeldActivationStaysAtNinetyPercentUntilAllowed) {
    const auto op = SceneManager::LoadSceneAsync(1);
    op->SetAllowSceneActivation(false);
    Sample(op);
    Frames(10);
    EXPECT_EQ(samples_.back(), (ProgressSample{0.9f, "A"}));
    // Index 2 is the third frame: 0.9 is reached as early as in a load that is not held, and the
    // seven frames after it change nothing.
    EXPECT_EQ(samples_[2], (ProgressSample{0.9f, "A"}));
    EXPECT_FALSE(op->IsDone());
    EXPECT_EQ(SceneManager::ActiveName(), "A");

    op->SetAllowSceneActivation(true);
    Frames(1);
    EXPECT_EQ(samples_.back(), (ProgressSample{0.9f, "A"}));
    EXPECT_TRUE(op->IsDone());
    EXPECT_EQ(SceneManager::ActiveName(), "B");
}

TEST_F(SceneTest, KeptObjectsSurviveLoadsWithTheirChildren) {
    GameObject* keeper = GameObject::Create("Keeper");
    GameObject* keptChild = GameObject::Create("KeptChild", keeper);
    auto* keptProbe = keptChild->AddComponent<Probe>(&SceneLog());
    GameObject::DontDestroyOnLoad(keptChild);  // keeps the root above it
    const Handle<GameObject> childA(GameObject::Find("ChildA"));
    SceneLog().clear();

    SceneManager::LoadScene(1);
    Frames(1);
    EXPECT_FALSE(childA);
    EXPECT_EQ(GameObject::Find("KeptChild"), keptChild);
    EXPECT_TRUE(keeper->KeptAlive());
    EXPECT_THAT(Only(SceneLog(), "OnDestroy"), ElementsAre("RootA.OnDestroy"));
    SceneManager::LoadScene(0);
    Frames(2);
    // One frame for the first load and two for the second: the kept probe misses no update on the
    // frames that switch scenes.
    EXPECT_EQ(keptProbe->updates, 3);
    EXPECT_EQ(SceneManager::ActiveName(), "A");
}

TEST_F(SceneTest, MalformedSceneFileFailsNamingItAndLeavesNoHalfBuiltScene) {
    // The first object is valid and the fault sits in the second, so a loader that built roots as
    // it read them would leave "Fine" behind.
    assets_.Write("Scenes/B.json", R"({"objects": [{"name": "Fine"}, {"name": "Broken", "components": [{"type": "Nope"}]}]})");
    try {
        SceneManager::LoadNow(1);
        ADD_FAILURE() << "no error";
    } catch (const engine::AssetError& e) {
        EXPECT_EQ(e.File(), "Scenes/B.json");
        EXPECT_EQ(e.Field(), "objects[1].components[0].type");
    }
    // Scene A's roots are gone too: a failed load does not bring the former scene back.
    EXPECT_TRUE(engine::World::Get().SceneRoots().empty());
    // With two scenes, 2 is the first index past the end.
    EXPECT_THROW(SceneManager::LoadNow(2), engine::AssetError);
    EXPECT_THROW(SceneManager::LoadNow(-1), engine::AssetError);
}

}  // namespace
}  // namespace enginetest
