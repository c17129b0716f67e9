// The briefing on its real template: texts, the weapon check's colours and the back button by
// progress, and the background load of the mission scene behind the progress bar.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "StoryFixture.h"
#include "engine/resources/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/shoot/InforPanel.h"

namespace {

// Checks the mission briefing by storing progress, handing SetStageInfor a stage built by Stage,
// and reading texts, sprites and visibility back from the panel. Progress has to come before
// SetStageInfor, because the results are read straight after that call with no frame run in
// between. EaseFill is checked alone, as plain arithmetic without a panel. The loading tests build
// on the same fixture: they start the load and step frames while comparing the bar, the load
// operation and the active scene index.
BaseStage Stage(int needWeaponLevel) {
    BaseStage stage;
    stage.Keyword = "Dockside Dash";
    stage.Imformation = "Stop the smuggler before the speedboat.";
    stage.needWeaponLevel = needWeaponLevel;
    return stage;
}

class InforPanelTest : public storytest::StoryFixture {
protected:
    // The base SetUp has to run first: it creates the canvas and empties the panel stack that Open
    // pushes onto.
    void SetUp() override {
        StoryFixture::SetUp();
        panel = Open<InforPanel>(UIPanelType::InforPanel);
    }

    // Stores the mission progress and the best weapon.
    static void Progress(int stageLevel, int currentStageLevel, int bestWeapon) {
        // This setter refuses lower values, so stage levels may only rise within one test: storing
        // 12 and then 5 would leave 12. The next test starts again from an empty store.
        DataManager::SetStageLevel(stageLevel);
        DataManager::SetCurrentStageLevel(currentStageLevel);
        DataManager::SetCurrentMaxItemLevel(bestWeapon);
    }

    bool BackShown() const { return Shown(panel->backToMergeBtn->GetGameObject()); }

    InforPanel* panel = nullptr;
};

// Four different numbers keep the fields apart: the stage text takes the current stage (5), not
// the stage level (6). Despite its name, bestWeaponTxt shows the level the stage needs (7), while
// the player's own best (4) goes to currentWeaponTxt.
TEST_F(InforPanelTest, ShowsTheStageAndTheWeaponLevels) {
    Progress(6, 5, 4);
    panel->SetStageInfor(Stage(7));
    EXPECT_EQ(TextOf(panel->stageTxt), "5");
    EXPECT_EQ(TextOf(panel->keywordTxt), "Dockside Dash");
    EXPECT_EQ(TextOf(panel->inforTxt), "Stop the smuggler before the speedboat.");
    EXPECT_EQ(TextOf(panel->bestWeaponTxt), "7");
    EXPECT_EQ(TextOf(panel->currentWeaponTxt), "4");
    EXPECT_EQ(panel->neeWeaponLevel, 7);
}

TEST_F(InforPanelTest, NoExpectedWeaponShowsOneAndStillThePlayersBest) {
    Progress(6, 5, 4);
    // Puts a 7 in the text first, so the 1 expected below proves it was rewritten and not merely
    // left alone.
    panel->SetStageInfor(Stage(7));
    DataManager::SetCurrentMaxItemLevel(9);
    panel->SetStageInfor(Stage(0));
    EXPECT_EQ(TextOf(panel->bestWeaponTxt), "1");
    EXPECT_EQ(TextOf(panel->currentWeaponTxt), "9");
    panel->SetStageInfor(Stage(-2));
    EXPECT_EQ(TextOf(panel->bestWeaponTxt), "1");
}

TEST_F(InforPanelTest, TheWeaponCheckColoursFrameAndStartButton) {
    struct Case {
        int stageLevel;
        int bestWeapon;
        int need;
        bool red;
    };
    // Red means best is below need: 5 < 6 is red, 6 against 6 is blue. Rows run on one panel, so a
    // blue row after a red one also proves the colour is put back. Stage levels must not fall from
    // row to row.
    const Case cases[] = {
        {5, 5, 6, true},    // one level short
        {5, 6, 6, false},   // exactly enough
        {12, 20, 6, false}, // well above
        {12, 1, 30, true},
        {12, 3, 0, false},  // nothing expected
    };
    for (const Case& c : cases) {
        Progress(c.stageLevel, c.stageLevel, c.bestWeapon);
        panel->SetStageInfor(Stage(c.need));
        const auto& frame = c.red ? panel->redBorder : panel->blueBorder;
        const auto& button = c.red ? panel->redBtn : panel->blueBtn;
        EXPECT_EQ(panel->border->GetSprite(), frame) << "best " << c.bestWeapon << " need " << c.need;
        EXPECT_EQ(panel->upBtn->GetSprite(), button) << "best " << c.bestWeapon << " need " << c.need;
        EXPECT_TRUE(BackShown());
    }
    // If both colours had loaded as the same sprite, the loop above would pass whatever the panel
    // chose.
    EXPECT_NE(panel->redBorder, panel->blueBorder);
    EXPECT_NE(panel->redBtn, panel->blueBtn);
}

TEST_F(InforPanelTest, BeforeStageFiveThereIsNoBackButtonAndNoWarning) {
    // A sprite that is neither of the panel's two button graphics, so any write to the start
    // button would show.
    const auto marker = engine::Sprite::Load("Sprites/Icons/Star");
    for (int stageLevel : {1, 4}) {
        panel->upBtn->SetSprite(marker);
        Progress(stageLevel, stageLevel, 1);
        panel->SetStageInfor(Stage(10));
        EXPECT_FALSE(BackShown()) << stageLevel;
        EXPECT_EQ(panel->border->GetSprite(), panel->blueBorder) << stageLevel;
        EXPECT_EQ(panel->upBtn->GetSprite(), marker) << "the start button keeps its graphic";
    }
    // The same panel later in the scene, past stage 4: the way back returns.
    Progress(5, 5, 1);
    // Best 1 against need 10 gave no warning at stages 1 and 4; at 5 the same numbers turn the
    // frame red.
    panel->SetStageInfor(Stage(10));
    EXPECT_TRUE(BackShown());
    EXPECT_EQ(panel->border->GetSprite(), panel->redBorder);
}

// The last two arguments multiply into the share of the gap to cover: 0.5 towards 0.3 with 0.25 ×
// 2 goes half way, to 0.4. From 0.99 the step gives 0.992, which is within 0.01 of the target and
// so becomes 1.
TEST(InforPanelEase, MovesPartOfTheWayAndLandsWithinAHundredth) {
    EXPECT_FLOAT_EQ(InforPanel::EaseFill(0.0f, 1.0f, 0.1f, 2.0f), 0.2f);
    EXPECT_FLOAT_EQ(InforPanel::EaseFill(0.5f, 0.3f, 0.25f, 2.0f), 0.4f);
    EXPECT_FLOAT_EQ(InforPanel::EaseFill(0.99f, 1.0f, 0.1f, 2.0f), 1.0f);
    EXPECT_FLOAT_EQ(InforPanel::EaseFill(0.3f, 0.3f, 0.1f, 2.0f), 0.3f);
    EXPECT_FLOAT_EQ(InforPanel::EaseFill(0.2f, 0.6f, 5.0f, 2.0f), 0.6f);  // a long frame never overshoots
}

// The start button loads the mission scene behind the bar. The canvas survives the load here,
// so the bar can be read after the mission scene has replaced the scene.
class InforLoadingTest : public InforPanelTest {
protected:
    void SetUp() override {
        InforPanelTest::SetUp();
        engine::SceneManager::LoadBuildSettings();
        engine::GameObject::DontDestroyOnLoad(canvas);
        Progress(1, 1, 1);
        panel->SetStageInfor(Stage(0));
    }
    float Fill() const { return panel->loadingImage->FillAmount(); }
};

TEST_F(InforLoadingTest, StartShowsTheBarInPlaceOfTheButton) {
    EXPECT_FALSE(Shown(panel->loadingGo.Get()));
    EXPECT_FLOAT_EQ(Fill(), 0.0f);
    panel->startBtn->Click();
    EXPECT_TRUE(Shown(panel->loadingGo.Get()));
    EXPECT_FALSE(Shown(panel->startBtn->GetGameObject()));
    EXPECT_TRUE(panel->startLoading);
    ASSERT_NE(panel->operation, nullptr);
    // Activation is held back so that a finished load cannot replace the scene before the bar is
    // full.
    EXPECT_FALSE(panel->operation->AllowSceneActivation());
}

TEST_F(InforLoadingTest, TheBarFillsOnlyAfterNinetyPercentAndTheSceneComesWithAHundred) {
    panel->startBtn->Click();
    // A shared copy keeps the operation readable after the scene switch.
    const std::shared_ptr<engine::AsyncOperation> load = panel->operation;
    ASSERT_NE(load, nullptr);
    bool switched = false;
    // 600 frames are 20 seconds of game time, a limit that ends the loop if the scene never comes.
    for (int frame = 0; frame < 600 && !switched; ++frame) {
        // The cast cuts off decimals, so 0.996 counts as 99 and only a full bar gives 100.
        // Readings on both sides of the frame pin the switch to the very frame that fills the bar.
        const int shownBefore = static_cast<int>(Fill() * 100.0f);
        Frames(1);
        switched = engine::SceneManager::ActiveIndex() == InforPanel::MissionScene;
        const int shown = static_cast<int>(Fill() * 100.0f);
        if (load->Progress() < 0.9f) {
            EXPECT_LT(Fill(), 0.9f) << "frame " << frame;
        }
        if (switched) {
            EXPECT_EQ(shown, 100) << "the scene came before the bar was full";
            EXPECT_LT(shownBefore, 100) << "the scene waited a frame after the bar was full";
        } else {
            EXPECT_LT(shown, 100) << "frame " << frame << ": full bar, no scene";
        }
    }
    EXPECT_TRUE(switched);
    EXPECT_TRUE(load->IsDone());
}

TEST_F(InforLoadingTest, TheBackButtonIsRefusedWhileLoading) {
    panel->startBtn->Click();
    // Called directly because the button itself is hidden at stage 1. The frame after it gives a
    // wrongly accepted request time to show.
    panel->OnBackToMergeBtnClick();
    Frames(1);
    EXPECT_EQ(UIManager::Instance()->StackTypes(), std::vector<UIPanelType>{UIPanelType::InforPanel});
    EXPECT_NE(engine::SceneManager::ActiveIndex(), InforPanel::MergeScene);
}

}  // namespace
