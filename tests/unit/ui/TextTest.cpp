// Text layout with the real DejaVu metrics: wrapping at the rectangle's width, hard breaks,
// words too long for a line, CJK text without spaces, truncation, spacing, and preferred
// sizes that grow with the lines.
#include <string>

#include "UiFixture.h"

#include "engine/ui/Text.h"
#include "engine/ui/TextLayout.h"

namespace uitest {
namespace {

using engine::GameObject;
using engine::TextLayout;

// MakeText puts a label of font size 36 on its own canvas, and the tests read the lines that
// Layout returns and the preferred sizes. Where the breaks fall depends on the font's metrics, so
// most checks use bounds, rejoined text or multiples of the measured line height instead of fixed
// pixel values. A change of font size or box size can therefore upset the assumptions about how
// many lines fit.
class TextTest : public UiFixture {
protected:
    engine::Text* MakeText(const std::string& content, glm::vec2 size) {
        GameObject* o = Widget("Label", MakeCanvas(), {540, 960}, size);
        auto* text = o->AddComponent<engine::Text>();
        text->SetText(content);
        text->SetFontSize(36);
        return text;
    }
    static std::string Joined(const TextLayout::Result& r) {
        std::string all;
        for (const auto& line : r.lines) {
            // The bar goes before every line once there is text, so an empty last line still
            // shows: "a", "b" and "" give "a|b|".
            all += (all.empty() ? "" : "|") + line.text;
        }
        return all;
    }
};

TEST_F(TextTest, TheRealFontsAreFound) {
    EXPECT_TRUE(TextLayout::Available());
    // If bold text were measured with the normal face, the two widths would be equal.
    EXPECT_GT(TextLayout::MeasureWidth("Collect", engine::FontStyle::Bold, 44),
              TextLayout::MeasureWidth("Collect", engine::FontStyle::Normal, 44));
}

TEST_F(TextTest, WrapsBetweenWordsWithinTheWidthAndGrowsInHeight) {
    engine::Text* text = MakeText("While you were away your weapons earned coins", {300, 100});
    const TextLayout::Result& r = text->Layout(1.0f);

    ASSERT_GE(r.lines.size(), 3u);
    for (const auto& line : r.lines) {
        EXPECT_LE(line.width, 300.0f) << line.text;
        // The space at a wrap point is kept on neither line, which is why the loop below puts one
        // back between lines.
        EXPECT_NE(line.text.back(), ' ');
    }
    std::string words;
    for (const auto& line : r.lines) {
        words += (words.empty() ? "" : " ") + line.text;
    }
    EXPECT_EQ(words, "While you were away your weapons earned coins");

    const float oneLine = MakeText("While", {300, 100})->PreferredHeight();
    EXPECT_FLOAT_EQ(oneLine, TextLayout::LineHeight(engine::FontStyle::Normal, 36));
    EXPECT_FLOAT_EQ(text->PreferredHeight(), oneLine * static_cast<float>(r.lines.size()));

    text->SetLineSpacing(2.0f);
    // The spacing applies between lines and not to the first: three lines at spacing 2 take 1 + 2
    // * 2 = 5 line heights.
    EXPECT_FLOAT_EQ(text->PreferredHeight(), oneLine * (1.0f + 2.0f * static_cast<float>(r.lines.size() - 1)));
}

TEST_F(TextTest, HardBreaksLongWordsAndCjkText) {
    // The final newline opens a third, empty line.
    EXPECT_EQ(Joined(MakeText("a\nb\n", {300, 100})->Layout(1.0f)), "a|b|");

    const TextLayout::Result& word = MakeText("Supercalifragilistic", {120, 100})->Layout(1.0f);
    EXPECT_GE(word.lines.size(), 3u);
    std::string rejoined;
    for (const auto& line : word.lines) {
        EXPECT_LE(line.width, 120.0f);
        rejoined += line.text;
    }
    // A word wider than the box is split between characters, with no hyphen added and nothing
    // lost.
    EXPECT_EQ(rejoined, "Supercalifragilistic");

    const TextLayout::Result& cjk = MakeText("金币金币金币金币", {100, 100})->Layout(1.0f);
    EXPECT_GE(cjk.lines.size(), 2u);
    for (const auto& line : cjk.lines) {
        EXPECT_LE(line.width, 100.0f);
    }
}

TEST_F(TextTest, OverflowKeepsOneLineAndTruncateDropsLinesBelowTheBox) {
    engine::Text* text = MakeText("While you were away your weapons earned coins", {300, 100});
    text->SetHorizontalOverflow(engine::HorizontalWrapMode::Overflow);
    EXPECT_EQ(text->Layout(1.0f).lines.size(), 1u);
    EXPECT_GT(text->PreferredWidth(), 300.0f);

    text->SetHorizontalOverflow(engine::HorizontalWrapMode::Wrap);
    text->SetVerticalOverflow(engine::VerticalWrapMode::Truncate);
    const float lineHeight = TextLayout::LineHeight(engine::FontStyle::Normal, 36);
    // Together the two asserts hold the line height between 33.3 and 50, so exactly two whole
    // lines fit the box of 100. With another font size the count expected below could be wrong.
    ASSERT_LT(2.0f * lineHeight, 100.0f);
    ASSERT_GT(3.0f * lineHeight, 100.0f);
    EXPECT_EQ(text->Layout(1.0f).lines.size(), 2u);
    EXPECT_GT(text->PreferredHeight(), 100.0f);  // the preferred height still counts every line

    // A height of 10 is less than one line.
    Rect(text->GetGameObject())->SetSizeDelta({300, 10});
    EXPECT_EQ(text->Layout(1.0f).lines.size(), 1u);  // the first line always shows
}

TEST_F(TextTest, BadBytesAndEmptyTextAreSafe) {
    // The byte ff cannot begin a character and becomes one replacement mark. The bytes e4 b8 are
    // the start of a three-byte character cut short, and each becomes its own mark. The literals
    // are split because "ab" would otherwise be read as part of the hex escape.
    EXPECT_EQ(TextLayout::Sanitize("\xff" "ab\xe4\xb8"), "\xEF\xBF\xBD" "ab\xEF\xBF\xBD\xEF\xBF\xBD");
    EXPECT_EQ(TextLayout::Sanitize("金币 \xEF\xBF\xBD"), "金币 \xEF\xBF\xBD");
    // Here c3 lacks its continuation byte, and a0 and a1 are continuation bytes without a lead.
    engine::Text* text = MakeText("\xc3(\xa0\xa1", {300, 100});
    EXPECT_EQ(text->Layout(1.0f).lines.size(), 1u);

    text->SetText("");
    // Empty text has no lines at all, unlike the empty line after a final newline, so its height
    // is zero.
    EXPECT_TRUE(text->Layout(1.0f).lines.empty());
    EXPECT_FLOAT_EQ(text->PreferredHeight(), 0.0f);
    EXPECT_FLOAT_EQ(text->PreferredWidth(), 0.0f);
}

}  // namespace
}  // namespace uitest
