// The warning strip: its text, its growth from a line to its designed height, its fade and its
// removal, on the real template.
#include <gtest/gtest.h>

#include "engine/core/Handle.h"
#include "game/shoot/targets/WarningUi.h"
#include "tests/unit/screens/ScreensFixture.h"

namespace {

using screenstest::ScreensFixture;

class WarningUiTest : public ScreensFixture {};

TEST_F(WarningUiTest, GrowsInFadesOutAndRemovesItself) {
    auto* warning = Instantiate<WarningUi>("UI/WarningUi");
    ASSERT_NE(warning, nullptr);
    ASSERT_TRUE(warning->group && warning->rect && warning->warningTxt);
    EXPECT_EQ(warning->GetGameObject()->Name(), "WarningUi");
    const engine::Handle<engine::GameObject> object(warning->GetGameObject());
    const glm::vec3 designed = warning->rect->LocalScale();

    warning->SetWarning("No vacancies");
    EXPECT_EQ(warning->warningTxt->GetText(), "No vacancies");
    EXPECT_EQ(warning->rect->LocalScale().y, 0.0f);
    EXPECT_EQ(warning->rect->LocalScale().x, designed.x);

    Seconds(0.2);
    EXPECT_GT(warning->rect->LocalScale().y, 0.0f);
    EXPECT_LT(warning->rect->LocalScale().y, designed.y);
    EXPECT_EQ(warning->group->Alpha(), 1.0f);

    Seconds(0.3);  // grown; the fade has begun, slowly at first (in-cubic)
    EXPECT_FLOAT_EQ(warning->rect->LocalScale().y, designed.y);
    EXPECT_GT(warning->group->Alpha(), 0.95f);

    Seconds(0.6);
    EXPECT_LT(warning->group->Alpha(), 0.95f);
    EXPECT_GT(warning->group->Alpha(), 0.0f);
    ASSERT_TRUE(object);

    Seconds(0.6);  // about 1.4 s in all
    EXPECT_FALSE(object);
}

TEST_F(WarningUiTest, AWarningWithoutItsWidgetsStillGoesAway) {
    engine::GameObject* bare = engine::GameObject::Create("WarningUi", canvas, true);
    auto* warning = bare->AddComponent<WarningUi>();
    const engine::Handle<engine::GameObject> object(bare);
    warning->SetWarning("Shortage of coins");
    Frames(2);
    EXPECT_FALSE(object);
}

}  // namespace
