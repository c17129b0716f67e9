// One shop row on the real templates: what each state shows and writes, what a locked fill
// leaves alone, the affordability switch, and which clicks buy or warn.
#include <memory>
#include <string>

#include "ShopFixture.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/merge/screens/ShopPanel.h"

namespace {

using shoptest::ShopFixture;

// Each test fills rows of one real ShopPanel through ShowItem, then reads the row's widgets and
// texts back. SetUp pushes the panel, and the tests find a row by its level, through Row or
// straight from ItemOf. Widget visibility is folded into a seven-letter string, so a case table
// can state a whole row in one literal. The click tests tap the row's objects and compare the
// inherited lists bought and warnings. The best level in DataManager is shared state, so tests
// that depend on it set it first.
class ShopRowTest : public ShopFixture {
protected:
    void SetUp() override {
        ShopFixture::SetUp();
        UIManager::Instance()->PushPanel(UIPanelType::ShopPanel);
        // The panel just pushed must be on top of the stack. Anything else makes the cast null,
        // and the fatal assertion then keeps the test body from running.
        shop = dynamic_cast<ShopPanel*>(UIManager::Instance()->GetPeekPanel());
        ASSERT_NE(shop, nullptr);
        picture = std::make_shared<engine::Sprite>("Sprites/Weapons/Weapon1");
        otherPicture = std::make_shared<engine::Sprite>("Sprites/Weapons/Weapon2");
    }

    // A fresh row for the level in the given state.
    ShopItemComponent* Row(int level, ShopItemType type, const ShopItemUiStruct& record) {
        shop->ShowItem(level, type, record);
        ShopItemComponent* row = shop->ItemOf(level);
        // A fatal ASSERT cannot be used in a function that returns a value, so a null row is
        // recorded as a failure and still returned.
        EXPECT_NE(row, nullptr);
        return row;
    }

    // What shows, as one letter per widget: picture, lock picture, buy button, greyed block,
    // locked block, coin icon, diamond icon; '-' when hidden.
    static std::string Visible(const ShopItemComponent* row) {
        // The order of these appends is a contract: the case tables spell it out and
        // VisibleForSale addresses letters by position.
        std::string s;
        s += Shown(row->_itemImage) ? 'P' : '-';
        s += Shown(row->lockImg) ? 'L' : '-';
        s += Shown(row->_buyBtn) ? 'B' : '-';
        s += Shown(row->_cantBuyBtn) ? 'G' : '-';
        s += Shown(row->_lockBtn) ? 'K' : '-';
        s += Shown(row->_coinImage) ? 'c' : '-';
        s += Shown(row->_diamondImage) ? 'd' : '-';
        return s;
    }
    // Icons only count on a buy button that shows.
    static std::string VisibleForSale(const ShopItemComponent* row) {
        std::string s = Visible(row);
        if (!Shown(row->_buyBtn)) {
            // Positions 5 and 6 are the coin and diamond letters, so a greyed row that reads
            // P--G-c- becomes P--G---.
            s[5] = s[6] = '-';
        }
        return s;
    }

    ShopPanel* shop = nullptr;
    std::shared_ptr<engine::Sprite> picture;
    std::shared_ptr<engine::Sprite> otherPicture;
};

TEST_F(ShopRowTest, EachStateShowsItsWidgetsAndTexts) {
    DataManager::SetCurrentMaxItemLevel(9);
    struct Case {
        ShopItemType type;
        const char* visible;
        const char* name;
        const char* buyPrice;
        const char* greyPrice;
    };
    // Prices untouched by a state read as the template has them ("0" and "???").
    const Case cases[] = {
        {ShopItemType::Lock, "-L--K--", "???", "0", "???"},
        {ShopItemType::Current, "P--G---", "Nightjar", "0", "???"},
        {ShopItemType::Diamond, "P-B---d", "Nightjar", "160", "???"},
        {ShopItemType::EnoughBuy, "P-B--c-", "Nightjar", "160", "???"},
        {ShopItemType::NoEnoughBuy, "P--G---", "Nightjar", "0", "160"},
    };
    int level = 1;
    for (const Case& c : cases) {
        SCOPED_TRACE(ToString(c.type));
        // Each case takes a new level, so no text written by an earlier state can hide a template
        // default. The record is the same throughout, which leaves the state as the only cause of
        // a difference.
        ShopItemComponent* row = Row(level, c.type, ShopItemUiStruct{picture, "Nightjar", "160", 160.0});
        ASSERT_NE(row, nullptr);
        EXPECT_EQ(VisibleForSale(row), c.visible);
        EXPECT_EQ(row->_nameTxt->GetText(), c.name);
        EXPECT_EQ(row->_levelTxt->GetText(), std::to_string(level));
        EXPECT_EQ(row->_enoughPriceTxt->GetText(), c.buyPrice);
        EXPECT_EQ(row->_notEnoughPriceTxt->GetText(), c.greyPrice);
        if (c.type != ShopItemType::Lock) {
            EXPECT_EQ(row->_itemImage->GetSprite(), picture);
        }
        ++level;
    }
}

TEST_F(ShopRowTest, RowsStackDownInTheOrderSent) {
    for (int level = 1; level <= 4; ++level) {
        shop->ShowItem(level, ShopItemType::Lock, {});
    }
    // The start value lies above any row, so level 1 passes; after that y must fall with each
    // level.
    float lastTop = 1e9f;
    for (int level = 1; level <= 4; ++level) {
        const float top = Centre(shop->ItemOf(level)->GetGameObject()).y;
        EXPECT_LT(top, lastTop) << "level " << level;
        lastTop = top;
        EXPECT_EQ(shop->ItemOf(level)->GetGameObject()->GetSiblingIndex(), level - 1);
    }
}

TEST_F(ShopRowTest, LockingAFilledRowLeavesItsPictureAndPrices) {
    ShopItemComponent* row = Row(3, ShopItemType::EnoughBuy, ShopItemUiStruct{picture, "Brass Hornet", "783", 783.0});
    shop->SetInite(true);
    // Every field differs from the first fill, so a value that leaks through shows up. The row
    // pointer from before the refill is still used below, so the refill must keep the same row
    // object.
    shop->ShowItem(3, ShopItemType::Lock, ShopItemUiStruct{otherPicture, "Other", "1K", 1000.0});
    EXPECT_EQ(row->_nameTxt->GetText(), "???");
    EXPECT_EQ(row->_itemImage->GetSprite(), picture);
    EXPECT_EQ(row->_enoughPriceTxt->GetText(), "783");
    EXPECT_FALSE(Shown(row->_itemImage));
    EXPECT_TRUE(Shown(row->lockImg));
}

TEST_F(ShopRowTest, CurrentRowShowsQuestionMarksNotTheRecordPrice) {
    ShopItemComponent* row = Row(2, ShopItemType::NoEnoughBuy, ShopItemUiStruct{picture, "Alleycat", "250", 250.0});
    shop->SetInite(true);
    shop->ShowItem(2, ShopItemType::Current, ShopItemUiStruct{picture, "Alleycat", "- -", 0.0});
    EXPECT_EQ(row->_notEnoughPriceTxt->GetText(), "???");
}

TEST_F(ShopRowTest, TheGoldFrameMarksOnlyTheBestLevelReached) {
    // Levels 3, 4 and 5 lie just below, on and just above this best level.
    DataManager::SetCurrentMaxItemLevel(4);
    const ShopItemUiStruct record{picture, "Pistol", "- -", 0.0};
    EXPECT_FALSE(Shown(Row(3, ShopItemType::Current, record)->_currentMark));
    EXPECT_TRUE(Shown(Row(4, ShopItemType::Current, record)->_currentMark));
    EXPECT_FALSE(Shown(Row(5, ShopItemType::Lock, {})->_currentMark));
}

TEST_F(ShopRowTest, SetCanbuySwitchesButtonsAndPrices) {
    struct Case {
        const char* name;
        ShopItemType from;
        bool canbuy;
        const char* price;
        const char* visible;
        const char* buyPrice;
        const char* greyPrice;
    };
    const Case cases[] = {
        {"becomes affordable", ShopItemType::NoEnoughBuy, true, "5K", "P-B--c-", "5K", "5K"},
        {"becomes too dear", ShopItemType::EnoughBuy, false, "7K", "P--G---", "7K", "7K"},
        {"diamond icon gives way to coins", ShopItemType::Diamond, true, "9", "P-B--c-", "9", "9"},
        {"empty price keeps the texts", ShopItemType::NoEnoughBuy, true, "", "P-B--c-", "0", "100"},
    };
    int level = 1;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ShopItemComponent* row = Row(level++, c.from, ShopItemUiStruct{picture, "Pistol", "100", 100.0});
        ASSERT_NE(row, nullptr);
        // A price that is not empty goes into both texts, whichever button shows. With an empty
        // one the buttons still switch, but the texts keep what the NoEnoughBuy fill left: 0 on
        // the buy button and 100 on the grey block.
        row->SetCanbuy(c.canbuy, c.price);
        EXPECT_EQ(VisibleForSale(row), c.visible);
        EXPECT_EQ(row->_enoughPriceTxt->GetText(), c.buyPrice);
        EXPECT_EQ(row->_notEnoughPriceTxt->GetText(), c.greyPrice);
    }
}

TEST_F(ShopRowTest, BuyButtonBroadcastsTheRowLevel) {
    Frames(1);
    ShopItemComponent* row = Row(1, ShopItemType::EnoughBuy, ShopItemUiStruct{picture, "Pistol", "100", 100.0});
    Tap(row->_buyBtn->GetGameObject());
    // A refill of the same row binds nothing twice.
    shop->SetInite(true);
    shop->ShowItem(1, ShopItemType::EnoughBuy, ShopItemUiStruct{picture, "Pistol", "107", 107.0});
    Tap(row->_buyBtn->GetGameObject());
    // One entry per tap: a second listener bound by the refill would make this 1, 1, 1.
    EXPECT_EQ(bought, (std::vector<int>{1, 1}));
    EXPECT_TRUE(warnings.empty());
}

TEST_F(ShopRowTest, GreyedBlockWarnsOnlyBelowTheBestLevelAboveFive) {
    struct Case {
        int max;
        int level;
        bool warns;
    };
    // A warning needs both a best level above 5 and a row below that best level.
    const Case cases[] = {
        {9, 5, true},   // a coin row too dear
        {9, 9, false},  // the best level itself
        {9, 10, false}, // above the best level
        {5, 1, false},  // best level 5 or below: never
        {6, 1, true},
    };
    Frames(1);
    for (const Case& c : cases) {
        SCOPED_TRACE("max " + std::to_string(c.max) + " level " + std::to_string(c.level));
        DataManager::SetCurrentMaxItemLevel(c.max);
        // Level 1 occurs twice. Its row is filled while the best level is 5 and reused, without a
        // refill, when it is 6, so the warning must depend on the best level at the time of the
        // tap.
        ShopItemComponent* row = shop->ItemOf(c.level);
        if (row == nullptr) {
            row = Row(c.level, ShopItemType::NoEnoughBuy, ShopItemUiStruct{picture, "Gun", "1K", 1000.0});
        }
        // Only warnings is emptied per case; bought keeps growing, so the check after the loop
        // covers all five taps.
        warnings.clear();
        Tap(row->_canBuyBtn->GetGameObject());
        EXPECT_EQ(warnings, c.warns ? std::vector<std::string>{"Shortage of coins"} : std::vector<std::string>{});
    }
    EXPECT_TRUE(bought.empty());
}

}  // namespace
