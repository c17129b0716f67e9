// Templates: building a copy from a JSON file, fields and references in place before Awake,
// nested templates, and malformed files failing with the file and the field named.
#include <cctype>

#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include "EngineFixture.h"
#include "TempAssets.h"

#include "engine/resources/AssetError.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Prefab.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace enginetest {
namespace {

using engine::AssetError;
using engine::GameObject;
using engine::Handle;
using engine::Prefab;

// Writes small JSON templates to temporary assets, instantiates them, and inspects the objects and
// FieldHolder components that result. FieldHolder has one field for each kind of value a template
// can set and copies some of them in Awake, so the tests can tell that values and references were
// in place by then. The fixture writes the Card template, which nests the Badge template, and
// resets the shared Awake counter for every test. The failure tests add broken files and check the
// file and field in the AssetError, and that no object stays behind.
enum class Mode { First, Second, Third };

// A component with one field of each kind a template sets; Awake notes what it saw.
class FieldHolder : public engine::Component {
public:
    const char* TypeName() const override { return "FieldHolder"; }
    void Awake() override {
        ++awakes;
        countAtAwake = count;
        // The handles are read here and kept as plain pointers, so a reference resolved only after
        // Awake would show up as a difference from the handle's later value.
        targetAtAwake = target.Get();
        iconAtAwake = icon.Get();
    }

    int count = 0;
    float speed = 0.0f;
    std::string label;
    glm::vec3 offset{0.0f};
    glm::vec4 tint{0.0f};
    // Registered without names for its values, so a template has to give it as a number.
    Mode mode = Mode::First;
    Handle<GameObject> target;
    Handle<engine::Image> icon;

    // These three start with values that a correct build of the Card replaces, so an Awake that
    // ran too early, or not at all, is caught.
    int countAtAwake = -1;
    GameObject* targetAtAwake = nullptr;
    engine::Image* iconAtAwake = nullptr;
    static inline int awakes = 0;
};

// Runs during static initialisation and keeps the result for the fixture to check. The key strings
// are what templates must spell exactly: "cuont" is rejected in a case below.
const bool kFieldHolderRegistered = engine::ComponentRegistry::Register<FieldHolder>("FieldHolder", [](auto& type) {
    type.Field("count", &FieldHolder::count)
        .Field("speed", &FieldHolder::speed)
        .Field("label", &FieldHolder::label)
        .Field("offset", &FieldHolder::offset)
        .Field("tint", &FieldHolder::tint)
        .Field("mode", &FieldHolder::mode)
        .Field("target", &FieldHolder::target)
        .Field("icon", &FieldHolder::icon);
});

// The root's name differs from the file's on purpose, to show which one wins. The references point
// into "children", which come later in the file, and one of them leads to an inactive object.
const char* const kCard = R"({
  "name": "NotUsed",
  "rect": { "sizeDelta": [200, 100], "anchoredPosition": [10, 20] },
  "components": [ { "type": "FieldHolder", "count": 7, "speed": 2.5, "label": "金币",
                    "offset": [1, 2, 3], "tint": "#FF8000", "mode": 2,
                    "target": "Body/Title", "icon": "Body/Icon" } ],
  "children": [
    { "name": "Body", "children": [
        { "name": "Title", "active": false },
        { "name": "Icon", "components": [ { "type": "Image", "color": "#00FF00" } ] } ] },
    { "name": "Badge", "template": "UI/Badge", "transform": { "position": [5, 0, 0] } }
  ]
})";

// "Star" is a path from this template's own root, and it has to keep that meaning when the badge
// is nested in a card.
const char* const kBadge = R"({
  "components": [ { "type": "FieldHolder", "count": 1, "target": "Star" } ],
  "children": [ { "name": "Star" } ]
})";

class PrefabTest : public EngineFixture {
protected:
    PrefabTest() {
        EXPECT_TRUE(kFieldHolderRegistered);
        FieldHolder::awakes = 0;
        assets_.Write("UI/Card.json", kCard);
        assets_.Write("UI/Badge.json", kBadge);
    }

    // The error a failing instantiation throws (fails the test when none is thrown).
    static AssetError FailureOf(const std::string& path, GameObject* parent = nullptr) {
        // Passes the parent on, so a caller can look for leftovers under it after the failure.
        try {
            Prefab::Instantiate(path, parent);
        } catch (const AssetError& e) {
            return e;
        }
        // Reached only when the template loads; the test is marked as failed but goes on with an
        // empty error.
        ADD_FAILURE() << path << " loaded without an error";
        return AssetError("", "", "");
    }

    TempAssets assets_;
};

TEST_F(PrefabTest, CopyUnderAParentIsNamedAfterThePathWithFieldsAndReferencesSetBeforeAwake) {
    GameObject* parent = GameObject::Create("Canvas", nullptr, true);
    // An older sibling makes the index check below meaningful: the copy must be added after it, at
    // index 1.
    GameObject::Create("Earlier", parent);
    GameObject* card = Prefab::Instantiate("UI/Card", parent);

    // The name comes from the last part of the path, not from the "NotUsed" in the file.
    EXPECT_EQ(card->Name(), "Card");
    EXPECT_EQ(card->Parent(), parent);
    EXPECT_EQ(card->GetSiblingIndex(), 1);
    // The cast succeeds only if the root was created with a RectTransform, which is what the
    // file's "rect" asks for.
    auto* rect = dynamic_cast<engine::RectTransform*>(card->GetTransform());
    ASSERT_NE(rect, nullptr);
    EXPECT_EQ(rect->SizeDelta(), glm::vec2(200, 100));
    EXPECT_EQ(rect->AnchoredPosition(), glm::vec2(10, 20));

    auto* holder = card->GetComponent<FieldHolder>();
    ASSERT_NE(holder, nullptr);
    EXPECT_EQ(holder->count, 7);
    EXPECT_FLOAT_EQ(holder->speed, 2.5f);
    EXPECT_EQ(holder->label, "金币");
    EXPECT_EQ(holder->offset, glm::vec3(1, 2, 3));
    EXPECT_NEAR(holder->tint.r, 1.0f, 1e-6f);
    // The green part of #FF8000 is hexadecimal 80, which is 128 of 255 or about 0.502. The text
    // has no alpha digits, and alpha is then 1.
    EXPECT_NEAR(holder->tint.g, 128.0f / 255.0f, 1e-6f);
    EXPECT_NEAR(holder->tint.b, 0.0f, 1e-6f);
    EXPECT_NEAR(holder->tint.a, 1.0f, 1e-6f);
    // Enum numbers start at 0, so the file's 2 is the third value.
    EXPECT_EQ(holder->mode, Mode::Third);

    GameObject* title = card->FindChildPath("Body/Title");
    GameObject* icon = card->FindChildPath("Body/Icon");
    ASSERT_NE(title, nullptr);
    ASSERT_NE(icon, nullptr);
    EXPECT_FALSE(title->ActiveSelf());
    // The title is inactive, and the path still leads to it.
    EXPECT_EQ(holder->target.Get(), title);
    // The path names an object, but the handle is for a component, so it must lead to the Image on
    // that object.
    EXPECT_EQ(holder->icon.Get(), icon->GetComponent<engine::Image>());
    EXPECT_EQ(holder->icon->GetColor(), glm::vec4(0, 1, 0, 1));
    // Awake saw the file's values and the resolved references.
    EXPECT_EQ(holder->countAtAwake, 7);
    EXPECT_EQ(holder->targetAtAwake, title);
    EXPECT_EQ(holder->iconAtAwake, holder->icon.Get());
}

TEST_F(PrefabTest, NestedTemplateIsBuiltInPlaceAndEachCopyPointsIntoItself) {
    GameObject* first = Prefab::Instantiate("UI/Card");
    GameObject* second = Prefab::Instantiate("UI/Card");
    // Each card holds two FieldHolders, its own and the badge's, so two cards wake four.
    EXPECT_EQ(FieldHolder::awakes, 4);

    GameObject* badge = first->FindChildPath("Badge");
    ASSERT_NE(badge, nullptr);
    // The position is given where the badge is used, not in the badge's file, so it has to be
    // applied on top of the nested template.
    EXPECT_EQ(badge->GetTransform()->LocalPosition(), glm::vec3(5, 0, 0));
    auto* badgeHolder = badge->GetComponent<FieldHolder>();
    ASSERT_NE(badgeHolder, nullptr);
    EXPECT_EQ(badgeHolder->count, 1);
    // Seen from the card, this object would be Badge/Star; finding it as "Star" shows that the
    // nested file's references start at the badge.
    EXPECT_EQ(badgeHolder->target.Get(), badge->FindChildPath("Star"));
    EXPECT_EQ(badgeHolder->targetAtAwake, badge->FindChildPath("Star"));

    EXPECT_EQ(second->GetComponent<FieldHolder>()->target.Get(), second->FindChildPath("Body/Title"));
    // Compared with the first card as well, since a reference resolved once and then shared would
    // point both cards to the same title.
    EXPECT_NE(second->GetComponent<FieldHolder>()->target.Get(), first->FindChildPath("Body/Title"));
    // Plain-template instantiation at the scene's root.
    EXPECT_EQ(Prefab::Instantiate("UI/Badge")->Name(), "Badge");
}

struct FailureCase {
    // Also turned into the test's name, so it has to stay different from the other cases.
    const char* what;
    const char* text;   // the file "Bad/Case.json"
    const char* file;   // expected AssetError::File()
    const char* field;  // expected AssetError::Field()
};

class PrefabFailureTest : public PrefabTest, public testing::WithParamInterface<FailureCase> {};

TEST_P(PrefabFailureTest, NamesTheFileAndTheFieldAndLeavesNothingBehind) {
    assets_.Write("Bad/Case.json", GetParam().text);
    // Written for every case, though only the nested-template case refers to it. Its fault is text
    // in a number field.
    assets_.Write("Bad/Inner.json", R"({"components": [{"type": "FieldHolder", "speed": "fast"}]})");
    // With a parent given, a half-built copy would remain as its child, which the check for no
    // children would find.
    GameObject* parent = GameObject::Create("Parent");
    const AssetError error = FailureOf("Bad/Case", parent);
    EXPECT_EQ(error.File(), GetParam().file);
    EXPECT_EQ(error.Field(), GetParam().field);
    // The message has to contain the file's name as well, since the text may be all that the
    // template's writer sees.
    EXPECT_NE(std::string(error.what()).find(GetParam().file), std::string::npos) << error.what();
    EXPECT_TRUE(parent->Children().empty());
    EXPECT_EQ(FieldHolder::awakes, 0);
}

// The blame goes to the file that has to be corrected: a missing template is reported in the file
// that asks for it, a bad field in the nested file that holds it. Broken JSON has no field to
// name, so the field is empty. The template that contains itself must be stopped at the reference
// back to it, because building it would otherwise never end.
INSTANTIATE_TEST_SUITE_P(
    MalformedFiles, PrefabFailureTest,
    testing::Values(
        FailureCase{"unknown type", R"({"components": [{"type": "Nope"}]})", "Bad/Case.json", "components[0].type"},
        FailureCase{"unknown field", R"({"components": [{"type": "FieldHolder", "cuont": 1}]})", "Bad/Case.json",
                    "components[0].cuont"},
        FailureCase{"text for a number",
                    R"({"children": [{"name": "A"}, {"components": [{"type": "FieldHolder", "count": "7"}]}]})",
                    "Bad/Case.json", "children[1].components[0].count"},
        FailureCase{"fraction for a whole number", R"({"components": [{"type": "FieldHolder", "count": 1.5}]})",
                    "Bad/Case.json", "components[0].count"},
        FailureCase{"short vector", R"({"components": [{"type": "FieldHolder", "offset": [1, 2]}]})",
                    "Bad/Case.json", "components[0].offset"},
        FailureCase{"bad colour", R"({"components": [{"type": "FieldHolder", "tint": "#GG0000"}]})",
                    "Bad/Case.json", "components[0].tint"},
        FailureCase{"enum by name without names", R"({"components": [{"type": "FieldHolder", "mode": "Third"}]})",
                    "Bad/Case.json", "components[0].mode"},
        FailureCase{"dangling object reference",
                    R"({"components": [{"type": "FieldHolder", "target": "Body/Missing"}], "children": [{"name": "Body"}]})",
                    "Bad/Case.json", "components[0].target"},
        FailureCase{"reference to an object without the component",
                    R"({"children": [{"name": "Plain"}], "components": [{"type": "FieldHolder", "icon": "Plain"}]})",
                    "Bad/Case.json", "components[0].icon"},
        FailureCase{"unknown object key", R"({"children": [{"nmae": "A"}]})", "Bad/Case.json", "children[0].nmae"},
        FailureCase{"unknown rect field", R"({"children": [{"rect": {"sizeDelta": [1, 1], "sise": [2, 2]}}]})",
                    "Bad/Case.json", "children[0].rect.sise"},
        FailureCase{"bad JSON", R"({"components": [)", "Bad/Case.json", ""},
        FailureCase{"missing nested template", R"({"children": [{"template": "Bad/Gone"}]})", "Bad/Case.json",
                    "children[0].template"},
        FailureCase{"bad field in a nested template", R"({"children": [{"template": "Bad/Inner"}]})",
                    "Bad/Inner.json", "components[0].speed"},
        FailureCase{"template containing itself", R"({"children": [{"children": [{"template": "Bad/Case"}]}]})",
                    "Bad/Case.json", "children[0].children[0].template"}),
    [](const testing::TestParamInfo<FailureCase>& info) {
        std::string name = info.param.what;
        for (char& c : name) {
            // Replaces spaces and other characters that a test name cannot hold; the cast keeps
            // isalnum within its defined range.
            c = std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
        }
        return name;
    });

TEST_F(PrefabTest, ARectOnANestedTemplateThatIsNoUiObjectFailsAtTheRect) {
    // Box has a "transform" and no "rect", so its root is not a UI object, even though the panel
    // that holds it is one.
    assets_.Write("Plain/Box.json", R"({"name": "Box", "transform": {"position": [1, 2, 3]}})");
    assets_.Write("Plain/Panel.json", R"({"name": "Panel", "rect": {}, "children": [
        {"template": "Plain/Box", "rect": {"sizeDelta": [10, 10]}}]})");
    const AssetError error = FailureOf("Plain/Panel");
    EXPECT_EQ(error.File(), "Plain/Panel.json");
    // Box is valid by itself and fails only because of the rect added where it is used, so the
    // error names the panel's entry.
    EXPECT_EQ(error.Field(), "children[0].rect");
}

TEST_F(PrefabTest, PathsLeavingTheAssetsFolderAreRefusedEvenWhenTheFileExists) {
    // The file is really written outside the folder, so the refusal cannot be put down to a
    // missing file.
    assets_.Write("../Outside.json", R"({"name": "Outside"})");
    // Covers leaving directly, going down first and then up too far, an absolute path, and an
    // empty one.
    for (const char* path : {"../Outside", "UI/../../Outside", "/etc/hostname", ""}) {
        // Adds the path to any failure message in this round of the loop, which would otherwise
        // not say which of the four failed.
        SCOPED_TRACE(path);
        EXPECT_NE(std::string(FailureOf(path).what()), "");
        // Exists must agree with the loader: a path that cannot be loaded is not reported as
        // present.
        EXPECT_FALSE(engine::Resources::Exists(path));
    }
    EXPECT_TRUE(engine::World::Get().SceneRoots().empty());
    // A path that goes down and back up inside the folder is fine.
    EXPECT_EQ(Prefab::Instantiate("Bad/../UI/Badge")->Name(), "Badge");
}

}  // namespace
}  // namespace enginetest
