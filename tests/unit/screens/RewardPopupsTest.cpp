// The five reward pop-ups on their real templates: what each shows, which event each button
// raises, the new weapon's diamonds and bar draws, and the boost offer's time display, its
// 1800 s cut-off and its listener, which lives only while the offer is open.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "engine/core/Random.h"
#include "engine/resources/DataAssets.h"
#include "engine/resources/Sprite.h"
#include "engine/scene/Transform.h"
#include "game/merge/ItemNodeDatas.h"
#include "game/merge/screens/FreeWeaponPanel.h"
#include "game/merge/screens/MultiSpeedPanel.h"
#include "engine/ui/RectTransform.h"
#include "game/merge/screens/NewItemPanel.h"
#include "game/merge/screens/OfflinePanel.h"
#include "game/merge/screens/WeaponFreeUpPanel.h"
#include "tests/unit/screens/ScreensFixture.h"

namespace {

using screenstest::EventCounter;
using screenstest::ScreensFixture;

// Opens each reward pop-up through the UI manager, feeds it values, then reads back its widgets,
// the panel stack and the events it raised. Push hands over the typed panel from the top of the
// stack, and Row takes real catalogue data, so the tests depend on the shipped templates and rows.
// Most panels are filled by direct calls; the boost offer can also be driven by broadcasts. A
// closed pop-up is hidden and used again on the next push, so some tests keep reading through
// their first pointer.
class RewardPopupsTest : public ScreensFixture {
protected:
    // Pushes a pop-up as the game does and returns it.
    template <typename P>
    P* Push(UIPanelType type) {
        UIManager::Instance()->PushPanel(type);
        auto* panel = dynamic_cast<P*>(UIManager::Instance()->GetPeekPanel());
        // This check cannot be an ASSERT, because those macros return void and this function
        // returns a value. After a failure the caller gets null.
        EXPECT_NE(panel, nullptr) << ToString(type);
        return panel;
    }

    static ItemNodeData Row(int level) {
        return engine::DataAssets::Load<ItemNodeDatas>(ItemNodeDatas::ResourcePath)->GetItemNodeData(level);
    }
};

TEST_F(RewardPopupsTest, NewWeaponShowsItsRowAndTheDoubleButtonOnlyWithDiamonds) {
    auto* panel = Push<NewItemPanel>(UIPanelType::NewItemPanel);
    // Levels 1 and 2 lie below the double button's cut-off, 3 and 10 above it. The expected
    // diamonds come from the row itself, so the loop proves only that the panel shows them; the
    // fixed 60 after it pins the amount.
    for (const int level : {1, 2, 3, 10}) {
        const ItemNodeData row = Row(level);
        panel->InitePanel(row, 41);
        EXPECT_EQ(TextOf(panel->itemNameTxt), row.itemName);
        EXPECT_EQ(panel->itemSprite->GetSprite(), row.itemImage);
        EXPECT_EQ(TextOf(panel->getDianmondTxt), std::to_string(row.FirstGetDiamond())) << level;
        EXPECT_EQ(Shown(panel->doubleBtn), level > 2) << level;
    }
    EXPECT_EQ(TextOf(panel->getDianmondTxt), "60");  // level 10: ceil(5.5) * 10
    auto rectOf = [](engine::GameObject* o) { return dynamic_cast<engine::RectTransform*>(o->GetTransform()); };
    // Read while level 10 is shown, so this is the collect button's place beside the double
    // button, kept for the return trip at the end.
    const float pairX = rectOf(panel->normalBtn->GetGameObject())->AnchoredPosition().x;
    panel->InitePanel(Row(2), 41);
    EXPECT_EQ(TextOf(panel->getDianmondTxt), "0");
    // Nothing to give: no reward row, and the collect button alone sits in the card's middle.
    EXPECT_FALSE(Shown(panel->rewardRow));
    auto* button = rectOf(panel->normalBtn->GetGameObject());
    auto* card = rectOf(panel->normalBtn->GetGameObject()->Parent());
    EXPECT_NEAR(button->AnchoredPosition().x, card->Rect().width * 0.5f, 0.5f);
    // Going back must undo both changes. A panel that could only hide the row and centre the
    // button would keep that layout for every later weapon.
    panel->InitePanel(Row(10), 41);
    EXPECT_TRUE(Shown(panel->rewardRow));
    EXPECT_EQ(button->AnchoredPosition().x, pairX);
}

TEST_F(RewardPopupsTest, NewWeaponBarsFillByLevelWithinTheDrawnRange) {
    auto* panel = Push<NewItemPanel>(UIPanelType::NewItemPanel);
    ItemNodeData row = Row(10);
    // Level 10 of 20 rows: the level term lies in [10/39, 10/20], the random one in [0, 0.2].
    const float low = 10.0f / 39.0f;
    // The upper ends add up to 0.2 + 0.5 = 0.7; the lower end is 10/39, about 0.256, with a random
    // part of 0.
    const float high = 0.2f + 10.0f / 20.0f;
    std::vector<float> fills;
    bool barsDiffer = false;
    for (std::uint32_t seed = 1; seed <= 300; ++seed) {
        // Seeding before each fill makes the three draws repeatable. 300 seeds give 900 fills,
        // enough to come close to both ends of the range.
        engine::Random::Seed(seed);
        panel->InitePanel(row, 20);
        const float bars[] = {panel->power->FillAmount(), panel->loadingTime->FillAmount(),
                              panel->capacity->FillAmount()};
        for (const float fill : bars) {
            EXPECT_GE(fill, low - 1e-6f) << seed;
            EXPECT_LE(fill, high + 1e-6f) << seed;
            fills.push_back(fill);
        }
        // One seed with unequal bars is enough. If the bars shared a single draw, they would match
        // for every seed and the flag would stay false.
        barsDiffer = barsDiffer || bars[0] != bars[1] || bars[1] != bars[2];
    }
    // The whole range is used, and each bar has its own draw.
    EXPECT_LT(*std::min_element(fills.begin(), fills.end()), low + 0.03f);
    // Some fill must exceed 0.67, which takes a high level term and a high random term in the same
    // bar. The seeds are fixed, so the outcome does not vary between runs.
    EXPECT_GT(*std::max_element(fills.begin(), fills.end()), high - 0.03f);
    EXPECT_TRUE(barsDiffer);
}

TEST_F(RewardPopupsTest, NewWeaponBarsStayFullAtMostAndSurviveAnEmptyCatalogue) {
    auto* panel = Push<NewItemPanel>(UIPanelType::NewItemPanel);
    ItemNodeData row = Row(40);
    // With the divisors of the range test the level term is at least 40/39, just over 1, so the
    // bar is full whatever is drawn.
    panel->InitePanel(row, 20);  // a level beyond the count overfills: clamped
    EXPECT_EQ(panel->power->FillAmount(), 1.0f);
    // With a count of 0 only the random part, 0 to 0.2, may remain. A NaN from a division by zero
    // would fail both comparisons below.
    panel->InitePanel(row, 0);
    EXPECT_GE(panel->capacity->FillAmount(), 0.0f);
    EXPECT_LE(panel->capacity->FillAmount(), 0.2f);
}

TEST_F(RewardPopupsTest, NewWeaponButtonsRaiseTheirEvents) {
    auto* panel = Push<NewItemPanel>(UIPanelType::NewItemPanel);
    EventCounter doubled(GameEventType::NewItemDoubleBtnClick);
    EventCounter normal(GameEventType::NewItemNormalBtnClick);
    panel->doubleBtn->Click();
    panel->normalBtn->Click();
    // The second press counts as well, so the panel neither closes nor locks its button after the
    // first; the event's receiver has to expect repeats.
    panel->normalBtn->Click();
    EXPECT_EQ(doubled.count, 1);
    EXPECT_EQ(normal.count, 2);
}

TEST_F(RewardPopupsTest, OfflineShowsTheAmountAndRaisesItsEvents) {
    auto* panel = Push<OfflinePanel>(UIPanelType::OfflinePanel);
    panel->SetEarnTxt("1.8K");
    EXPECT_EQ(TextOf(panel->earnTxt), "1.8K");
    EventCounter three(GameEventType::OfflineThreeBtnClick);
    EventCounter get(GameEventType::OfflineGetBtnClick);
    panel->threeBtn->Click();
    panel->getBtn->Click();
    EXPECT_EQ(three.count, 1);
    EXPECT_EQ(get.count, 1);
    EXPECT_EQ(UIManager::Instance()->PanelStackCount(), 1);  // the merge game closes it
}

TEST_F(RewardPopupsTest, OfflineSaysHowLongThePlayerWasAway) {
    // The shortest text is one minute, which also covers negative times. Times are cut, not
    // rounded, so 61 s is still 1 min. Hours come with minutes even when those are 0, and days
    // come with hours only, so the last 59 s of the 2 d 5 h case vanish.
    const std::pair<double, const char*> cases[] = {
        {20.0, "1 min"},  {61.0, "1 min"},         {45 * 60.0, "45 min"}, {3 * 3600.0 + 12 * 60.0, "3 h 12 min"},
        {3600.0, "1 h 0 min"}, {2 * 86400.0 + 5 * 3600.0 + 59, "2 d 5 h"}, {-5.0, "1 min"},
    };
    for (const auto& [seconds, text] : cases) {
        EXPECT_EQ(OfflinePanel::FormatAway(seconds), text) << seconds;
    }
    auto* panel = Push<OfflinePanel>(UIPanelType::OfflinePanel);
    panel->SetAwayTime(3 * 3600.0 + 12 * 60.0);
    EXPECT_EQ(TextOf(panel->awayTxt), "You were away 3 h 12 min");
}

TEST_F(RewardPopupsTest, FreeWeaponOfferRaisesItsEventOrCloses) {
    auto* panel = Push<FreeWeaponPanel>(UIPanelType::FreeWeaponPanel);
    EventCounter gift(GameEventType::FreeWeaponBtnClick);
    panel->getGiftBtn->Click();
    EXPECT_EQ(gift.count, 1);
    // The gift button only reports the press; the offer stays on the stack until something pops
    // it.
    EXPECT_EQ(UIManager::Instance()->PanelStackCount(), 1);
    panel->closeBtn->Click();
    EXPECT_EQ(UIManager::Instance()->PanelStackCount(), 0);
    EXPECT_FALSE(panel->GetGameObject()->ActiveSelf());
}

TEST_F(RewardPopupsTest, FreeUpgradeShowsBothWeaponsAndRaisesItsEventOrCloses) {
    auto* panel = Push<WeaponFreeUpPanel>(UIPanelType::WeaponFreeUpPanel);
    // Two different sprites and names, so that swapping before and after would fail.
    const auto before = engine::Sprite::Load("Sprites/Weapons/Weapon4");
    const auto after = engine::Sprite::Load("Sprites/Weapons/Weapon8");
    panel->SetUi(before, after, "Lv4.Viper", "Lv8.Hornet");
    EXPECT_EQ(panel->beforeImg->GetSprite(), before);
    EXPECT_EQ(panel->afterImg->GetSprite(), after);
    EXPECT_EQ(TextOf(panel->beforeTxt), "Lv4.Viper");
    EXPECT_EQ(TextOf(panel->afterTxt), "Lv8.Hornet");
    EventCounter upgrade(GameEventType::FreeUpBtnClick);
    panel->upgradeBtn->Click();
    EXPECT_EQ(upgrade.count, 1);
    panel->closeBtn->Click();
    EXPECT_EQ(UIManager::Instance()->PanelStackCount(), 0);
}

TEST_F(RewardPopupsTest, BoostOfferShowsTheStackedTimeClampedToTwoThousand) {
    auto* panel = Push<MultiSpeedPanel>(UIPanelType::MultiSpeedPanel);
    // The full bar stands for 2000 s, so 200 s fills 0.1. The label rounds up while the bar keeps
    // the exact value: 199.2 s reads 200 but fills 0.0996. Values outside the range are clamped in
    // both.
    const struct {
        float seconds;
        const char* shown;
        float fill;
    } cases[] = {{2500.0f, "2000", 1.0f}, {-5.0f, "0", 0.0f}, {200.0f, "200", 0.1f}, {199.2f, "200", 0.0996f},
                 {2000.0f, "2000", 1.0f}};
    for (const auto& c : cases) {
        panel->UpdateMultiTime(c.seconds);
        EXPECT_EQ(TextOf(panel->timeTxt), c.shown) << c.seconds;
        EXPECT_NEAR(panel->timeImg->FillAmount(), c.fill, 1e-6f) << c.seconds;
    }
}

TEST_F(RewardPopupsTest, BoostOfferDisablesItsVideoButtonOnlyAboveEighteenHundredSeconds) {
    auto* panel = Push<MultiSpeedPanel>(UIPanelType::MultiSpeedPanel);
    // At exactly 1800 s the update leaves the button as it found it: it must not switch on a
    // button that is off for another reason, such as no video being ready.
    for (const bool enabled : {true, false}) {
        panel->videoBtn->SetInteractable(enabled);
        panel->UpdateMultiTime(1800.0f);
        EXPECT_EQ(panel->videoBtn->Interactable(), enabled);
    }
    panel->videoBtn->SetInteractable(true);
    panel->UpdateMultiTime(1800.5f);
    EXPECT_FALSE(panel->videoBtn->Interactable());
}

TEST_F(RewardPopupsTest, BoostOfferEnablesItsVideoButtonIffAVideoIsReady) {
    AdsReady(false);
    auto* panel = Push<MultiSpeedPanel>(UIPanelType::MultiSpeedPanel);
    EXPECT_FALSE(panel->videoBtn->Interactable());
    UIManager::Instance()->PopPanel();
    AdsReady(true);
    // The same panel object is shown again, so the check goes through the first pointer. It also
    // proves that opening can turn the button back on.
    Push<MultiSpeedPanel>(UIPanelType::MultiSpeedPanel);
    EXPECT_TRUE(panel->videoBtn->Interactable());
}

TEST_F(RewardPopupsTest, BoostVideoButtonDoesNothingAboveEighteenHundredSecondsEvenIfEnabled) {
    auto* panel = Push<MultiSpeedPanel>(UIPanelType::MultiSpeedPanel);
    EventCounter asked(GameEventType::MultiEarnBtnClick);
    // Forced on so that the click reaches the handler, whose own time check is under test.
    panel->videoBtn->SetInteractable(true);
    // Only this stored time changes between the two clicks, so the handler goes by it and not by
    // the button's state. 1800.5 is refused and 1800 is let through.
    DataManager::SetEarnMultiTime(1800.5f);
    panel->videoBtn->Click();
    EXPECT_EQ(asked.count, 0);
    DataManager::SetEarnMultiTime(1800.0f);
    panel->videoBtn->Click();
    EXPECT_EQ(asked.count, 1);
}

TEST_F(RewardPopupsTest, BoostOfferFollowsTheCountdownOnlyWhileOpen) {
    auto* panel = Push<MultiSpeedPanel>(UIPanelType::MultiSpeedPanel);
    EventCenter::Broadcast(GameEventType::UpdateMultiTimeUi, 321.0f);
    EXPECT_EQ(TextOf(panel->timeTxt), "321");
    panel->closeBtn->Click();
    // Closing has to remove the listener; one left behind would be joined by a second at the next
    // opening.
    EXPECT_EQ(EventCenter::ListenerCount(GameEventType::UpdateMultiTimeUi), 0);
    EventCenter::Broadcast(GameEventType::UpdateMultiTimeUi, 100.0f);
    EXPECT_EQ(TextOf(panel->timeTxt), "321");

    // Opened again: it listens once, and it shows the last value until the next broadcast.
    Push<MultiSpeedPanel>(UIPanelType::MultiSpeedPanel);
    EXPECT_EQ(EventCenter::ListenerCount(GameEventType::UpdateMultiTimeUi), 1);
    EXPECT_EQ(TextOf(panel->timeTxt), "321");
}

TEST_F(RewardPopupsTest, BoostOfferLeftOpenAtSceneEndStopsListening) {
    Push<MultiSpeedPanel>(UIPanelType::MultiSpeedPanel);
    ASSERT_EQ(EventCenter::ListenerCount(GameEventType::UpdateMultiTimeUi), 1);
    // This destroys the panel without its close button being pressed, so destruction must remove
    // the listener too. Otherwise the broadcast below would reach a dead panel.
    engine::World::Get().Clear();
    EXPECT_EQ(EventCenter::ListenerCount(GameEventType::UpdateMultiTimeUi), 0);
    EventCenter::Broadcast(GameEventType::UpdateMultiTimeUi, 5.0f);
}

TEST_F(RewardPopupsTest, EveryPopUpHasItsFieldsAndItsCloseButtonInsideIt) {
    auto* multi = Push<MultiSpeedPanel>(UIPanelType::MultiSpeedPanel);
    auto* free = Push<FreeWeaponPanel>(UIPanelType::FreeWeaponPanel);
    auto* up = Push<WeaponFreeUpPanel>(UIPanelType::WeaponFreeUpPanel);
    // The list's type is deduced from the first pair, which is why it alone is spelt out; the bare
    // braces have no type of their own.
    for (const auto& [panel, close] : {std::pair<BasePanel*, engine::Button*>{multi, multi->closeBtn.Get()},
                                       {free, free->closeBtn.Get()},
                                       {up, up->closeBtn.Get()}}) {
        ASSERT_NE(close, nullptr) << panel->Name();
        EXPECT_EQ(close->Name(), "closeBtn");
        // The name alone would also match another panel's button. The parent check proves that the
        // field points into this panel's own tree.
        EXPECT_TRUE(close->GetTransform()->IsChildOf(panel->GetTransform())) << panel->Name();
    }
    auto* item = Push<NewItemPanel>(UIPanelType::NewItemPanel);
    EXPECT_EQ(item->doubleBtn->Name(), "doubleBtn");
    EXPECT_EQ(item->getDianmondTxt->Name(), "getDianmondTxt");
    auto* offline = Push<OfflinePanel>(UIPanelType::OfflinePanel);
    EXPECT_EQ(offline->threeBtn->Name(), "threeBtn");
}

}  // namespace
