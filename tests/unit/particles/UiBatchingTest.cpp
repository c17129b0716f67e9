// The batched UI pass against the plain one (each graphic its own draw call, in tree order):
// a busy screen of overlapping sliced frames, pictures, texts, a clipped list, fills, a faded
// group and a turned picture must come out pixel for pixel the same, in far fewer calls.
#include <nlohmann/json.hpp>

#include "GlWindowFixture.h"

#include "engine/render/Camera.h"
#include "engine/scene/Prefab.h"

namespace particletest {
namespace {

using nlohmann::json;

// A widget at (x, y) of size (w, h) in reference units from the canvas's lower-left corner.
json Widget(const std::string& name, float x, float y, float w, float h, json components, json children = json::array()) {
    return {{"name", name},
            {"rect", {{"anchorMin", {0, 0}}, {"anchorMax", {0, 0}}, {"pivot", {0, 0}}, {"anchoredPosition", {x, y}}, {"sizeDelta", {w, h}}}},
            {"components", std::move(components)},
            {"children", std::move(children)}};
}

json Busy() {
    json children = json::array();
    children.push_back(Widget("Back", 0, 0, 1080, 1920, {{{"type", "Image"}, {"color", "#1E2533"}}}));
    // A grid of cells that overlap their neighbours by 30 units: frame, picture, badge, label.
    for (int i = 0; i < 16; ++i) {
        const float x = 40.0f + static_cast<float>(i % 4) * 250.0f;
        const float y = 200.0f + static_cast<float>(i / 4) * 290.0f;
        const std::string picture = i % 3 == 0 ? "Sprites/Weapons/Weapon3" : "Sprites/Icons/Coin";
        json cell = json::array();
        cell.push_back(Widget("Picture", 20, 20, 240, 200,
                              {{{"type", "Image"}, {"sprite", picture}, {"preserveAspect", true}}}));
        cell.push_back(Widget("Badge", 200, 200, 90, 90, {{{"type", "Image"}, {"sprite", "Sprites/UI/Circle"}, {"color", "#F5C542"}}}));
        cell.push_back(Widget("Label", 20, 10, 240, 60,
                              {{{"type", "Text"}, {"text", "LV." + std::to_string(i + 1)}, {"fontSize", 44},
                                {"color", "#FFFFFF"}, {"alignment", "MiddleCenter"}}}));
        children.push_back(Widget("Cell" + std::to_string(i), x, y, 280, 260,
                                  {{{"type", "Image"}, {"sprite", "Sprites/UI/CellSlot"}, {"imageType", "Sliced"}}}, cell));
    }
    // A clipped strip whose pictures run past its ends.
    json strip = json::array();
    for (int i = 0; i < 7; ++i) {
        strip.push_back(Widget("Coin" + std::to_string(i), -80.0f + static_cast<float>(i) * 160.0f, 10, 150, 150,
                               {{{"type", "Image"}, {"sprite", "Sprites/Icons/Coin"}}}));
    }
    children.push_back(Widget("Strip", 100, 1400, 880, 170, {{{"type", "RectMask2D"}}, {{"type", "Image"}, {"color", "#3A4458"}}}, strip));
    // Fills, a faded group and a turned picture, over the grid.
    children.push_back(Widget("Radial", 100, 1620, 200, 200,
                              {{{"type", "Image"}, {"sprite", "Sprites/UI/Circle"}, {"fillMethod", "Radial"}, {"fillAmount", 0.7}}}));
    children.push_back(Widget("Bar", 350, 1680, 600, 60,
                              {{{"type", "Image"}, {"color", "#7CF29A"}, {"fillMethod", "Horizontal"}, {"fillAmount", 0.4}}}));
    children.push_back(Widget("Faded", 300, 700, 500, 300, {{{"type", "CanvasGroup"}, {"alpha", 0.5}}, {{"type", "Image"}, {"sprite", "Sprites/UI/CellSlot"}, {"imageType", "Sliced"}}},
                              json::array({Widget("Note", 20, 100, 460, 100, {{{"type", "Text"}, {"text", "Half seen\nover the grid"}, {"fontSize", 40}, {"color", "#F4F6FA"}}})})));
    json turned = Widget("Turned", 600, 900, 260, 260, {{{"type", "Image"}, {"sprite", "Sprites/Weapons/Weapon3"}}});
    turned["transform"] = {{"rotation", {0, 0, 25}}};
    children.push_back(turned);
    return {{"name", "Busy"},
            {"rect", {{"anchorMin", {0, 0}}, {"anchorMax", {0, 0}}, {"pivot", {0, 0}}, {"sizeDelta", {1080, 1920}}}},
            {"components", json::array({{{"type", "Canvas"}}})},
            {"children", children}};
}

class UiBatchingTest : public GlWindowFixture {};

TEST_F(UiBatchingTest, BatchesDrawTheSamePictureAsOneCallPerGraphic) {
    TempAssets assets;
    // Generated sprites live in the build's generated folder.
    const std::filesystem::path source = engine::Resources::GeneratedRoot();
    for (const char* file : {"Sprites/UI/CellSlot.png", "Sprites/UI/CellSlot.meta.json", "Sprites/UI/Circle.png",
                             "Sprites/Icons/Coin.png", "Sprites/Weapons/Weapon3.png"}) {
        std::ifstream in(source / file, std::ios::binary);
        ASSERT_TRUE(in) << file << " (the art generator makes it)";
        assets.Write(file, std::string(std::istreambuf_iterator<char>(in), {}));
    }
    assets.Write("UI/Busy.json", Busy().dump());
    engine::GameObject* eye = engine::GameObject::Create("Main Camera");
    eye->SetTag("MainCamera");
    eye->AddComponent<engine::Camera>()->SetBackgroundColor({0.1f, 0.1f, 0.1f, 1.0f});
    engine::Prefab::Instantiate("UI/Busy");

    engine::UiRenderer& ui = GetRenderer().Ui();
    ui.SetBatching(false);
    const auto plain = DrawFrames(2);
    const int plainCalls = ui.DrawCalls();
    ui.SetBatching(true);
    const auto batched = DrawFrames(1);
    const int batchedCalls = ui.DrawCalls();

    EXPECT_EQ(ui.LastStats().graphics, plainCalls);
    EXPECT_LT(batchedCalls * 3, plainCalls * 2);  // overlapping neighbours keep some apart
    ASSERT_EQ(plain.size(), batched.size());
    size_t differing = 0;
    for (size_t i = 0; i < plain.size(); ++i) {
        differing += plain[i] != batched[i] ? 1 : 0;
    }
    EXPECT_EQ(differing, 0u) << "of " << plain.size() << " bytes";
    // And the picture is the busy screen: a gold coin where the second cell's picture is.
    const glm::vec3 coin = PixelAt(batched, 107, 400);
    EXPECT_GT(coin.r, 0.8f);
    EXPECT_LT(coin.b, 0.4f);
}

}  // namespace
}  // namespace particletest
