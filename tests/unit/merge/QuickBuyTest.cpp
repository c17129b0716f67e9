// The quick-buy choice: level 1 below best level 6, otherwise the level four below the best
// unless repeated purchases made it twice (or four times) as dear as a lower one.
#include <map>

#include "game/core/EventCenter.h"
#include "game/core/Helper.h"
#include "tests/unit/merge/MergeFixture.h"

namespace mergetest {
namespace {

using QuickBuyTest = MergeFixture;

TEST(QuickBuyChoice, PriceTriplesForBestLevelNine) {
    struct Case {
        double p4, p5, p6;
        int expected;
    };
    const Case cases[] = {
        {100.0, 40.0, 15.0, 4},  // 40 < 50
        {100.0, 60.0, 20.0, 3},  // 60 is not below 50, 20 < 25
        {100.0, 60.0, 30.0, 5},  // neither
        {100.0, 50.0, 25.0, 5},  // both exactly at the bound: not below
    };
    for (const Case& c : cases) {
        EXPECT_EQ(MergeGameManager::ChooseQuickBuyLevel(9, c.p4, c.p5, c.p6), c.expected)
            << c.p4 << " " << c.p5 << " " << c.p6;
    }
}

TEST_F(QuickBuyTest, ChoiceFollowsTheBuyCountsAndIsAnnounced) {
    struct Case {
        int max;
        std::map<int, int> buyCounts;
        int expected;
    };
    const std::vector<Case> cases = {
        {5, {}, 1},
        {9, {}, 4},                // level 4 is 1/3.13 of the price of level 5
        {9, {{4, 4}}, 3},          // 1.15^4 / 3.13 > 0.5; level 3 is about a tenth of level 5
        {9, {{4, 4}, {3, 7}}, 5},  // 1.15^7 / 3.13^2 > 0.25
        {6, {}, 1},
        {6, {{1, 4}}, 2},          // level 0 never: its price is the largest double
    };
    StartBoard({0, 0});
    int announcedLevel = -1;
    std::string announcedPrice;
    const CallBack<int, std::string> listener([&](int level, const std::string& price) {
        announcedLevel = level;
        announcedPrice = price;
    });
    EventCenter::AddListener(GameEventType::UpdateQuickBuyBtnUi, listener);
    for (const Case& c : cases) {
        SCOPED_TRACE("max " + std::to_string(c.max) + ", case expecting " + std::to_string(c.expected));
        for (int level = 0; level <= 10; ++level) {
            DataManager::SaveShopItemBuyCount(level, 0);
        }
        for (const auto& [level, count] : c.buyCounts) {
            DataManager::SaveShopItemBuyCount(level, count);
        }
        DataManager::SetCurrentMaxItemLevel(c.max);
        manager_->UpdateQuiBuyLevel();
        EXPECT_EQ(manager_->_quickBuyLevel, c.expected);
        EXPECT_EQ(announcedLevel, c.expected);
        EXPECT_EQ(announcedPrice, Helper::DoubleConvertToString(catalogue_->GetItemPrice(c.expected)));
    }
    EventCenter::RemoveListener(GameEventType::UpdateQuickBuyBtnUi, listener);
}

TEST_F(QuickBuyTest, FreeWeaponsArePlacedWithoutPayingOrCountingPurchases) {
    DataManager::SetCoins(5.0);
    DataManager::SetFreeWeaponCount(2);
    StartBoard({0, 0, 0});
    manager_->UpdateQuiBuyLevel();
    manager_->OnQuickBtnClick();
    EXPECT_EQ(Levels(), (std::vector<int>{0, 0, 1}));
    EXPECT_EQ(DataManager::FreeWeaponCount(), 1);
    EXPECT_DOUBLE_EQ(DataManager::Coins(), 5.0);
    EXPECT_EQ(DataManager::GetShopItemBuyCount(1), 0);
    EXPECT_EQ(DataManager::GetWeaponCount(1), 1);
}

}  // namespace
}  // namespace mergetest
