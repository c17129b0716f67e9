// The UI components as templates set them: every registered field reaches its component,
// references by path resolve to the components inside the template, and the rectangle's edge
// offsets are read.
#include "UiFixture.h"

#include "unit/engine/TempAssets.h"

#include "engine/resources/AssetError.h"
#include "engine/scene/Prefab.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"

namespace uitest {
namespace {

using engine::GameObject;

// Each test writes JSON through assets_, instantiates it under a fresh canvas and inspects the
// outcome. The first test builds one template with a nested button, a text and a scroll list, then
// reads the values back through the components' getters, so parsing and reference lookup are
// checked together. The second gives a field a value it cannot take and examines the text of the
// exception instead.
class TemplateFieldsTest : public UiFixture {
protected:
    enginetest::TempAssets assets_;
};

TEST_F(TemplateFieldsTest, UiFieldsAndReferencesComeFromTheFile) {
    // The references "closeBtn/icon" and "list/content" are paths from the template's root, not
    // from the object that holds them: the Button sits on closeBtn, yet its path starts with
    // closeBtn.
    assets_.Write("UI/Shop.json", R"({
      "rect": { "anchorMin": [0, 0], "anchorMax": [1, 1], "offsetMin": [20, 40], "offsetMax": [-20, -40] },
      "components": [ { "type": "CanvasGroup", "alpha": 0.5, "blocksRaycasts": false } ],
      "children": [
        { "name": "closeBtn", "rect": { "sizeDelta": [100, 100] },
          "components": [
            { "type": "Image", "material": { "name": "Spotlight", "inputs": { "_SliderX": 2, "_Center": [1, 2, 0, 0] } } },
            { "type": "Button", "interactable": false, "targetGraphic": "closeBtn/icon" } ],
          "children": [ { "name": "icon", "rect": {}, "components": [ { "type": "Image", "color": "#FF0000" } ] } ] },
        { "name": "title", "rect": {},
          "components": [ { "type": "Text", "text": "商店", "fontSize": 64, "color": "#FFFFFF", "alignment": "UpperLeft",
                            "fontStyle": "Bold", "lineSpacing": 1.5, "horizontalOverflow": "Overflow",
                            "verticalOverflow": "Truncate", "raycastTarget": true } ] },
        { "name": "list", "rect": { "sizeDelta": [400, 600] },
          "components": [ { "type": "Image" }, { "type": "RectMask2D" },
                          { "type": "ScrollRect", "content": "list/content", "vertical": true } ],
          "children": [ { "name": "content", "rect": { "sizeDelta": [400, 1200] } } ] }
      ] })");
    // The path is the written one without ".json".
    GameObject* shop = engine::Prefab::Instantiate("UI/Shop", MakeCanvas());

    // The anchors span the whole 1080×1920 canvas and the offsets pull each edge inwards, so the
    // size is 1080 - 20 - 20 = 1040 by 1920 - 40 - 40 = 1840.
    EXPECT_EQ(Rect(shop)->Rect().Size(), glm::vec2(1040, 1840));
    // The icon has no group of its own; the 0.5 comes down from the CanvasGroup on the root, two
    // levels up.
    EXPECT_FLOAT_EQ(engine::CanvasGroup::EffectiveAlpha(shop->FindDescendant("icon")), 0.5f);

    auto* button = shop->FindDescendant("closeBtn")->GetComponent<engine::Button>();
    ASSERT_NE(button, nullptr);
    EXPECT_FALSE(button->Interactable());
    // closeBtn carries an Image too, so this comparison tells the referenced child's Image from
    // the button's own.
    EXPECT_EQ(button->TargetGraphic(), shop->FindDescendant("icon")->GetComponent<engine::Image>());
    const auto& material = shop->FindDescendant("closeBtn")->GetComponent<engine::Image>()->GetMaterial();
    ASSERT_NE(material, nullptr);
    EXPECT_EQ(material->Name(), "Spotlight");
    EXPECT_FLOAT_EQ(material->GetFloat("_SliderX"), 2.0f);
    EXPECT_EQ(material->GetVector("_Center"), glm::vec4(1, 2, 0, 0));

    auto* title = shop->FindDescendant("title")->GetComponent<engine::Text>();
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(title->GetText(), "商店");
    EXPECT_EQ(title->FontSize(), 64);
    // Six hex digits give no alpha, and the colour comes out fully opaque.
    EXPECT_EQ(title->GetColor(), engine::Color(1, 1, 1, 1));
    EXPECT_EQ(title->Alignment(), engine::TextAnchor::UpperLeft);
    EXPECT_EQ(title->Style(), engine::FontStyle::Bold);
    EXPECT_FLOAT_EQ(title->LineSpacing(), 1.5f);
    EXPECT_EQ(title->HorizontalOverflow(), engine::HorizontalWrapMode::Overflow);
    EXPECT_EQ(title->VerticalOverflow(), engine::VerticalWrapMode::Truncate);
    EXPECT_TRUE(title->RaycastTarget());

    auto* scroll = shop->FindDescendant("list")->GetComponent<engine::ScrollRect>();
    ASSERT_NE(scroll, nullptr);
    // The content object lists no components; the reference resolves to its RectTransform.
    EXPECT_EQ(scroll->Content(), Rect(shop->FindDescendant("content")));
}

TEST_F(TemplateFieldsTest, ABadUiFieldNamesTheFileAndTheField) {
    assets_.Write("UI/Bad.json", R"({ "rect": {}, "components": [ { "type": "Text", "alignment": "Sideways" } ] })");
    try {
        engine::Prefab::Instantiate("UI/Bad", MakeCanvas());
        // Reached only when the bad template loads without throwing, which must count as a
        // failure.
        ADD_FAILURE() << "loaded";
    } catch (const engine::AssetError& e) {
        const std::string what = e.what();
        EXPECT_NE(what.find("UI/Bad.json"), std::string::npos) << what;
        EXPECT_NE(what.find("alignment"), std::string::npos) << what;
    }
}

}  // namespace
}  // namespace uitest
