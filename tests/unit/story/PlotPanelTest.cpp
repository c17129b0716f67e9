// The story panel on its real templates: one line per pointer press, where each widget goes,
// the chat growing and scrolling to its newest line, a new story clearing the old one, and the
// events of the closing buttons.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "StoryFixture.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/core/EventCenter.h"
#include "game/shoot/PlotPanel.h"
#include "game/shoot/PlotTxt.h"

namespace {

// Plays stories on the chat panel as a player would: SetPlot takes lines built by Line and shows
// the first at once, and each Press on an empty spot asks for the next. The tests then list the
// live widgets and compare their positions with the heights and gaps above them. Button tests
// click a widget directly and watch the events that come out of EventCenter. A handler added there
// may point at the fixture, so each test that adds one removes it with the same object before it
// ends.
PlotStruct Line(PlotType type, const std::string& text) {
    PlotStruct plot;
    plot.plotType = type;
    plot.PlotStr = text;
    return plot;
}

// A point on the panel's own background, away from every widget.
constexpr glm::vec2 kEmptySpot{540.0f, 30.0f};

class PlotPanelTest : public storytest::StoryFixture {
protected:
    void SetUp() override {
        StoryFixture::SetUp();
        panel = Open<PlotPanel>(UIPanelType::PlotPanel);
    }

    // The chat's widgets that are not being destroyed, in order.
    std::vector<engine::GameObject*> Widgets() const {
        // Widgets of a replaced story can still be among the children until a frame has run, so
        // counting the raw children would mix old and new.
        std::vector<engine::GameObject*> out;
        for (const auto& child : panel->plotParent->GetGameObject()->Children()) {
            if (!child->IsDestroying()) {
                out.push_back(child.get());
            }
        }
        return out;
    }
    static glm::vec2 Pos(const engine::GameObject* o) { return Rect(o)->AnchoredPosition(); }
    static float Height(const engine::GameObject* o) { return Rect(o)->Rect().height; }
    // Only for bubbles, whose visible frame is the first child; images and buttons are measured at
    // the root with Height. The widget must have a child.
    static float BubbleHeight(const engine::GameObject* o) { return Height(o->Children().front().get()); }
    static engine::Button* ButtonOf(const engine::GameObject* o) {
        return o->GetComponentInChildren<engine::Button>(true);
    }

    void Press() { Tap(kEmptySpot); }

public:
    int Raised() const { return raised; }
    // Public because each TEST_F body is a derived class, and C++ does not let it form
    // &PlotPanelTest::OnRaised from a protected member.
    void OnRaised() { ++raised; }

protected:

    PlotPanel* panel = nullptr;
    int raised = 0;
};

TEST_F(PlotPanelTest, EachPressShowsOneMoreLineAndNothingPastTheEnd) {
    panel->SetPlot({Line(PlotType::OtherPlot, "one"), Line(PlotType::SelfPlot, "two"),
                    Line(PlotType::OtherPlot, "three")});
    EXPECT_EQ(Widgets().size(), 1u);
    Frames(10);  // time alone reveals nothing
    EXPECT_EQ(Widgets().size(), 1u);
    Press();
    EXPECT_EQ(Widgets().size(), 2u);
    // The first of these three presses shows the last line; the other two find nothing left.
    Press();
    Press();
    Press();
    EXPECT_EQ(Widgets().size(), 3u);
    EXPECT_EQ(panel->plotIndex, 3);  // presses past the end show nothing
    auto* text = Widgets()[2]->GetComponentInChildren<PlotTxt>(true);
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(TextOf(text->txtUp), "three");
}

TEST_F(PlotPanelTest, WidgetsStackFromTheTopBySideAndKind) {
    panel->SetPlot({Line(PlotType::OtherPlot, "Who is this?"), Line(PlotType::SelfImage, "UI/Plot/Self/Portrait1"),
                    Line(PlotType::OtherImage, "UI/Plot/Photo1"), Line(PlotType::SelfPlot, "A friend."),
                    Line(PlotType::EventButton, "Go|PlotsComplete"),
                    Line(PlotType::EventButton, "Later|PlotToBeContinueBtn")});
    // SetPlot has already shown the first line, so five presses bring out all six.
    for (int i = 0; i < 5; ++i) {
        Press();
    }
    const auto w = Widgets();
    ASSERT_EQ(w.size(), 6u);
    // Positions run downwards from -20, each top being the previous top less that widget's height
    // and the gap. With a bubble of 80 and a gap of 10, for example, the second widget would sit
    // at -20 - 80 - 10 = -110.
    const float space = panel->space;
    EXPECT_FLOAT_EQ(Pos(w[0]).y, -20.0f);
    // After a bubble: below the bubble itself (the bubble template's root has no height).
    EXPECT_LE(Height(w[0]), 1.0f);
    EXPECT_FLOAT_EQ(Pos(w[1]).y, -20.0f - BubbleHeight(w[0]) - space);
    // The player's image hangs from the right edge, the other side's from the left.
    EXPECT_EQ(Rect(w[1])->Pivot(), glm::vec2(1.0f, 1.0f));
    EXPECT_FLOAT_EQ(Pos(w[1]).x, -15.0f);
    EXPECT_EQ(Rect(w[2])->Pivot(), glm::vec2(0.0f, 1.0f));
    EXPECT_FLOAT_EQ(Pos(w[2]).x, 15.0f);
    // After an image: below the image.
    EXPECT_FLOAT_EQ(Pos(w[2]).y, Pos(w[1]).y - Height(w[1]) - space);
    EXPECT_FLOAT_EQ(Pos(w[3]).y, Pos(w[2]).y - Height(w[2]) - space);
    EXPECT_FLOAT_EQ(Pos(w[4]).y, Pos(w[3]).y - BubbleHeight(w[3]) - space);
    // A second button goes under the first, so both choices show.
    EXPECT_FLOAT_EQ(Pos(w[5]).y, Pos(w[4]).y - Height(w[4]) - space);
    EXPECT_EQ(w[4]->Name(), "PlotButtonUi");
    // The text before the bar is the caption; the part after it names the event and is not shown.
    EXPECT_EQ(TextOf(w[4]->GetComponentInChildren<PlotTxt>(true)->txtUp), "Go");
}

TEST_F(PlotPanelTest, TheChatGrowsToItsWidgetsAndScrollsToTheNewest) {
    std::vector<PlotStruct> story;
    for (int i = 0; i < 10; ++i) {
        story.push_back(Line(i % 2 ? PlotType::SelfPlot : PlotType::OtherPlot, "line " + std::to_string(i)));
    }
    panel->SetPlot(story);
    const float initial = panel->initeHeight;
    EXPECT_GT(initial, 0.0f);
    // Nine presses, with the line SetPlot shows, make ten bubbles.
    for (int i = 0; i < 9; ++i) {
        Press();
    }
    // Every widget counts with its bubble height and one gap, the last one included. The
    // comparison needs a sum above initeHeight, because a short chat keeps that height.
    float sum = 0.0f;
    for (engine::GameObject* w : Widgets()) {
        sum += BubbleHeight(w) + panel->space;
    }
    ASSERT_GT(sum, initial);  // ten bubbles outgrow the view
    EXPECT_FLOAT_EQ(panel->plotParent->Rect().height, sum);
    EXPECT_FLOAT_EQ(panel->contentHeight, sum);
    // Twelve frames of 1/30 s make 0.4 s, enough for the scroll to finish. Position 0 is the
    // bottom of the chat and 1 the top.
    Frames(12);  // the 0.3 s scroll
    EXPECT_NEAR(panel->scroll->VerticalNormalizedPosition(), 0.0f, 1e-3f);
}

TEST_F(PlotPanelTest, ANewStoryClearsTheOldOne) {
    std::vector<PlotStruct> story(12, Line(PlotType::OtherPlot, "old"));
    panel->SetPlot(story);
    for (int i = 0; i < 11; ++i) {
        Press();
    }
    Frames(12);
    // The old story must have outgrown the view, or the return to initeHeight below would prove
    // nothing.
    ASSERT_GT(panel->plotParent->Rect().height, panel->initeHeight);
    panel->SetPlot({Line(PlotType::SelfPlot, "new")});
    // One frame lets the old widgets really go, so the raw child count can be checked as well as
    // the filtered one.
    Frames(1);
    const auto w = Widgets();
    ASSERT_EQ(w.size(), 1u);
    EXPECT_EQ(panel->plotParent->GetGameObject()->Children().size(), 1u);
    EXPECT_FLOAT_EQ(Pos(w[0]).y, -20.0f);
    EXPECT_EQ(panel->plotIndex, 1);
    EXPECT_FLOAT_EQ(panel->plotParent->Rect().height, panel->initeHeight);
    EXPECT_FLOAT_EQ(panel->contentHeight, panel->initeHeight);
    EXPECT_NEAR(panel->scroll->VerticalNormalizedPosition(), 1.0f, 1e-3f);
}

TEST_F(PlotPanelTest, AButtonRaisesTheEventItNamesWithoutArgument) {
    const CallBack<> handler(this, &PlotPanelTest::OnRaised);
    EventCenter::AddListener(GameEventType::PlotsComplete, handler);
    panel->SetPlot({Line(PlotType::EventButton, "Take the job|PlotsComplete")});
    engine::Button* button = ButtonOf(Widgets()[0]);
    ASSERT_NE(button, nullptr);
    button->Click();
    EXPECT_EQ(Raised(), 1);
    // The button stays usable after a click: each click raises the event once more.
    button->Click();
    EXPECT_EQ(Raised(), 2);
    EventCenter::RemoveListener(GameEventType::PlotsComplete, handler);
}

TEST_F(PlotPanelTest, ButtonsNamingNoEventRaiseNothing) {
    const CallBack<> handler(this, &PlotPanelTest::OnRaised);
    EventCenter::AddListener(GameEventType::PlotsComplete, handler);
    // No bar, wrong letter case, nothing after the bar, and an unknown name. The second shows that
    // event names are matched with their exact case.
    for (const char* caption : {"Take the job", "Take the job|plotscomplete", "Take the job|", "Take|NoSuchEvent"}) {
        panel->SetPlot({Line(PlotType::EventButton, caption)});
        Frames(1);
        engine::Button* button = ButtonOf(Widgets()[0]);
        ASSERT_NE(button, nullptr) << caption;
        button->Click();
    }
    EXPECT_EQ(Raised(), 0);
    EventCenter::RemoveListener(GameEventType::PlotsComplete, handler);
}

TEST_F(PlotPanelTest, AnEventWithArgumentHandlersIsLoggedNotThrown) {
    // The button raises its event without an argument, while this handler expects an int, so the
    // two cannot be matched.
    const CallBack<int> handler([](int) {});
    EventCenter::AddListener(GameEventType::StageSelectBtnClick, handler);
    panel->SetPlot({Line(PlotType::EventButton, "Pick|StageSelectBtnClick")});
    // Empties the log first, so the single line counted below can only come from the click.
    engine::Log::TakeCollected();
    EXPECT_NO_THROW(ButtonOf(Widgets()[0])->Click());
    const auto lines = engine::Log::TakeCollected();
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_NE(lines[0].find("StageSelectBtnClick"), std::string::npos) << lines[0];
    EXPECT_EQ(lines[0].find('\n'), std::string::npos);
    EventCenter::RemoveListener(GameEventType::StageSelectBtnClick, handler);
}

TEST_F(PlotPanelTest, AMissingImageTemplateIsSkipped) {
    panel->SetPlot({Line(PlotType::OtherPlot, "look"), Line(PlotType::OtherImage, "UI/Plot/NoSuchPhoto"),
                    Line(PlotType::SelfPlot, "nice")});
    // The line with the missing template uses up this press without adding a widget, so the second
    // press is needed to reach "nice".
    Press();
    Press();
    const auto w = Widgets();
    ASSERT_EQ(w.size(), 2u);
    // The last bubble sits directly under the first: the skipped image leaves no gap.
    EXPECT_FLOAT_EQ(Pos(w[1]).y, -20.0f - BubbleHeight(w[0]) - panel->space);
}

TEST_F(PlotPanelTest, TheTapHintShowsWhileLinesRemain) {
    panel->SetPlot({Line(PlotType::OtherPlot, "one"), Line(PlotType::EventButton, "Go|PlotsComplete")});
    ASSERT_TRUE(panel->tapHint);
    EXPECT_TRUE(Shown(panel->tapHint->GetGameObject()));
    // Shows the last line, and the hint goes at once, even though that line is a button still
    // waiting to be clicked.
    Press();
    EXPECT_FALSE(Shown(panel->tapHint->GetGameObject()));
    panel->SetPlot({Line(PlotType::OtherPlot, "again"), Line(PlotType::SelfPlot, "yes")});
    EXPECT_TRUE(Shown(panel->tapHint->GetGameObject()));
}

}  // namespace
