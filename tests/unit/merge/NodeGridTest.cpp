// A board cell's display: what SetLevel shows, and the coin pop every three seconds of fixed
// steps with its fade, rise and reset.
#include <memory>

#include "engine/resources/Sprite.h"
#include "game/core/EventCenter.h"
#include "tests/unit/merge/MergeFixture.h"

namespace mergetest {
namespace {

// Drives one cell directly, without the controller's tick, and recognises a pop by the
// UpdateCoinTxt event it broadcasts.
class NodeGridTest : public MergeFixture {
protected:
    void SetUp() override {
        MergeFixture::SetUp();
        StartBoard({0});
        cell_ = cells_[0];
        cell_->Inite(0);
        EventCenter::AddListener(GameEventType::UpdateCoinTxt, pops_);
    }
    void TearDown() override {
        // The callback captures this fixture, so it must leave the event centre before the fixture
        // is destroyed.
        EventCenter::RemoveListener(GameEventType::UpdateCoinTxt, pops_);
        MergeFixture::TearDown();
    }

    // Runs fixed steps of the cell until it pops; the step count, or 0 after limit steps.
    int StepsToPop(int limit = 400) {
        // Counting from the present value lets a test call this repeatedly, each call measuring
        // the steps to the next pop.
        const int before = popCount_;
        for (int step = 1; step <= limit; ++step) {
            cell_->FixedUpdate();
            if (popCount_ != before) {
                return step;
            }
        }
        return 0;
    }

    NodeGridComponent* cell_ = nullptr;
    int popCount_ = 0;
    CallBack<> pops_{[this]() { ++popCount_; }};
};

// Three seconds are 150 steps, and the pop comes on the step after them. The timer then starts
// afresh, so the next pop again takes 151 steps and not 150.
TEST_F(NodeGridTest, FirstPopComesOnThe151stStepAndThenEvery151) {
    cell_->SetLevel(2, catalogue_->GetItemImage(2), "6.3");
    EXPECT_EQ(StepsToPop(), 151);
    EXPECT_TRUE(cell_->_coinTxt->GetGameObject()->ActiveSelf());
    EXPECT_EQ(cell_->_coinTxt->GetText(), "+6.3");
    EXPECT_EQ(StepsToPop(), 151);
}

// After 100 steps at level 1, the ignored call with -1 leaves level, text and timer alone, so 51
// more steps complete the 151. The 400 steps spent empty beforehand don't count towards them.
TEST_F(NodeGridTest, EmptyCellNeverPopsAndANegativeLevelChangesNothing) {
    EXPECT_EQ(StepsToPop(), 0);
    cell_->SetLevel(1, catalogue_->GetItemImage(1), "3");
    for (int i = 0; i < 100; ++i) {
        cell_->FixedUpdate();
    }
    cell_->SetLevel(-1, nullptr, "x");
    EXPECT_EQ(cell_->Level(), 1);
    EXPECT_EQ(cell_->_coinTxt->GetText(), "+3");
    EXPECT_EQ(StepsToPop(), 51);  // the timer went on
    // Emptying the cell hides the picture object, blanks the level text and stops the pops.
    cell_->SetLevel(0, nullptr, "");
    EXPECT_EQ(StepsToPop(), 0);
    EXPECT_FALSE(cell_->Item()->ActiveSelf());
    EXPECT_EQ(cell_->_levelTxt->GetText(), "");
}

// A null picture means "keep the present one", while the level text still changes. The opacity
// returns to 1 as well, so a cell dimmed to 0.6 doesn't stay dim after its level is set.
TEST_F(NodeGridTest, LevelWithoutPictureKeepsTheOldOneAtFullOpacity) {
    const auto picture = catalogue_->GetItemImage(5);
    cell_->SetLevel(5, picture, "1");
    cell_->SetImageAlpha(0.6f);
    cell_->SetLevel(6, nullptr, "2");
    EXPECT_EQ(cell_->ItemImage()->GetSprite(), picture);
    EXPECT_FLOAT_EQ(cell_->ItemImage()->GetColor().a, 1.0f);
    EXPECT_EQ(cell_->_levelTxt->GetText(), "6");
    EXPECT_TRUE(cell_->Item()->ActiveSelf());
}

TEST_F(NodeGridTest, PoppedTextFadesRisesAndIsPutBack) {
    auto* coin = cell_->_coinTxt.Get();
    const glm::vec3 start = coin->GetTransform()->LocalPosition();
    cell_->SetLevel(1, nullptr, "3");
    ASSERT_EQ(StepsToPop(), 151);
    // The fade takes about a second, so 15 frames bring the opacity near one half; the tolerance
    // allows for a frame's difference.
    TweenFrames(15);  // half a second
    auto* group = coin->GetComponent<engine::CanvasGroup>();
    EXPECT_NEAR(group->Alpha(), 0.5f, 0.05f);
    EXPECT_GT(coin->GetTransform()->LocalPosition().y, start.y);
    // 31 frames in all are just over a second, so the animation has ended. Opacity and position
    // must be back exactly where they began, or later pops would start faded or ever higher.
    TweenFrames(16);
    EXPECT_FLOAT_EQ(group->Alpha(), 1.0f);
    EXPECT_FALSE(coin->GetGameObject()->ActiveSelf());
    EXPECT_EQ(coin->GetTransform()->LocalPosition(), start);
}

TEST_F(NodeGridTest, MultiplierBadgeFollowsTheBoostEventUntilTheCellIsGone) {
    // The fixture's cells are built without a badge, so the test adds one.
    engine::GameObject* badge = engine::GameObject::Create("_multiImage", cell_->GetGameObject(), true);
    cell_->_multiImage = badge->AddComponent<engine::Image>();
    EventCenter::Broadcast(GameEventType::UpdateMultiUi, true);
    EXPECT_TRUE(badge->ActiveSelf());
    EventCenter::Broadcast(GameEventType::UpdateMultiUi, false);
    EXPECT_FALSE(badge->ActiveSelf());
    const int listeners = EventCenter::ListenerCount(GameEventType::UpdateMultiUi);
    // Destruction takes effect at the flush, and only then has the cell given up its listener.
    // Comparing with the count taken before keeps the check independent of other listeners. The
    // pointers in cells_ are dropped because their object is gone.
    engine::GameObject::Destroy(cell_->GetGameObject());
    engine::World::Get().FlushDestroyed();
    cells_.clear();
    EXPECT_EQ(EventCenter::ListenerCount(GameEventType::UpdateMultiUi), listeners - 1);
}

}  // namespace
}  // namespace mergetest
