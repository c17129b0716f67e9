// The board's cell rules: where a bought weapon lands, what is stored when a level changes,
// damaged saved levels, and the pairing, flight and interruptions of the automatic merge.
#include <optional>

#include "engine/store/KeyValueStore.h"
#include "tests/unit/merge/MergeFixture.h"

namespace mergetest {
namespace {

using BoardTest = MergeFixture;

// The search runs from the end of the board, so {1, 0, 0, 1} gives cell 2 although cell 1 is empty
// too. A full board gives null, which callers must expect.
TEST_F(BoardTest, EmptyGridIsTheLastEmptyCellInBoardOrder) {
    struct Case {
        std::vector<int> levels;
        std::optional<int> expected;
    };
    const std::vector<Case> cases = {
        {{1, 0, 0, 1}, 2},
        {{0, 0, 0, 0}, 3},
        {{0, 1, 1, 1}, 0},
        {{1, 1, 1, 1}, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::PrintToString(c.levels));
        StartBoard(c.levels);
        NodeGridComponent* empty = manager_->GetEmptyGrid();
        if (c.expected) {
            ASSERT_NE(empty, nullptr);
            EXPECT_EQ(empty->Index, *c.expected);
        } else {
            EXPECT_EQ(empty, nullptr);
        }
        // StartBoard appends to cells_, so the old pointers have to go together with the world
        // they point into. Otherwise the next case would start with cells of a destroyed board at
        // the front of the list.
        engine::World::Get().Clear();
        cells_.clear();
    }
}

// A level 1 weapon costs 100 at first and 107 the second time, so 1000 coins fall to 900 and then
// to 793. The shop's buy count drives the price, while the weapon count is a separate tally that
// rises here by the same two purchases.
TEST_F(BoardTest, BoughtWeaponsFillTheBoardFromItsLastCellAndGetDearer) {
    DataManager::SetCoins(1000.0);
    StartBoard({0, 0, 0, 0});
    ASSERT_TRUE(manager_->BuyItem(1));
    EXPECT_EQ(Levels(), (std::vector<int>{0, 0, 0, 1}));
    EXPECT_DOUBLE_EQ(DataManager::Coins(), 900.0);
    ASSERT_TRUE(manager_->BuyItem(1));
    EXPECT_EQ(Levels(), (std::vector<int>{0, 0, 1, 1}));
    // The second weapon of a level costs buyMulti times the first.
    EXPECT_NEAR(DataManager::Coins(), 900.0 - 107.0, 1e-4);
    EXPECT_EQ(DataManager::GetGridItemLevel(2), 1);
    EXPECT_EQ(DataManager::GetShopItemBuyCount(1), 2);
    EXPECT_EQ(DataManager::GetWeaponCount(1), 2);
}

// Rows count from 0, so the highest valid level is rows - 1 and rows itself is the first one past
// the end. Level 0 stands for an empty cell and can't be bought either. A refusal must leave the
// board and the diamonds as they were.
TEST_F(BoardTest, LevelsOutsideTheCatalogueAreNeverBought) {
    DataManager::SetDiamond(100000);
    DataManager::SetCoins(1e30);
    StartBoard({0, 0});
    const int rows = catalogue_->GetItemsLength();
    EXPECT_FALSE(manager_->BuyItem(rows));
    EXPECT_FALSE(manager_->BuyItem(0));
    EXPECT_EQ(Levels(), (std::vector<int>{0, 0}));
    EXPECT_EQ(DataManager::Diamond(), 100000);
}

// Deleting the key turns the store into a probe: if setting level 3 over level 3 wrote anything,
// GridItem0 would exist again. The step to 4 then shows that a real change still reaches both the
// store and the level text.
TEST_F(BoardTest, AnUnchangedLevelIsNotStoredAgain) {
    StartBoard({3, 0});
    engine::KeyValueStore::DeleteKey("GridItem0");
    manager_->SetNodeGridLevel(cells_[0], 3);
    EXPECT_FALSE(engine::KeyValueStore::HasKey("GridItem0"));
    manager_->SetNodeGridLevel(cells_[0], 4);
    EXPECT_EQ(DataManager::GetGridItemLevel(0), 4);
    EXPECT_EQ(cells_[0]->_levelTxt->GetText(), "4");
}

// A level above the catalogue drops to the highest row, a negative one becomes an empty cell, and
// 2 stays as it is. The mended values are written back, so the store agrees with what the cells
// show.
TEST_F(BoardTest, DamagedSavedLevelsAreMendedIntoTheCatalogue) {
    const int highest = catalogue_->GetItemsLength() - 1;
    StartBoard({highest + 50, -3, 2});
    EXPECT_EQ(Levels(), (std::vector<int>{highest, 0, 2}));
    EXPECT_EQ(DataManager::GetGridItemLevel(0), highest);
    EXPECT_EQ(DataManager::GetGridItemLevel(1), 0);
}

// Both the 2s (cells 0 and 2) and the 3s (cells 1 and 3) could merge; the pair that starts at the
// earliest cell wins. Cell 0 ends empty and cell 2 rises to 3. The levels stay unchanged during
// the flight and switch only on landing.
TEST_F(BoardTest, AutoMergeFliesTheFirstEqualPairIntoTheLaterCell) {
    DataManager::SetCurrentMaxItemLevel(10);
    StartBoard({2, 3, 2, 3});
    manager_->_IsAutoMerge = true;
    manager_->SetCanDrag(true);

    manager_->AutoMerge();
    EXPECT_TRUE(manager_->_AutoMergeTween);
    EXPECT_FLOAT_EQ(cells_[0]->ItemImage()->GetColor().a, 0.6f);
    // While one merge flies, further attempts wait.
    manager_->AutoMerge();
    EXPECT_EQ(Levels(), (std::vector<int>{2, 3, 2, 3}));

    TweenFrames(13);  // 0.43 s: the 0.4 s flight has landed
    EXPECT_FALSE(manager_->_AutoMergeTween);
    EXPECT_EQ(Levels(), (std::vector<int>{0, 3, 3, 3}));
    EXPECT_EQ(DataManager::GetGridItemLevel(0), 0);
    EXPECT_EQ(DataManager::GetGridItemLevel(2), 3);
    // Destroyed objects leave the world at the flush, so the flying copy is looked up only after
    // it.
    engine::World::Get().FlushDestroyed();
    EXPECT_EQ(engine::GameObject::Find("AutoMergeObj"), nullptr);
}

// The top pair stands first on the board, yet it has no level to rise to, so the 5s in cells 2 and
// 4 merge into a 6. The second attempt finds no equal pair but the top one and must change
// nothing.
TEST_F(BoardTest, AutoMergeSkipsWeaponsOfTheHighestLevel) {
    DataManager::SetCurrentMaxItemLevel(10);
    const int highest = catalogue_->GetItemsLength() - 1;
    StartBoard({highest, highest, 5, 7, 5});
    manager_->_IsAutoMerge = true;
    manager_->SetCanDrag(true);
    manager_->AutoMerge();
    TweenFrames(13);
    EXPECT_EQ(Levels(), (std::vector<int>{highest, highest, 0, 7, 6}));

    manager_->AutoMerge();
    TweenFrames(13);
    EXPECT_EQ(Levels(), (std::vector<int>{highest, highest, 0, 7, 6}));
}

// Each condition is tried with the other one met: first the boost is on while touches are blocked,
// then touches are allowed while the boost is off.
TEST_F(BoardTest, AutoMergeWaitsWhileTouchesAreBlockedOrTheBoostIsOff) {
    DataManager::SetCurrentMaxItemLevel(10);
    StartBoard({4, 4});
    manager_->_IsAutoMerge = true;
    manager_->SetCanDrag(false);
    manager_->AutoMerge();
    manager_->SetCanDrag(true);
    manager_->_IsAutoMerge = false;
    manager_->AutoMerge();
    EXPECT_FALSE(manager_->_AutoMergeTween);
    // Longer than a flight, so a merge that had started after all would show in the levels.
    TweenFrames(13);
    EXPECT_EQ(Levels(), (std::vector<int>{4, 4}));
}

// The drag is set up by hand in all its parts: the flag, the held cell, the dimmed picture and the
// copy under the finger. The merge has to undo each of them, leave the 5 in cell 0, and still join
// the 2s into cell 2.
TEST_F(BoardTest, AutoMergeCancelsADragInProgress) {
    DataManager::SetCurrentMaxItemLevel(10);
    StartBoard({5, 2, 2});
    manager_->_IsAutoMerge = true;
    manager_->SetCanDrag(true);
    // The player holds the weapon of cell 0.
    manager_->_IsBeginDrag = true;
    manager_->touchBeganNode = cells_[0];
    cells_[0]->SetImageAlpha(0.6f);
    manager_->CreateTempGridItem(cells_[0]);

    manager_->AutoMerge();
    EXPECT_FALSE(manager_->_IsBeginDrag);
    EXPECT_FALSE(manager_->touchBeganNode);
    EXPECT_FLOAT_EQ(cells_[0]->ItemImage()->GetColor().a, 1.0f);
    EXPECT_FALSE(manager_->tempTouchObj->ActiveSelf());
    TweenFrames(13);
    EXPECT_EQ(Levels(), (std::vector<int>{5, 0, 3}));
}

}  // namespace
}  // namespace mergetest
