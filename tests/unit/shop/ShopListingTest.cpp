// The shop as the merge game fills it, with the real catalogue: which levels are sold for
// coins or diamonds, the best level and the locked ones for a best level below and from six,
// refreshing in place, and coins exactly equal to a price (the listing wants more, the refresh
// accepts equal).
#include <string>

#include "ShopFixture.h"
#include "engine/ui/Text.h"
#include "game/merge/ItemNodeDatas.h"
#include "game/merge/MergeGameManager.h"
#include "game/merge/screens/ShopPanel.h"

namespace {

using shoptest::ShopFixture;

class ShopListingTest : public ShopFixture {
protected:
    void SetUp() override {
        ShopFixture::SetUp();
        catalogue = engine::DataAssets::Load<ItemNodeDatas>("Config/ItemNodeDatas");
        game = engine::GameObject::Create("MergeGameManager")->AddComponent<MergeGameManager>();
        game->_itemNodeData = catalogue;
        // The controller's own start (scene flow) is not part of these tests: no frames run.
        engine::Screen::SetResolution(1080, 1920);
    }

    ShopPanel* OpenShop() {
        game->OnShopBtnClick();
        return dynamic_cast<ShopPanel*>(UIManager::Instance()->GetPeekPanel());
    }

    // One letter per level: C coins (affordable), c coins (too dear), D diamonds, B best, L locked.
    static std::string States(const ShopPanel* shop, int levels) {
        std::string s;
        for (int level = 1; level <= levels; ++level) {
            const ShopItemComponent* row = shop->ItemOf(level);
            if (row == nullptr) {
                s += '?';
            } else if (Shown(row->_lockBtn)) {
                s += 'L';
            } else if (Shown(row->_buyBtn)) {
                s += Shown(row->_diamondImage) ? 'D' : 'C';
            } else {
                s += row->_notEnoughPriceTxt->GetText() == "???" ? 'B' : 'c';
            }
        }
        return s;
    }

    std::shared_ptr<const ItemNodeDatas> catalogue;
    MergeGameManager* game = nullptr;
};

TEST_F(ShopListingTest, BelowBestLevelSixOnlyLevelOneIsSold) {
    DataManager::SetCurrentMaxItemLevel(5);
    DataManager::SetCoins(1e6);
    ShopPanel* shop = OpenShop();
    ASSERT_NE(shop, nullptr);
    EXPECT_EQ(States(shop, 7), "CBBBBLL");
    EXPECT_EQ(shop->ItemOf(1)->_enoughPriceTxt->GetText(), "100");
    EXPECT_EQ(shop->ItemOf(6)->_nameTxt->GetText(), "???");
    // Every catalogue level from 1 has a row.
    EXPECT_EQ(static_cast<int>(shop->shopItems.size()), catalogue->GetItemsLength() - 1);
    EXPECT_NE(shop->ItemOf(catalogue->GetItemsLength() - 1), nullptr);
}

TEST_F(ShopListingTest, FromBestLevelSixTheThreeLevelsBelowItAreSoldForDiamonds) {
    DataManager::SetCurrentMaxItemLevel(9);
    DataManager::SetCoins(1000.0);
    ShopPanel* shop = OpenShop();
    ASSERT_NE(shop, nullptr);
    // Levels 1 to 5 for coins (the dearer ones greyed), 6 to 8 for diamonds, 9 the best.
    EXPECT_EQ(States(shop, 11), "CCCccDDDBLL");
    EXPECT_EQ(shop->ItemOf(6)->_enoughPriceTxt->GetText(), "160");
    EXPECT_EQ(shop->ItemOf(8)->_enoughPriceTxt->GetText(), "200");
    EXPECT_TRUE(Shown(shop->ItemOf(9)->_currentMark));
}

TEST_F(ShopListingTest, ALaterOpeningRefillsTheSameRows) {
    DataManager::SetCurrentMaxItemLevel(5);
    ShopPanel* shop = OpenShop();
    ASSERT_NE(shop, nullptr);
    const ShopItemComponent* sixth = shop->ItemOf(6);
    const int rows = shop->_shopItemParent->ChildCount();
    UIManager::Instance()->PopPanel();

    DataManager::SetCurrentMaxItemLevel(10);
    DataManager::SetCoins(1e12);
    ASSERT_EQ(OpenShop(), shop);
    EXPECT_EQ(shop->_shopItemParent->ChildCount(), rows);
    EXPECT_EQ(shop->ItemOf(6), sixth);
    EXPECT_EQ(States(shop, 12), "CCCCCCDDDBLL");
}

TEST_F(ShopListingTest, CoinsEqualToThePriceListAsTooDearThenRefreshAsAffordable) {
    DataManager::SetCurrentMaxItemLevel(3);
    const double price = catalogue->GetItemPrice(1);
    DataManager::SetCoins(price);
    ShopPanel* shop = OpenShop();
    ASSERT_NE(shop, nullptr);
    EXPECT_EQ(States(shop, 1), "c");
    game->UpdateShopItemCanbuy();
    EXPECT_EQ(States(shop, 1), "C");

    DataManager::SetCoins(price - 0.5);
    game->UpdateShopItemCanbuy();
    EXPECT_EQ(States(shop, 1), "c");
}

}  // namespace
