// Story text sizing: the width follows the line's UTF-16 code units (CJK ideographs wider),
// clamped into [120, 840]; both texts get the same size and the same line.
#include <gtest/gtest.h>

#include <string>

#include "StoryFixture.h"
#include "engine/scene/Prefab.h"
#include "game/shoot/PlotTxt.h"

namespace {

std::string Repeat(const std::string& unit, int times) {
    std::string out;
    for (int i = 0; i < times; ++i) {
        out += unit;
    }
    return out;
}

TEST(PlotTxtWidth, FollowsCodeUnitsAndClamps) {
    struct Case {
        std::string text;
        int fontSize;
        float width;
    };
    const Case cases[] = {
        {"abcdefghij", 40, 240.0f},                   // 10 Latin: 40 × 10 × 0.6
        {Repeat("\u4F60", 30), 40, 840.0f},          // 30 CJK: 1320, clamped
        {"abc", 40, 120.0f},                          // 72, clamped up
        {"", 40, 120.0f},
        {"\u4F60\u597D" + std::string("abc"), 36, 36 * 2 * 1.1f + 36 * 3 * 0.6f},
        {Repeat("\u4E00", 3) + Repeat("\u9FBB", 2), 40, 40 * 5 * 1.1f},  // both ends of the range
        {Repeat("\u4DFF", 5) + Repeat("\u9FBC", 5), 40, 40 * 10 * 0.6f},  // just outside it
        {Repeat("\u00E9", 10), 40, 240.0f},           // two UTF-8 bytes, one unit each
        {Repeat("\U0001F3AF", 5), 40, 240.0f},        // beyond the basic plane: two units each
        {std::string("ab\xFF\x80") + "cdefgh", 40, 240.0f},  // malformed bytes count one unit each
    };
    for (const Case& c : cases) {
        EXPECT_FLOAT_EQ(PlotTxt::TextWidth(c.text, c.fontSize), c.width) << c.text;
    }
}

class PlotTxtTest : public storytest::StoryFixture {
protected:
    // A PlotTxt with two 40-point texts under the canvas.
    PlotTxt* Make() {
        engine::GameObject* root = engine::GameObject::Create("line", canvas, true);
        auto* txt = root->AddComponent<PlotTxt>();
        for (const char* name : {"up", "down"}) {
            engine::GameObject* o = engine::GameObject::Create(name, root, true);
            Rect(o)->SetSizeDelta({50.0f, 50.0f});
            auto* text = o->AddComponent<engine::Text>();
            text->SetFontSize(40);
            (std::string(name) == "up" ? txt->txtUp : txt->txtDown) = text;
        }
        return txt;
    }
};

TEST_F(PlotTxtTest, SizesBothTextsAndShowsTheLineInBoth) {
    const std::pair<std::string, float> cases[] = {
        {"abcdefghij", 240.0f}, {Repeat("\u4F60", 30), 840.0f}, {"abc", 120.0f}};
    PlotTxt* txt = Make();
    for (const auto& [line, width] : cases) {
        txt->SetString(line);
        for (engine::Text* text : {txt->txtUp.Get(), txt->txtDown.Get()}) {
            EXPECT_EQ(text->GetText(), line);
            EXPECT_FLOAT_EQ(text->GetRectTransform()->Rect().width, width) << line;
            EXPECT_FLOAT_EQ(text->GetRectTransform()->Rect().height, 200.0f) << line;
        }
    }
}

TEST_F(PlotTxtTest, ABubbleFrameFitsItsText) {
    engine::GameObject* bubble = engine::Prefab::Instantiate("UI/PlotLeftUi", canvas);
    auto* txt = bubble->GetComponentInChildren<PlotTxt>(true);
    ASSERT_NE(txt, nullptr);
    ASSERT_TRUE(txt->bubble);
    txt->SetString("Hi");
    const float shortHeight = txt->bubble->Rect().height;
    const float shortWidth = txt->bubble->Rect().width;
    txt->SetString(Repeat("a long line that wraps ", 6));
    EXPECT_GT(txt->bubble->Rect().height, shortHeight);  // more lines, taller bubble
    EXPECT_GT(txt->bubble->Rect().width, shortWidth);
    EXPECT_LE(txt->bubble->Rect().width, PlotTxt::MaxWidth + 2 * txt->bubblePadding.x);
}

}  // namespace
