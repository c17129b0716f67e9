// Authoring with templates: a copy of a template taking new field values, numbered copies
// along a line or a grid with per-copy adjustments, templates of templates, and the failures
// a designer meets (a missing piece, a malformed repeat) named by file and field.
#include <cctype>

#include <glm/vec3.hpp>

#include "EngineFixture.h"
#include "TempAssets.h"

#include "engine/resources/AssetError.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Prefab.h"
#include "engine/scene/Transform.h"

namespace enginetest {
namespace {

using engine::AssetError;
using engine::GameObject;
using engine::Prefab;

// A stand-in for a generator: fields that a piece takes, and what Awake saw of them.
class PieceProbe : public engine::Component {
public:
    const char* TypeName() const override { return "PieceProbe"; }
    void Awake() override {
        // A copy taken here tells a value set before Awake from one set afterwards, which the
        // field alone could not show.
        storeysAtAwake = storeys;
        ++awakes;
    }

    // The default differs from the 3 in the house template, so a field that was never filled in is
    // noticeable.
    int storeys = 1;
    std::string sign;
    engine::Handle<GameObject> target;
    // No template here sets -1, so this value means that Awake has not run.
    int storeysAtAwake = -1;
    // Counts over all instances, so it must be set back to zero for each test; the fixture's
    // constructor does that.
    static inline int awakes = 0;
};

// A second type, to show that entries of other types still add components.
class PieceExtra : public engine::Component {
public:
    const char* TypeName() const override { return "PieceExtra"; }
    float glow = 0.0f;
};

// The registration runs as this constant is initialised, ahead of the tests. Each Field call ties
// a JSON key to a member, and a key that is not listed here is an error in a template. The &&
// makes the constant true only when both types registered, and the second is tried only if the
// first succeeded.
const bool kRegistered = engine::ComponentRegistry::Register<PieceProbe>("PieceProbe", [](auto& type) {
    type.Field("storeys", &PieceProbe::storeys).Field("sign", &PieceProbe::sign).Field("target", &PieceProbe::target);
}) && engine::ComponentRegistry::Register<PieceExtra>("PieceExtra", [](auto& type) {
    type.Field("glow", &PieceExtra::glow);
});

// The values here are the ones that copies override or keep: tests replace the 3 storeys, expect
// "BAKERY" to survive, and look for Door to see that the piece's children came along.
const char* const kHouse = R"({
  "components": [ { "type": "PieceProbe", "storeys": 3, "sign": "BAKERY" } ],
  "children": [ { "name": "Door" } ]
})";

// Two probes on one root, for the pairing of override entries with components of a type.
const char* const kTwin = R"({
  "components": [ { "type": "PieceProbe", "storeys": 1 }, { "type": "PieceProbe", "storeys": 2 } ]
})";

// A street block: a row of houses made from the piece, each with its own height.
const char* const kRow = R"({
  "children": [
    { "template": "Pieces/House", "name": "House", "transform": { "position": [10, 0, 0] },
      "repeat": { "count": 3, "step": [12, 0, 0],
                  "each": [ { "components": [ { "type": "PieceProbe", "storeys": 5 } ] },
                            { "components": [ { "type": "PieceProbe", "storeys": 8 } ],
                              "transform": { "position": [0, 0, 2], "rotation": [0, 90, 0] } } ] } },
    { "name": "Kerb" }
  ]
})";

// A street of blocks: templates of templates, placed and adjusted.
const char* const kStreet = R"({
  "children": [
    { "template": "Blocks/Row", "name": "North", "transform": { "position": [0, 0, 20] } },
    { "template": "Blocks/Row", "name": "South", "transform": { "position": [0, 0, -20], "rotation": [0, 180, 0] } }
  ]
})";

// GoogleTest builds a new fixture for each test, so every test begins with the four templates
// written and the Awake counter at zero.
class PrefabAuthoringTest : public EngineFixture {
protected:
    PrefabAuthoringTest() {
        // Without both registrations the templates below could not be built, so a failure here
        // explains the ones that would follow it.
        EXPECT_TRUE(kRegistered);
        PieceProbe::awakes = 0;
        // Files are written with their .json ending, but templates and Instantiate name them
        // without it; errors report the name with the ending.
        assets_.Write("Pieces/House.json", kHouse);
        assets_.Write("Pieces/Twin.json", kTwin);
        assets_.Write("Blocks/Row.json", kRow);
        assets_.Write("Stages/Street.json", kStreet);
    }

    // The error a failing instantiation throws (fails the test when none is thrown).
    static AssetError FailureOf(const std::string& path) {
        // Only AssetError is caught. An exception of another type leaves this function and fails
        // the test by itself.
        try {
            Prefab::Instantiate(path);
        } catch (const AssetError& e) {
            return e;
        }
        // This records a failure without stopping the test; the blank error then lets the caller's
        // own checks run to their end.
        ADD_FAILURE() << path << " loaded without an error";
        return AssetError("", "", "");
    }

    // Compares with a small tolerance, because positions under a turned parent pass through
    // trigonometry: a half turn gives values very near to, but not exactly, the whole numbers
    // expected.
    static void ExpectNear(const glm::vec3& actual, const glm::vec3& expected) {
        EXPECT_NEAR(actual.x, expected.x, 1e-4f);
        EXPECT_NEAR(actual.y, expected.y, 1e-4f);
        EXPECT_NEAR(actual.z, expected.z, 1e-4f);
    }

    TempAssets assets_;
};

TEST_F(PrefabAuthoringTest, ATemplateCopySetsFieldsOnThePiecesOwnComponentBeforeItWakes) {
    // Marker is listed after Bakery and lies outside the house template. The reference can
    // therefore be resolved only once the stage's objects exist, and only from the stage's root.
    assets_.Write("Stages/One.json", R"({
      "children": [
        { "template": "Pieces/House", "name": "Bakery",
          "components": [ { "type": "PieceProbe", "storeys": 6, "target": "Marker" },
                          { "type": "PieceExtra", "glow": 0.5 } ] },
        { "name": "Marker" }
      ]
    })");
    GameObject* stage = Prefab::Instantiate("Stages/One");
    GameObject* bakery = stage->FindChildPath("Bakery");
    ASSERT_NE(bakery, nullptr);
    int probes = 0;
    // The components are counted by hand because GetComponent returns a single one and would not
    // reveal a second probe.
    for (const auto& c : bakery->Components()) {
        probes += dynamic_cast<PieceProbe*>(c.get()) != nullptr;
    }
    EXPECT_EQ(probes, 1) << "the entry changed the piece's component instead of adding a second one";
    auto* probe = bakery->GetComponent<PieceProbe>();
    EXPECT_EQ(probe->storeys, 6);
    // Seeing 6 and not 3 shows that the piece is not woken with its own values and then changed:
    // the adjustment comes before Awake.
    EXPECT_EQ(probe->storeysAtAwake, 6);
    EXPECT_EQ(probe->sign, "BAKERY") << "fields the copy does not set keep the piece's values";
    // References in the adjusting entry are paths of the file that holds it.
    EXPECT_EQ(probe->target.Get(), stage->FindChildPath("Marker"));
    ASSERT_NE(bakery->GetComponent<PieceExtra>(), nullptr);
    EXPECT_FLOAT_EQ(bakery->GetComponent<PieceExtra>()->glow, 0.5f);
    EXPECT_NE(bakery->FindChildPath("Door"), nullptr);
    // The piece is awake once in all, so adjusting it did not wake it a second time.
    EXPECT_EQ(PieceProbe::awakes, 1);
}

TEST_F(PrefabAuthoringTest, EntriesOfOneTypePairWithThatTypesComponentsInOrderThenAdd) {
    // The file's root is itself a copy of a template here. Twin brings two probes, with 1 and 2
    // storeys, and the three entries have to be shared out among them.
    assets_.Write("Stages/Pairs.json", R"({
      "template": "Pieces/Twin",
      "components": [ { "type": "PieceProbe", "storeys": 10 }, { "type": "PieceProbe", "storeys": 20 },
                      { "type": "PieceProbe", "storeys": 30 } ]
    })");
    GameObject* root = Prefab::Instantiate("Stages/Pairs");
    std::vector<int> storeys;
    for (const auto& c : root->Components()) {
        if (auto* p = dynamic_cast<PieceProbe*>(c.get())) {
            storeys.push_back(p->storeys);
        }
    }
    // The first two entries overwrite 1 and 2 with 10 and 20, and the third finds no probe left
    // and adds one. If each entry went to the first probe instead, the result would be 30 and 2.
    EXPECT_EQ(storeys, (std::vector<int>{10, 20, 30}));
}

TEST_F(PrefabAuthoringTest, ALineRepeatMakesNumberedCopiesStepByStep) {
    // The repeated entry stands between two others, so the test also shows that the copies take
    // its place in the order of children and do not move to the end.
    assets_.Write("Stages/Lamps.json", R"({
      "children": [
        { "name": "First" },
        { "template": "Pieces/House", "name": "Lamp", "transform": { "position": [-40, 0, -6], "rotation": [0, 90, 0] },
          "repeat": { "count": 4, "step": [16, 0, 0.5] } },
        { "name": "Last", "repeat": { "count": 1, "step": [1, 0, 0] } }
      ]
    })");
    GameObject* stage = Prefab::Instantiate("Stages/Lamps");
    // One First, four lamps and one Last make six children.
    ASSERT_EQ(stage->Children().size(), 6u);
    EXPECT_EQ(stage->Children()[0]->Name(), "First");
    for (int i = 0; i < 4; ++i) {
        // Index 0 is First, so copy i sits at i + 1, which is also the number in its name:
        // numbering begins at 1.
        const GameObject* lamp = stage->Children()[static_cast<size_t>(i + 1)].get();
        EXPECT_EQ(lamp->Name(), "Lamp" + std::to_string(i + 1));
        // Copy i moves by i whole steps from the entry's own position, so Lamp4 is at x = -40 + 48
        // = 8 and z = -6 + 1.5 = -4.5. The step is not turned by the lamp's 90 degree rotation;
        // otherwise the row would run along another axis.
        ExpectNear(lamp->GetTransform()->LocalPosition(), glm::vec3(-40.0f + 16.0f * i, 0.0f, -6.0f + 0.5f * i));
        EXPECT_NEAR(lamp->GetTransform()->LocalEulerAngles().y, 90.0f, 1e-3f);
        EXPECT_NE(lamp->FindChildPath("Door"), nullptr);
    }
    // A repeat of one still adds a number to the name, so a path to this object must say Last1.
    EXPECT_EQ(stage->Children()[5]->Name(), "Last1");
    // Only the four lamps carry a probe; First and Last are plain objects.
    EXPECT_EQ(PieceProbe::awakes, 4);
}

TEST_F(PrefabAuthoringTest, AGridRepeatNumbersCopiesRowByRow) {
    // The first count and step belong to the columns, the second pair to the rows: three tables
    // along x, then the next row 2.5 further along z.
    assets_.Write("Stages/Terrace.json", R"({
      "children": [ { "name": "Table", "transform": { "position": [1, 0, 2] },
                      "repeat": { "count": [3, 2], "step": [[3, 0, 0], [0, 0, 2.5]] } } ]
    })");
    GameObject* stage = Prefab::Instantiate("Stages/Terrace");
    ASSERT_EQ(stage->Children().size(), 6u);
    for (int row = 0; row < 2; ++row) {
        for (int column = 0; column < 3; ++column) {
            // Columns run fastest. Row 1, column 2 is index 5, named Table6, and stands at x = 1 +
            // 6 = 7 and z = 2 + 2.5 = 4.5.
            const GameObject* table = stage->Children()[static_cast<size_t>(row * 3 + column)].get();
            EXPECT_EQ(table->Name(), "Table" + std::to_string(row * 3 + column + 1));
            ExpectNear(table->GetTransform()->LocalPosition(), glm::vec3(1.0f + 3.0f * column, 0.0f, 2.0f + 2.5f * row));
        }
    }
}

TEST_F(PrefabAuthoringTest, BlocksOfPiecesComposeWithPerCopyAdjustmentsCycling) {
    GameObject* street = Prefab::Instantiate("Stages/Street");
    GameObject* north = street->FindChildPath("North");
    GameObject* south = street->FindChildPath("South");
    ASSERT_NE(north, nullptr);
    ASSERT_NE(south, nullptr);
    // Each block holds House1..House3 and the kerb, in the block's order.
    ASSERT_EQ(north->Children().size(), 4u);
    // The kerb follows the row's three copies, as it does in the block's file.
    EXPECT_EQ(north->Children()[3]->Name(), "Kerb");
    // Two adjustments serve three copies, so the list begins again: copies 1 and 3 take the first
    // entry with 5 storeys, copy 2 takes the second with 8. No house keeps the template's 3.
    const int expected[] = {5, 8, 5};
    for (int i = 0; i < 3; ++i) {
        GameObject* house = north->FindChildPath("House" + std::to_string(i + 1));
        ASSERT_NE(house, nullptr) << i;
        EXPECT_EQ(house->GetComponent<PieceProbe>()->storeys, expected[i]);
        EXPECT_EQ(house->GetComponent<PieceProbe>()->storeysAtAwake, expected[i]);
    }
    // The second copy's adjustment moves it by its position and turns it.
    ExpectNear(north->FindChildPath("House1")->GetTransform()->Position(), glm::vec3(10, 0, 20));
    // One step moves x from 10 to 22. The adjustment's z of 2 is added to the placed position and
    // does not replace it, and the block's own z of 20 brings the sum to 22.
    ExpectNear(north->FindChildPath("House2")->GetTransform()->Position(), glm::vec3(22, 0, 22));
    EXPECT_NEAR(north->FindChildPath("House2")->GetTransform()->LocalEulerAngles().y, 90.0f, 1e-3f);
    // Two steps give 10 + 24 = 34, and the first adjustment, used again, has no transform, so z is
    // just the block's 20.
    ExpectNear(north->FindChildPath("House3")->GetTransform()->Position(), glm::vec3(34, 0, 20));
    // The turned block places its row mirrored across the street.
    ExpectNear(south->FindChildPath("House1")->GetTransform()->Position(), glm::vec3(-10, 0, -20));
    // The half turn takes x = 34 to -34 before the block is moved to z = -20, so the row runs the
    // other way from the same centre.
    ExpectNear(south->FindChildPath("House3")->GetTransform()->Position(), glm::vec3(-34, 0, -20));
    // Two blocks of three houses; each probe woke once although it passed through two levels of
    // templates.
    EXPECT_EQ(PieceProbe::awakes, 6);
}

TEST_F(PrefabAuthoringTest, ASceneFileRootMayRepeat) {
    assets_.Write("Scenes/Row.json", R"({ "objects": [ { "name": "Tower", "repeat": { "count": 3, "step": [0, 0, 30] } } ] })");
    // The result counts the roots that were built, three, and not the entries in "objects", of
    // which there is one.
    EXPECT_EQ(Prefab::BuildScene("Scenes/Row"), 3);
    ASSERT_EQ(engine::World::Get().SceneRoots().size(), 3u);
    EXPECT_EQ(engine::World::Get().SceneRoots()[2]->Name(), "Tower3");
    // The third copy is two steps away from the origin: 2 * 30 = 60.
    ExpectNear(engine::World::Get().SceneRoots()[2]->GetTransform()->LocalPosition(), glm::vec3(0, 0, 60));
}

TEST_F(PrefabAuthoringTest, AMissingPieceIsNamedWithTheFieldThatAsksForIt) {
    assets_.Write("Stages/Typo.json", R"({
      "children": [ { "name": "Ok" },
                    { "template": "Pieces/Hosue", "repeat": { "count": 2, "step": [1, 0, 0] } } ]
    })");
    // The good sibling comes first in the file, so the field must point to index 1 and not merely
    // to the first child.
    const AssetError error = FailureOf("Stages/Typo");
    EXPECT_EQ(error.File(), "Stages/Typo.json");
    // The path gives the entry as written in the file, with no copy number, although that entry
    // asks for two copies.
    EXPECT_EQ(error.Field(), "children[1].template");
    EXPECT_NE(std::string(error.what()).find("Pieces/Hosue"), std::string::npos) << error.what();
    // A failed instantiation leaves no stage behind at the scene's root, not even one holding the
    // good child.
    EXPECT_TRUE(engine::World::Get().SceneRoots().empty());

    // Deeper down, the block that asks for it is the file named.
    assets_.Write("Blocks/Broken.json", R"({ "children": [ { "children": [ { "template": "Pieces/Gone" } ] } ] })");
    assets_.Write("Stages/UsesBroken.json", R"({ "children": [ { "template": "Blocks/Broken" } ] })");
    const AssetError deeper = FailureOf("Stages/UsesBroken");
    // Blocks/Broken itself was found, so the stage is not at fault. The field path starts again at
    // the root of the block's file, with nothing of the stage's path in front.
    EXPECT_EQ(deeper.File(), "Blocks/Broken.json");
    EXPECT_EQ(deeper.Field(), "children[0].children[0].template");
    EXPECT_NE(std::string(deeper.what()).find("Pieces/Gone"), std::string::npos) << deeper.what();
}

struct AuthoringFailure {
    // Describes the case and also becomes the test's name, so two cases must not end up with the
    // same text once their punctuation is replaced.
    const char* what;
    const char* text;   // the file "Stages/Bad.json"
    const char* field;  // expected AssetError::Field()
};

// Inherits the template files too, so a case can use Pieces/House and put its mistake in the entry
// that adjusts it.
class PrefabAuthoringFailureTest : public PrefabAuthoringTest, public testing::WithParamInterface<AuthoringFailure> {};

TEST_P(PrefabAuthoringFailureTest, NamesTheFieldAndLeavesNothingBehind) {
    assets_.Write("Stages/Bad.json", GetParam().text);
    const AssetError error = FailureOf("Stages/Bad");
    EXPECT_EQ(error.File(), "Stages/Bad.json") << error.what();
    EXPECT_EQ(error.Field(), GetParam().field) << error.what();
    EXPECT_TRUE(engine::World::Get().SceneRoots().empty());
    // Some cases name a valid piece and fail in its adjustment. Zero here means that no piece is
    // woken before the whole file has proved good.
    EXPECT_EQ(PieceProbe::awakes, 0);
}

// A wrong value is reported at its own key, but a missing step has no key to point to, so the
// repeat object is named. The large grid asks for 1000 * 1000 = 1000000 copies and is refused at
// its count. The position of -3.5e38 is valid JSON and fits a double, but lies past the float
// limit of about 3.4e38.
INSTANTIATE_TEST_SUITE_P(
    MalformedAuthoring, PrefabAuthoringFailureTest,
    testing::Values(
        AuthoringFailure{"bad value for a piece field",
                         R"({"children": [{"template": "Pieces/House", "components": [{"type": "PieceProbe", "storeys": "six"}]}]})",
                         "children[0].components[0].storeys"},
        AuthoringFailure{"unknown piece field",
                         R"({"children": [{"template": "Pieces/House", "components": [{"type": "PieceProbe", "stories": 6}]}]})",
                         "children[0].components[0].stories"},
        AuthoringFailure{"zero count", R"({"children": [{"repeat": {"count": 0, "step": [1, 0, 0]}}]})",
                         "children[0].repeat.count"},
        AuthoringFailure{"no step", R"({"children": [{"repeat": {"count": 3}}]})", "children[0].repeat"},
        AuthoringFailure{"short step", R"({"children": [{"repeat": {"count": 3, "step": [1, 0]}}]})",
                         "children[0].repeat.step"},
        // Numbers a float cannot hold would place copies at infinity.
        AuthoringFailure{"step beyond a float",
                         R"({"children": [{"repeat": {"count": 3, "step": [16, 7777777777777777777777777777777777777777777777, 0]}}]})",
                         "children[0].repeat.step"},
        AuthoringFailure{"position beyond a float", R"({"children": [{"transform": {"position": [0, -3.5e38, 0]}}]})",
                         "children[0].transform.position"},
        AuthoringFailure{"grid with one step", R"({"children": [{"repeat": {"count": [2, 2], "step": [1, 0, 0]}}]})",
                         "children[0].repeat.step"},
        AuthoringFailure{"grid too large",
                         R"({"children": [{"repeat": {"count": [1000, 1000], "step": [[1, 0, 0], [0, 0, 1]]}}]})",
                         "children[0].repeat.count"},
        AuthoringFailure{"unknown repeat key", R"({"children": [{"repeat": {"count": 2, "step": [1, 0, 0], "gap": 1}}]})",
                         "children[0].repeat.gap"},
        AuthoringFailure{"each not a list", R"({"children": [{"repeat": {"count": 2, "step": [1, 0, 0], "each": {}}}]})",
                         "children[0].repeat.each"},
        AuthoringFailure{"each entry renames", R"({"children": [{"repeat": {"count": 2, "step": [1, 0, 0], "each": [{"name": "X"}]}}]})",
                         "children[0].repeat.each[0].name"},
        AuthoringFailure{"bad field in the second adjustment",
                         R"({"children": [{"template": "Pieces/House", "repeat": {"count": 2, "step": [1, 0, 0],
                            "each": [{}, {"components": [{"type": "PieceProbe", "storeys": 1.5}]}]}}]})",
                         "children[0].repeat.each[1].components[0].storeys"},
        AuthoringFailure{"the template's root repeats", R"({"repeat": {"count": 2, "step": [1, 0, 0]}})", "repeat"}),
    [](const testing::TestParamInfo<AuthoringFailure>& info) {
        // Parameterised test names may hold only letters, digits and underscores, so "zero count"
        // turns into zero_count.
        std::string name = info.param.what;
        for (char& c : name) {
            // The cast is needed because isalnum is undefined for negative values, which a plain
            // char can hold.
            c = std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
        }
        return name;
    });

}  // namespace
}  // namespace enginetest
