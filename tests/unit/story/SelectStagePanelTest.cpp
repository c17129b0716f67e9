// The mission selection on its real templates and catalogue: one badge per stage, their
// states from the stored progress, refreshes that reuse the badges, one event per click, and
// the way back to the options.
#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <vector>

#include "StoryFixture.h"
#include "engine/resources/DataAssets.h"
#include "game/core/EventCenter.h"
#include "game/shoot/SelectStagePanel.h"

namespace {

// Checks the mission selection against the real stage catalogue: a test stores progress, calls
// SetUi to build or refresh the badges, and compares what each badge shows with the state expected
// for its stage. Progress has to be stored before SetUi, which brings the badges up to date, while
// GetStageState answers from the store without a refresh. Clicks travel from a badge's button
// through EventCenter to OnSelected, which keeps the stage numbers in order. One handler object
// serves both adding and removing the listener.
class SelectStagePanelTest : public storytest::StoryFixture {
protected:
    void SetUp() override {
        StoryFixture::SetUp();
        // Needs the base SetUp before it, which sets the resource root and clears the loaded
        // assets.
        stages = engine::DataAssets::Load<StagesData>(StagesData::ResourcePath);
        panel = Open<SelectStagePanel>(UIPanelType::SelectStagePanel);
        EventCenter::AddListener(GameEventType::StageSelectBtnClick, handler);
    }
    void TearDown() override {
        // The handler points at this fixture, so it has to leave EventCenter before the fixture is
        // destroyed.
        EventCenter::RemoveListener(GameEventType::StageSelectBtnClick, handler);
        StoryFixture::TearDown();
    }

    // Stores the progress (StageLevel's setter refuses lower values, so it is written raw).
    static void Progress(int stageLevel, int currentStageLevel) {
        // The state cases below go from level 3 down to 1, which the setter would not allow.
        engine::KeyValueStore::SetInt("StageLevel", stageLevel);
        DataManager::SetCurrentStageLevel(currentStageLevel);
    }
    // What a badge shows, as its state.
    static StageState Looks(const SelectStageBtn* btn) {
        const bool unlock = Shown(btn->unlockImg.Get());
        const bool current = Shown(btn->currentImg.Get());
        const bool lock = Shown(btn->lockImg.Get());
        // The three flags add up as 0 or 1 each, so a badge showing two images, or none, is
        // reported here. With exactly one shown, neither current nor lock leaves unlock.
        EXPECT_EQ(unlock + current + lock, 1) << "stage " << btn->m_stage;
        return current ? StageState::Current : (lock ? StageState::Lock : StageState::Unlock);
    }

public:
    // Keeps every call, so an event raised twice shows up as a repeated number.
    void OnSelected(int stage) { selected.push_back(stage); }

protected:

    std::shared_ptr<const StagesData> stages;
    SelectStagePanel* panel = nullptr;
    std::vector<int> selected;
    const CallBack<int> handler{this, &SelectStagePanelTest::OnSelected};
};

TEST_F(SelectStagePanelTest, OneBadgePerStageShowingItsState) {
    Progress(3, 2);
    panel->SetUi(*stages);
    // There is one badge fewer than the catalogue has entries, and badge 0 stands for stage 1.
    ASSERT_EQ(static_cast<int>(panel->btns.size()), stages->GetDatasLength() - 1);
    for (size_t i = 0; i < panel->btns.size(); ++i) {
        const SelectStageBtn* btn = panel->btns[i].Get();
        ASSERT_NE(btn, nullptr);
        const int stage = static_cast<int>(i) + 1;
        // Current is tested before the level: with progress 3 and current 2, stage 2 is Current
        // although it is also within reach, 1 and 3 are Unlock, and 4 onwards are Lock.
        const StageState expected = stage == 2 ? StageState::Current : (stage <= 3 ? StageState::Unlock : StageState::Lock);
        EXPECT_EQ(btn->m_stage, stage);
        EXPECT_EQ(TextOf(btn->stageTxt), std::to_string(stage));
        EXPECT_EQ(Looks(btn), expected) << "stage " << stage;
        EXPECT_EQ(btn->btn->Interactable(), expected != StageState::Lock) << "stage " << stage;
    }
}

TEST_F(SelectStagePanelTest, StatesFollowTheStoredProgress) {
    struct Case {
        int stageLevel, current, stage;
        StageState state;
    };
    // A stage equal to the level is open even when another is current (20, 7, 20), and a level
    // beyond the stage keeps it open (21, 21, 20).
    const Case cases[] = {
        {3, 2, 2, StageState::Current}, {3, 2, 1, StageState::Unlock}, {3, 2, 3, StageState::Unlock},
        {3, 2, 4, StageState::Lock},    {3, 3, 3, StageState::Current}, {1, 1, 1, StageState::Current},
        {1, 1, 2, StageState::Lock},    {20, 7, 20, StageState::Unlock}, {21, 21, 20, StageState::Unlock},
    };
    for (const Case& c : cases) {
        Progress(c.stageLevel, c.current);
        EXPECT_EQ(SelectStagePanel::GetStageState(c.stage), c.state)
            << "StageLevel " << c.stageLevel << " current " << c.current << " stage " << c.stage;
    }
}

TEST_F(SelectStagePanelTest, RefreshesReuseTheBadgesAndAClickRaisesOneEvent) {
    Progress(3, 2);
    panel->SetUi(*stages);
    // A copy, so the pointers from the first build can be compared after the refreshes.
    const auto first = panel->btns;
    const size_t children = panel->parent->ChildCount();
    Progress(5, 5);
    for (int i = 0; i < 3; ++i) {
        panel->SetUi(*stages);
    }
    EXPECT_EQ(static_cast<size_t>(panel->parent->ChildCount()), children);
    ASSERT_EQ(panel->btns.size(), first.size());
    for (size_t i = 0; i < first.size(); ++i) {
        EXPECT_EQ(panel->btns[i].Get(), first[i].Get());
    }
    // Index 4 is stage 5, the new current one. Stage 2 was current at the first build and must
    // have dropped back to Unlock.
    EXPECT_EQ(Looks(panel->btns[4].Get()), StageState::Current);
    EXPECT_EQ(Looks(panel->btns[1].Get()), StageState::Unlock);
    EXPECT_EQ(Looks(panel->btns[5].Get()), StageState::Lock);

    // The badges have been set up four times by now; a listener added on each pass would give {2,
    // 2, 2, 2}.
    panel->btns[1]->btn->Click();
    EXPECT_EQ(selected, std::vector<int>{2});
    panel->btns[3]->btn->Click();  // stage 4, locked at the first build, unlocked now
    // The extra parentheses keep the comma inside the braces from splitting the macro's arguments.
    EXPECT_EQ(selected, (std::vector<int>{2, 4}));
}

TEST_F(SelectStagePanelTest, ALockedBadgeCannotBePressed) {
    Progress(2, 2);
    panel->SetUi(*stages);
    Frames(1);
    // Index 9 is stage 10, well past the stored level of 2.
    const SelectStageBtn* locked = panel->btns[9].Get();
    auto* rect = Rect(locked->btn->GetGameObject());
    std::array<glm::vec3, 4> corners;
    rect->GetWorldCorners(corners);
    // Corners 0 and 2 lie diagonally opposite, so half their sum is the centre. A real pointer
    // press is used here, so the whole input path has to refuse the locked badge.
    Tap(glm::vec2(corners[0] + corners[2]) * 0.5f);
    EXPECT_TRUE(selected.empty());
    const SelectStageBtn* open = panel->btns[0].Get();
    Rect(open->btn->GetGameObject())->GetWorldCorners(corners);
    // The same kind of tap works on stage 1, which shows that the first one was refused and did
    // not simply miss.
    Tap(glm::vec2(corners[0] + corners[2]) * 0.5f);
    EXPECT_EQ(selected, std::vector<int>{1});
}

TEST_F(SelectStagePanelTest, BadgesFormAGridOfFourColumns) {
    panel->SetUi(*stages);
    const glm::vec2 a = Rect(panel->btns[0]->GetGameObject())->AnchoredPosition();
    const glm::vec2 b = Rect(panel->btns[1]->GetGameObject())->AnchoredPosition();
    // Index 4 is the fifth badge: back in the first column, one row down. Its y is smaller, hence
    // a.y - e.y.
    const glm::vec2 e = Rect(panel->btns[4]->GetGameObject())->AnchoredPosition();
    EXPECT_FLOAT_EQ(b.x - a.x, panel->cellSize.x);
    EXPECT_FLOAT_EQ(b.y, a.y);
    EXPECT_FLOAT_EQ(e.x, a.x);
    EXPECT_FLOAT_EQ(a.y - e.y, panel->cellSize.y);
}

TEST_F(SelectStagePanelTest, ClosingGoesBackToTheOptions) {
    panel->SetUi(*stages);
    panel->closeBtn->Click();
    // The selection was the only panel on the stack, so closing must both remove it and open the
    // options.
    EXPECT_EQ(UIManager::Instance()->StackTypes(), std::vector<UIPanelType>{UIPanelType::OptionPanel});
}

}  // namespace
