// The shop panel on its real template: rows created by the first pass and updated by later
// ones, calls for levels without a row, the counters and their listeners, closing, and the
// list scrolled so the best row shows.
#include <memory>
#include <string>

#include "ShopFixture.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "game/merge/screens/ShopPanel.h"

namespace {

using shoptest::ShopFixture;

// The fixture opens the shop panel without the game behind it, so the tests play the game's part:
// they send rows with ShowItem, end the pass with SetInite and broadcast the counter events
// themselves. The panel object outlives being popped, so the shop pointer stays good until a test
// destroys it.
class ShopPanelTest : public ShopFixture {
protected:
    void SetUp() override {
        ShopFixture::SetUp();
        shop = Open();
        ASSERT_NE(shop, nullptr);
    }

    static ShopPanel* Open() {
        UIManager::Instance()->PushPanel(UIPanelType::ShopPanel);
        return dynamic_cast<ShopPanel*>(UIManager::Instance()->GetPeekPanel());
    }
    int RowCount() const { return shop->_shopItemParent->ChildCount(); }
    // Sends one pass of records: levels up to best are current, the rest locked.
    void Pass(int levels, int best) {
        for (int level = 1; level <= levels; ++level) {
            // Pass(3, 1), for example, makes level 1 current and locks levels 2 and 3.
            const ShopItemType type = level <= best ? ShopItemType::Current : ShopItemType::Lock;
            shop->ShowItem(level, type, ShopItemUiStruct{nullptr, "Gun " + std::to_string(level), "- -", 0.0});
        }
        // This ends the first pass. From here on ShowItem updates the rows that exist and creates
        // no more.
        shop->SetInite(true);
    }
    // Whether a row lies wholly inside the list's viewport.
    bool InView(int level) const {
        std::array<glm::vec3, 4> row;
        std::array<glm::vec3, 4> view;
        Rect(shop->ItemOf(level)->GetGameObject())->GetWorldCorners(row);
        shop->scrollView->Viewport()->GetWorldCorners(view);
        // Corner 0 is the lower one and corner 2 the upper one. The half unit of slack keeps
        // rounding from failing a row that sits exactly on the edge.
        return row[0].y >= view[0].y - 0.5f && row[2].y <= view[2].y + 0.5f;
    }

    ShopPanel* shop = nullptr;
};

TEST_F(ShopPanelTest, FirstPassCreatesRowsLaterPassesUpdateThem) {
    Pass(3, 1);
    ASSERT_EQ(RowCount(), 3);
    ShopItemComponent* first = shop->ItemOf(1);
    // After a pass tempItem refers to the row filled last, here level 3.
    EXPECT_EQ(shop->tempItem.Get(), shop->ItemOf(3));

    shop->ShowItem(1, ShopItemType::Lock, {});
    // Level 4 had no row when the first pass ended, so this record is dropped, as the unchanged
    // row count and the null lookup below confirm.
    shop->ShowItem(4, ShopItemType::EnoughBuy, ShopItemUiStruct{nullptr, "New", "1", 1.0});
    EXPECT_EQ(RowCount(), 3);
    EXPECT_EQ(shop->ItemOf(1), first);
    EXPECT_EQ(first->_nameTxt->GetText(), "???");
    EXPECT_EQ(shop->ItemOf(4), nullptr);
}

TEST_F(ShopPanelTest, ASecondRecordForALevelBeforeTheEndOfTheFirstPassRefillsItsRow) {
    shop->ShowItem(1, ShopItemType::Current, ShopItemUiStruct{nullptr, "Old", "- -", 0.0});
    // SetInite has not been called yet, so rows are still being created; even so, a level that
    // already has one must not get a second.
    shop->ShowItem(1, ShopItemType::EnoughBuy, ShopItemUiStruct{nullptr, "New", "100", 100.0});
    EXPECT_EQ(RowCount(), 1);
    EXPECT_EQ(shop->ItemOf(1)->_nameTxt->GetText(), "New");
}

TEST_F(ShopPanelTest, SetCanBuyForALevelWithoutARowDoesNothing) {
    shop->ShowItem(1, ShopItemType::NoEnoughBuy, ShopItemUiStruct{nullptr, "Pistol", "100", 100.0});
    shop->SetInite(true);
    // The three levels without a row lie just below the list, beyond its end and below zero; none
    // may touch the row of level 1.
    shop->SetCanBuy(0, true, "1");
    shop->SetCanBuy(7, true, "1");
    shop->SetCanBuy(-3, false, "");
    EXPECT_EQ(RowCount(), 1);
    EXPECT_FALSE(Shown(shop->ItemOf(1)->_buyBtn));
    EXPECT_EQ(shop->ItemOf(1)->_notEnoughPriceTxt->GetText(), "100");
    // The same call for an existing level does work: it swaps the greyed price for the buy button
    // and writes the new price.
    shop->SetCanBuy(1, true, "99");
    EXPECT_TRUE(Shown(shop->ItemOf(1)->_buyBtn));
    EXPECT_EQ(shop->ItemOf(1)->_enoughPriceTxt->GetText(), "99");
}

TEST_F(ShopPanelTest, CoinCounterUsesNoDigitsBelowAThousandAndSkipsUnchangedValues) {
    struct Case {
        double coins;
        const char* shown;
    };
    // Below 1000 the decimals are not shown, so 12.5 reads "12"; from 1000 on there is one decimal
    // and a K, so 1234.5 reads "1.2K".
    const Case cases[] = {{999.0, "999"}, {1234.5, "1.2K"}, {1500.0, "1.5K"}, {12.5, "12"}};
    for (const Case& c : cases) {
        DataManager::SetCoins(c.coins);
        EventCenter::Broadcast(GameEventType::UpdateCoinTxt);
        EXPECT_EQ(shop->_coinTxt->GetText(), c.shown) << c.coins;
    }
    // The same value again rewrites nothing.
    shop->_coinTxt->SetText("mark");
    // The coins are still 12.5 from the last case, so a rewrite would replace the mark with "12".
    shop->SetInfor(false, "3");
    EXPECT_EQ(shop->_coinTxt->GetText(), "mark");
}

TEST_F(ShopPanelTest, SetInforFillsEveryCounter) {
    DataManager::SetCoins(2500.0);
    DataManager::SetDiamond(77);
    shop->SetInfor(true, "1.2K");
    EXPECT_EQ(shop->_coinTxt->GetText(), "2.5K");
    EXPECT_EQ(shop->_diamondTxt->GetText(), "77");
    EXPECT_TRUE(Shown(shop->multiImageGo));
    // The caller passes the bare number text and the panel adds "/s".
    EXPECT_EQ(shop->_earnSpeedTxt->GetText(), "1.2K/s");
    shop->SetInfor(false, "0");
    EXPECT_FALSE(Shown(shop->multiImageGo));
}

TEST_F(ShopPanelTest, CountersFollowTheirEventsWhileClosedUntilThePanelDies) {
    UIManager::Instance()->PopPanel();
    ASSERT_FALSE(shop->GetGameObject()->ActiveSelf());
    DataManager::SetDiamond(42);
    // Unlike the daily package's counters, these keep listening while the panel is closed, so they
    // are up to date when it opens again.
    EventCenter::Broadcast(GameEventType::UpdateDiamondUi);
    EventCenter::Broadcast(GameEventType::UpdateMultiUi, true);
    EventCenter::Broadcast(GameEventType::UpdateEarnSpeedUi, "12K");
    EXPECT_EQ(shop->_diamondTxt->GetText(), "42");
    // ActiveSelf is asked here because Shown also looks at the parents, and the closed panel is
    // inactive.
    EXPECT_TRUE(shop->multiImageGo->ActiveSelf());
    EXPECT_EQ(shop->_earnSpeedTxt->GetText(), "12K/s");

    const int before = EventCenter::ListenerCount(GameEventType::UpdateCoinTxt);
    engine::GameObject::Destroy(shop->GetGameObject());
    // The destroyed panel gives up its listeners during this frame, so the count is read only
    // afterwards.
    Frames(1);
    EXPECT_EQ(EventCenter::ListenerCount(GameEventType::UpdateCoinTxt), before - 1);
    // Nothing is left to call into the dead panel.
    EventCenter::Broadcast(GameEventType::UpdateDiamondUi);
    EventCenter::Broadcast(GameEventType::UpdateEarnSpeedUi, "1");
}

TEST_F(ShopPanelTest, CloseButtonPopsThenAnnouncesTheClose) {
    struct Closed {
        std::vector<UIPanelType> stackAtClose;
        int count = 0;
        void OnClosed() {
            ++count;
            // The stack is copied inside the handler, which proves the order: it is empty only if
            // the panel was popped before the event went out.
            stackAtClose = UIManager::Instance()->StackTypes();
        }
    } closed;
    EventCenter::AddListener(GameEventType::ShopPanelClosed, CallBack<>(&closed, &Closed::OnClosed));
    Frames(1);
    Tap(shop->closeBtn->GetGameObject());
    // The handler belongs to a local object, so it has to be removed before the test returns.
    EventCenter::RemoveListener(GameEventType::ShopPanelClosed, CallBack<>(&closed, &Closed::OnClosed));
    EXPECT_EQ(closed.count, 1);
    EXPECT_TRUE(closed.stackAtClose.empty());
    EXPECT_FALSE(shop->GetGameObject()->ActiveSelf());
}

TEST_F(ShopPanelTest, OpeningShowsTheBestRowAndOtherwiseStartsAtTheTop) {
    Pass(40, 30);
    // No frame runs between the pass and this check, so the list is already scrolled when Pass
    // returns.
    EXPECT_TRUE(InView(30));
    EXPECT_FALSE(InView(1));

    UIManager::Instance()->PopPanel();
    ASSERT_EQ(Open(), shop);
    // The list was left scrolled down to row 30. With the best row at 3 it must return to the top,
    // where rows 1 and 3 both fit in view.
    Pass(40, 3);
    EXPECT_TRUE(InView(1));
    EXPECT_TRUE(InView(3));
}

}  // namespace
