// The scroll view: the vertical normalised position agrees with the content's position both
// ways, stays within its ends, follows a drag (which cancels the click of the row it started
// on), and rows scrolled out of the viewport take no taps.
#include "UiFixture.h"

#include "engine/ui/RectMask2D.h"
#include "engine/ui/ScrollRect.h"

namespace uitest {
namespace {

using engine::GameObject;
using engine::RectTransform;
using engine::ScrollRect;

class ScrollRectTest : public UiFixture {
protected:
    // A 400×600 view centred at (540, 960) over content 1800 high, top-aligned (pivot at its
    // top), so 1200 units are hidden.
    void SetUp() override {
        UiFixture::SetUp();
        GameObject* view = Panel("Scroll", MakeCanvas(), {540, 960}, {400, 600});
        view->AddComponent<engine::RectMask2D>();
        scroll = view->AddComponent<ScrollRect>();
        content = Rect(GameObject::Create("Content", view, true));
        content->SetAnchorMin({0, 1});
        content->SetAnchorMax({1, 1});
        content->SetPivot({0.5f, 1});
        content->SetSizeDelta({0, 1800});
        content->SetAnchoredPosition({0, 0});
        scroll->SetContent(content);
    }

    ScrollRect* scroll = nullptr;
    RectTransform* content = nullptr;
};

TEST_F(ScrollRectTest, NormalisedPositionAndContentPositionAgree) {
    EXPECT_FLOAT_EQ(scroll->VerticalNormalizedPosition(), 1.0f);
    struct Case {
        float normalized;
        float contentY;
    };
    const Case cases[] = {{0.0f, 1200.0f}, {0.25f, 900.0f}, {0.5f, 600.0f}, {1.0f, 0.0f}};
    for (const Case& c : cases) {
        scroll->SetVerticalNormalizedPosition(c.normalized);
        EXPECT_NEAR(content->AnchoredPosition().y, c.contentY, 1e-3f) << c.normalized;
        EXPECT_NEAR(scroll->VerticalNormalizedPosition(), c.normalized, 1e-5f);
    }
    content->SetAnchoredPosition({0, 300});
    EXPECT_NEAR(scroll->VerticalNormalizedPosition(), 0.75f, 1e-5f);

    scroll->SetVerticalNormalizedPosition(1.5f);
    EXPECT_NEAR(content->AnchoredPosition().y, 0.0f, 1e-3f);
    scroll->SetVerticalNormalizedPosition(-1.0f);
    EXPECT_NEAR(content->AnchoredPosition().y, 1200.0f, 1e-3f);
}

TEST_F(ScrollRectTest, ShortContentRestsAtItsPivotAndKeepsThePositionSet) {
    content->SetSizeDelta({0, 400});
    scroll->SetVerticalNormalizedPosition(0.0f);
    EXPECT_NEAR(content->AnchoredPosition().y, 0.0f, 1e-3f);
    EXPECT_FLOAT_EQ(scroll->VerticalNormalizedPosition(), 0.0f);
}

TEST_F(ScrollRectTest, DragMovesTheContentWithTheFingerClampedAndCancelsTheRowClick) {
    int clicks = 0;
    // A row at the top of the content (rows are placed from the content's lower-left corner),
    // centred on screen at (540, 1160).
    CountingButton("Row", content->GetGameObject(), {200, 1700}, {400, 200}, &clicks);

    engine::Input::SetPointer(true, {540, 1150});
    Frames(1);
    for (int step = 1; step <= 10; ++step) {
        engine::Input::SetPointer(true, {540, 1150.0f - 30.0f * static_cast<float>(step)});
        Frames(1);
    }
    // Dragged down past the top end: clamped there.
    EXPECT_NEAR(content->AnchoredPosition().y, 0.0f, 1e-3f);
    for (int step = 1; step <= 10; ++step) {
        engine::Input::SetPointer(true, {540, 850.0f + 30.0f * static_cast<float>(step)});
        Frames(1);
    }
    engine::Input::SetPointer(false, {540, 1150});
    Frames(1);

    EXPECT_NEAR(content->AnchoredPosition().y, 300.0f, 1e-3f);
    EXPECT_NEAR(scroll->VerticalNormalizedPosition(), 0.75f, 1e-5f);
    EXPECT_EQ(clicks, 0);
}

TEST_F(ScrollRectTest, RowsScrolledOutOfTheViewTakeNoTaps) {
    int clicks = 0;
    // The row is centred on screen at (540, 540), below the view's bottom edge (y 660).
    CountingButton("Row", content->GetGameObject(), {200, 1080}, {400, 200}, &clicks);
    Tap({540, 540});
    EXPECT_EQ(clicks, 0);

    scroll->SetVerticalNormalizedPosition(0.5f);  // content up by 600
    Tap({540, 1140});
    EXPECT_EQ(clicks, 1);
}

}  // namespace
}  // namespace uitest
