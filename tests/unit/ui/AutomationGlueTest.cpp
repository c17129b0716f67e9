// What scripts read from the UI: a target's screen point is the centre of its rectangle in
// screen pixels, and its text is the first Text on it or below it, hidden or not.
#include "UiFixture.h"

#include "app/ScriptProbes.h"
#include "app/ScriptRunner.h"
#include "engine/ui/Text.h"

namespace uitest {
namespace {

using engine::GameObject;

class AutomationGlueTest : public UiFixture {};

TEST_F(AutomationGlueTest, ScreenPointIsTheRectangleCentreInPixels) {
    engine::Screen::SetResolution(540, 960);
    GameObject* canvas = MakeCanvas();
    GameObject* w = Widget("Buy", canvas, {300, 200}, {100, 40});
    Rect(w)->SetPivot({0, 1});  // the centre is then at (350, 180) in layout units

    glm::vec2 p;
    ASSERT_TRUE(ScriptProbes::ScreenPoint(w, p));
    EXPECT_FLOAT_EQ(p.x, 175.0f);
    EXPECT_FLOAT_EQ(p.y, 90.0f);
}

TEST_F(AutomationGlueTest, TextIsFoundBelowTheTargetEvenWhenHidden) {
    GameObject* canvas = MakeCanvas();
    GameObject* button = Widget("buyBtn", canvas, {100, 100}, {100, 100});
    GameObject* caption = Widget("caption", button, {0, 0}, {100, 100});
    caption->AddComponent<engine::Text>()->SetText("Buy\nnow");
    caption->SetActive(false);

    EXPECT_EQ(ScriptProbes::Text(button), "Buy\nnow");
    EXPECT_THROW(ScriptProbes::Text(Widget("empty", canvas, {0, 0}, {1, 1})), ScriptRunner::ScriptError);
}

}  // namespace
}  // namespace uitest
