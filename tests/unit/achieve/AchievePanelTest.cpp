// The achievement panel on its real templates and data: which rows are listed and in what
// order, the row texts, live completion, single claims with their follow-up rungs, collect-all
// after a video, the counters, and listeners that come and go with the visits.
#include <algorithm>

#include "AchieveFixture.h"
#include "game/achieve/GetRewardEffect.h"
#include "game/core/Helper.h"

namespace {

using T = AchieveType;

// Tests write progress through DataManager first and then call Open, which builds the rows from
// it. After that, changes reach the open panel through events, and removed rows need a frame to
// disappear, so the order of these calls matters in each test.
class AchievePanelTest : public AchieveFixture {
protected:
    // The distance from the top of one row to the top of the next.
    float Step() const { return panel->achieveItemHeight + panel->achieveItemSpace; }

    // Every row's Index and place match its position in the list, without gaps.
    void ExpectLaidOut() const {
        // Rows run downwards, so y is negative: row 0 lies at 0 and row 2 at -2 * Step(). Index
        // and place are checked together because a sort or a removal has to rewrite both.
        const auto rows = Rows();
        for (std::size_t k = 0; k < rows.size(); ++k) {
            EXPECT_EQ(rows[k]->Index, static_cast<int>(k));
            EXPECT_FLOAT_EQ(RowY(rows[k]), -Step() * static_cast<float>(k)) << k;
        }
    }
    // Presses the row's own button, so the claim takes the same path as a player's. A failed
    // ASSERT here leaves only this helper; the test goes on, marked as failed.
    void Claim(T type) {
        AchieveUiItem* row = Row(type);
        ASSERT_NE(row, nullptr);
        ASSERT_TRUE(row->getRewarBtn);
        row->getRewarBtn->Click();
    }
    // Finishes every finite ladder of the shipped data.
    void FinishFiniteLadders() {
        // A position equal to the number of targets is past the last rung. The sizes come from the
        // data, so this holds when rungs are added. Login and video are left out because they have
        // no end.
        const AchieveDatas& datas = Datas();
        DataManager::SetAchieveStageCompleteIndex(static_cast<int>(datas.stageCompleteAchieve.TargetCount.size()));
        DataManager::SetAchieveBulletToHeadIndex(static_cast<int>(datas.bulletToHeadAchieve.TargetCount.size()));
        DataManager::SetAchieveWeaponCountIndex(static_cast<int>(datas.getNewGunAchieve.TargetCount.size()));
        DataManager::SetAchieveAllCoinsIndex(static_cast<int>(datas.getAllCoinAchieve.TargetCoin.size()));
    }
};

TEST_F(AchievePanelTest, EveryLadderWithARungIsListedMetRowsFirst) {
    // One login meets the first day and five videos meet the video target, which gives met rows at
    // both ends of the kind order.
    DataManager::SetLoadGameCount(1);
    DataManager::SetVideoAds(5);
    Open();
    // Built in kind order, then the unmet mission row exchanges places with the met video row.
    EXPECT_EQ(Order(), (std::vector<T>{T::LoadGame, T::VideoAds, T::BulletToHead, T::GetNewGun, T::GetAllCoin,
                                       T::StageComplete}));
    // The exchange moves rows after they were built, so their Index and place must follow it.
    ExpectLaidOut();
    // Six rows have five gaps between them; no space is added after the last.
    EXPECT_FLOAT_EQ(panel->achieveParent->Rect().height, 6 * panel->achieveItemHeight + 5 * panel->achieveItemSpace);
    for (AchieveUiItem* row : Rows()) {
        SCOPED_TRACE(ToString(row->AchieveType()));
        // A met row offers the claim button and hides its progress; an unmet row does the
        // opposite. The checks below hold both sides to this one flag.
        const bool met = row->AchieveType() == T::LoadGame || row->AchieveType() == T::VideoAds;
        EXPECT_EQ(row->HasAchieveTarget(), met);
        EXPECT_EQ(Shown(row->getRewarBtn->GetGameObject()), met);
        EXPECT_EQ(Shown(row->AchieveImg->GetGameObject()), met);
        EXPECT_EQ(Shown(row->noAchieveImg->GetGameObject()), !met);
        EXPECT_EQ(Shown(row->currentObj.Get()), !met);
        EXPECT_EQ(row->achieveInforTxt->FontSize(), met ? 48 : 36);
    }
    // Rows already met when the list is built ask for no extra sort.
    EXPECT_EQ(sortRequests, 0);
}

TEST_F(AchievePanelTest, RowsDescribeTheirCurrentRung) {
    // Each counter in this test stays below its target, because only an unmet row shows progress.
    // Position 2 asks for day 3, and two logins are one short.
    DataManager::SetAchieveLoadGameIndex(2);
    DataManager::SetLoadGameCount(2);
    DataManager::SetAchieveStageCompleteIndex(2);
    // Mission 4 is the one unlocked, so the row shows 3 cleared.
    DataManager::SetStageLevel(4);
    DataManager::SetAchieveBulletToHeadIndex(1);
    DataManager::SetBulletToHead(7);
    DataManager::SaveWeaponCount(3, 1);
    DataManager::SetAllCoins(567.0);
    DataManager::SetVideoAds(2);
    Open();
    const auto& datas = *panel->achieveDatas;
    const std::string stages = std::to_string(datas.stageCompleteAchieve.TargetCount[2]);
    const std::string heads = std::to_string(datas.bulletToHeadAchieve.TargetCount[1]);
    const std::string gunLevel = std::to_string(datas.getNewGunAchieve.GunLevel[0]);
    const std::string guns = std::to_string(datas.getNewGunAchieve.TargetCount[0]);
    const std::string coins = Helper::DoubleConvertToString(datas.getAllCoinAchieve.TargetCoin[0]);
    const std::string videos = std::to_string(datas.videoAdsAchieve.TargetCount[0]);
    // The gun count above was saved for level 3. If the first rung in the data asked for another
    // level, the row would show a different count, so the test stops here with a clear cause.
    ASSERT_EQ(datas.getNewGunAchieve.GunLevel[0], 3);
    struct Case {
        T type;
        std::string infor, current, target;
    };
    const std::vector<Case> cases = {
        {T::LoadGame, "Day 3 Login Bonus", "2", "3"},
        {T::StageComplete, "Clear " + stages + " levels", "3", stages},
        {T::BulletToHead, "Headshot " + heads + " criminals", "7", heads},
        {T::GetNewGun, "Gain Lv." + gunLevel + " guns " + guns, "1", guns},
        {T::GetAllCoin, "Earn " + coins + " coins", "567", coins},
        {T::VideoAds, "Watch video " + videos + " times", "2", videos},
    };
    // The expected targets come from the loaded data and the sentences are written out, so the
    // test follows a change of numbers but notices a change of wording.
    for (const Case& c : cases) {
        SCOPED_TRACE(ToString(c.type));
        AchieveUiItem* row = Row(c.type);
        ASSERT_NE(row, nullptr);
        EXPECT_EQ(TextOf(row->achieveInforTxt), c.infor);
        EXPECT_EQ(TextOf(row->currentTxt), c.current);
        EXPECT_EQ(TextOf(row->targetTxt), c.target);
        // The reward belongs to the kind, not to the rung: it is the same value at whichever
        // position the ladder stands.
        EXPECT_EQ(TextOf(row->rewardTxt), std::to_string(Data(c.type).Reward));
        EXPECT_FALSE(row->HasAchieveTarget());
    }
}

// Neither remaining row is met here; a row is listed because its ladder has a rung left, not
// because it can be claimed.
TEST_F(AchievePanelTest, WithEveryFiniteLadderDoneOnlyLoginAndVideoRemain) {
    FinishFiniteLadders();
    Open();
    EXPECT_EQ(Order(), (std::vector<T>{T::LoadGame, T::VideoAds}));
    EXPECT_FLOAT_EQ(panel->achieveParent->Rect().height, 2 * panel->achieveItemHeight + panel->achieveItemSpace);
}

TEST_F(AchievePanelTest, ACounterReachingItsTargetCompletesTheRowLiveAndMovesItToTheFront) {
    Open();
    // Nothing is met yet, so the list is in kind order and the coin row starts behind the login
    // row. Only then does its later Index 0 prove a move.
    ASSERT_EQ(Order().front(), T::LoadGame);
    // Another level's weapons do not move the weapons row.
    const int rungLevel = panel->achieveDatas->getNewGunAchieve.GetCurrentGunLevel();
    // Raises the count of a level the rung does not ask for. Fifty is plenty for a target, so a
    // row that ignored the level would turn met here.
    DataManager::AddWeaponCount(rungLevel + 1, 50);
    EXPECT_FALSE(Row(T::GetNewGun)->HasAchieveTarget());
    EXPECT_EQ(sortRequests, 0);

    // Earns exactly the target from a total of nothing, the smallest amount that completes the
    // rung.
    DataManager::ChangeCoins(Data(T::GetAllCoin).GetCurrentTarget());
    AchieveUiItem* coinRow = Row(T::GetAllCoin);
    EXPECT_TRUE(coinRow->HasAchieveTarget());
    EXPECT_TRUE(Shown(coinRow->getRewarBtn->GetGameObject()));
    // The row asks for one sort at the moment it becomes met, and the same row object is then
    // found at the front.
    EXPECT_EQ(sortRequests, 1);
    EXPECT_EQ(coinRow->Index, 0);
    ExpectLaidOut();

    // A met row no longer follows its counter.
    const std::string shown = TextOf(coinRow->currentTxt);
    // Many more coins must neither change the text nor ask for a second sort.
    DataManager::ChangeCoins(1e9);
    EXPECT_EQ(TextOf(coinRow->currentTxt), shown);
    EXPECT_EQ(sortRequests, 1);
}

TEST_F(AchievePanelTest, AClaimPaysAtOnceShowsTheDiamondsOnArrivalAndListsTheNextRung) {
    DataManager::SetDiamond(100);
    // Three logins also cover day 2, so the rung that follows the claim is already met.
    DataManager::SetLoadGameCount(3);
    Open();
    const int reward = Data(T::LoadGame).Reward;
    Claim(T::LoadGame);
    Claim(T::LoadGame);  // a second press while the row leaves pays nothing more
    // The stored amount rises at the press, while the text on the panel stays at the old 100 until
    // the diamonds land.
    EXPECT_EQ(DataManager::Diamond(), 100 + reward);
    EXPECT_EQ(DataManager::AchieveLoadGameIndex(), 1);
    EXPECT_EQ(TextOf(panel->diamondTxt), "100");

    Seconds(0.25);  // the row has slid out and its next rung took its place
    // The row is looked up again by kind; a pointer taken before the claim must not be used once
    // that row has left.
    AchieveUiItem* next = Row(T::LoadGame);
    ASSERT_NE(next, nullptr);
    EXPECT_EQ(TextOf(next->achieveInforTxt), "Day 2 Login Bonus");
    EXPECT_TRUE(next->HasAchieveTarget());
    EXPECT_EQ(Rows().size(), 6u);
    EXPECT_EQ(next->Index, 0);
    ExpectLaidOut();
    EXPECT_EQ(TextOf(panel->diamondTxt), "100");

    Seconds(0.5);  // the diamonds have landed on the counter
    EXPECT_EQ(TextOf(panel->diamondTxt), std::to_string(100 + reward));
    // The landing only refreshes the text and pays nothing again.
    EXPECT_EQ(DataManager::Diamond(), 100 + reward);
}

TEST_F(AchievePanelTest, ClaimingTheLastRungRemovesTheRowForGoodWithoutAGap) {
    const auto& heads = Datas().bulletToHeadAchieve;
    // The last rung sits at size - 1, and its target is the last in the list, so this row is met
    // and the claim moves the position to size.
    DataManager::SetAchieveBulletToHeadIndex(static_cast<int>(heads.TargetCount.size()) - 1);
    DataManager::SetBulletToHead(heads.TargetCount.back());
    Open();
    EXPECT_EQ(Order().front(), T::BulletToHead);
    Claim(T::BulletToHead);
    Seconds(0.25);
    EXPECT_EQ(Row(T::BulletToHead), nullptr);
    EXPECT_EQ(Rows().size(), 5u);
    ExpectLaidOut();
    Close();
    // Closed rows are destroyed at the end of a frame, so one must pass before the next visit
    // builds its list.
    Frames(1);
    Open();
    // The second visit builds from the stored position, which shows that the row was not merely
    // hidden.
    EXPECT_EQ(Row(T::BulletToHead), nullptr);
}

TEST_F(AchievePanelTest, ClaimingTheVideoRowResetsItsCounterAndBringsBackTheSameTarget) {
    DataManager::SetVideoAds(Datas().videoAdsAchieve.TargetCount[0]);
    Open();
    Claim(T::VideoAds);
    // The counter is back at 0 as soon as the claim is made, before the row has left, so the row
    // that follows is built unmet.
    EXPECT_EQ(DataManager::VideoAds(), 0);
    Seconds(0.25);
    AchieveUiItem* again = Row(T::VideoAds);
    ASSERT_NE(again, nullptr);
    EXPECT_FALSE(again->HasAchieveTarget());
    EXPECT_EQ(TextOf(again->currentTxt), "0");
    EXPECT_EQ(TextOf(again->targetTxt), std::to_string(panel->achieveDatas->videoAdsAchieve.TargetCount[0]));
}

TEST_F(AchievePanelTest, OnlyAListedMetUnpaidRowOfTheNamedKindPays) {
    DataManager::SetDiamond(10);
    DataManager::SetLoadGameCount(1);
    Open();
    AchieveUiItem* login = Row(T::LoadGame);
    AchieveUiItem* heads = Row(T::BulletToHead);
    // Sends the claim event directly, so the kind, the object and the index can disagree in ways a
    // real button press would not produce.
    const auto raise = [](T type, engine::GameObject* row, int index) {
        EventCenter::Broadcast(GameEventType::AchieveGetRewardBtnClick, type, row, index);
    };
    raise(T::BulletToHead, heads->GetGameObject(), heads->Index);  // not met
    raise(T::VideoAds, login->GetGameObject(), 0);                 // another kind
    raise(T::LoadGame, nullptr, 0);                                // no row
    raise(T::LoadGame, canvas, 0);                                 // not a row
    EXPECT_EQ(DataManager::Diamond(), 10);
    EXPECT_EQ(DataManager::AchieveLoadGameIndex(), 0);
    // A part of the row (its button) stands for the row.
    raise(T::LoadGame, login->getRewarBtn->GetGameObject(), 0);
    // The refused events have not marked the login row as paid: it still pays, and only once.
    EXPECT_EQ(DataManager::Diamond(), 10 + Data(T::LoadGame).Reward);
}

TEST_F(AchievePanelTest, CollectAllPaysEveryMetRowTwiceAndShowsNextRungsOnlyOnTheNextVisit) {
    DataManager::SetDiamond(0);
    // Both counters reach past the first rung, so that a collect-all which paid more than one rung
    // per row would be noticed.
    DataManager::SetLoadGameCount(3);
    DataManager::SetBulletToHead(1000000);
    Open();
    // Worked out before the press. Each met row gives its reward twice, and the unmet rows add
    // nothing.
    const int expected = 2 * (Data(T::LoadGame).Reward + Data(T::BulletToHead).Reward);
    ASSERT_TRUE(panel->getAllBtn->Interactable());
    panel->getAllBtn->Click();
    Frames(4);  // the video shows, completes and closes; the bridge pays on its next step
    EXPECT_EQ(DataManager::Diamond(), expected);
    // Each ladder moves by one rung although three logins would cover more.
    EXPECT_EQ(DataManager::AchieveLoadGameIndex(), 1);
    EXPECT_EQ(DataManager::AchieveBulletToHeadIndex(), 1);
    EXPECT_FALSE(panel->getAllBtn->Interactable());

    Seconds(0.35);
    // After a single claim the next rung appears in the same visit; after collect-all the paid
    // rows leave without a successor, so four of six remain.
    EXPECT_EQ(Row(T::LoadGame), nullptr);
    EXPECT_EQ(Row(T::BulletToHead), nullptr);
    EXPECT_EQ(Rows().size(), 4u);
    ExpectLaidOut();
    // More rows becoming met in the same visit do not bring the button back.
    DataManager::SetVideoAds(100);
    // The event tells the open row to read the counter that was just written.
    EventCenter::Broadcast(GameEventType::UpdateVideoAdsCount);
    EXPECT_TRUE(Row(T::VideoAds)->HasAchieveTarget());
    EXPECT_FALSE(panel->getAllBtn->Interactable());

    Seconds(0.5);
    EXPECT_EQ(TextOf(panel->diamondTxt), std::to_string(expected));
    Close();
    Frames(1);
    Open();
    ASSERT_NE(Row(T::LoadGame), nullptr);
    EXPECT_EQ(TextOf(Row(T::LoadGame)->achieveInforTxt), "Day 2 Login Bonus");
    EXPECT_NE(Row(T::BulletToHead), nullptr);
    // The new visit offers the button again, since day 2 is met by the three logins and a video is
    // ready.
    EXPECT_TRUE(panel->getAllBtn->Interactable());
}

TEST_F(AchievePanelTest, CollectAllIsOfferedOnlyWithAMetRowAndAVideoReady) {
    struct Case {
        bool met;
        bool ready;
    };
    for (const Case c : {Case{true, true}, Case{true, false}, Case{false, true}, Case{false, false}}) {
        SCOPED_TRACE(std::to_string(c.met) + std::to_string(c.ready));
        // The store is not emptied between these cases, so the count is written both ways; 0 takes
        // back the login that an earlier case had met.
        DataManager::SetLoadGameCount(c.met ? 1 : 0);
        // Set before Open, because the button's state is checked right after the panel opens.
        engine::OrvaneSdk::getInstance().setReady(c.ready);
        Open();
        EXPECT_EQ(panel->getAllBtn->Interactable(), c.met && c.ready);
        Close();
        Frames(1);
    }
}

TEST_F(AchievePanelTest, CountersFollowTheCoinRuleAndTheirEvents) {
    DataManager::SetCoins(999.0);
    DataManager::SetDiamond(42);
    Open();
    EXPECT_EQ(TextOf(panel->allCoinTxt), "999");
    EXPECT_EQ(TextOf(panel->diamondTxt), "42");
    EXPECT_EQ(TextOf(panel->earnSpeedTxt), "12/s");
    EXPECT_FALSE(Shown(panel->multiImageGo.Get()));

    DataManager::SetCoins(1500.0);
    EventCenter::Broadcast(GameEventType::UpdateCoinTxt);
    EXPECT_EQ(TextOf(panel->allCoinTxt), "1.5K");
    // Unchanged coins leave the text alone.
    panel->allCoinTxt->SetText("untouched");
    EventCenter::Broadcast(GameEventType::UpdateCoinTxt);
    // The marker differs from 1.5K, so a panel that compared the new text with the one on screen
    // would write again. It has to compare with a value it keeps itself.
    EXPECT_EQ(TextOf(panel->allCoinTxt), "untouched");

    EventCenter::Broadcast(GameEventType::UpdateMultiUi, true);
    EXPECT_TRUE(Shown(panel->multiImageGo.Get()));
    // The payload is built as a std::string because a bare literal would be another type. The
    // panel adds the /s itself.
    EventCenter::Broadcast(GameEventType::UpdateEarnSpeedUi, std::string("3.5K"));
    EXPECT_EQ(TextOf(panel->earnSpeedTxt), "3.5K/s");
    DataManager::SetDiamond(50);
    EventCenter::Broadcast(GameEventType::UpdateDiamondUi);
    EXPECT_EQ(TextOf(panel->diamondTxt), "50");
}

TEST_F(AchievePanelTest, ListenersAndRowsLiveOnlyWhileThePanelIsOpen) {
    // The positions in this list matter: before[0] and before[5] below stand for the claim click
    // and the all-coins count.
    const std::vector<GameEventType> events = {GameEventType::AchieveGetRewardBtnClick, GameEventType::UpdateDiamondUi,
                                               GameEventType::UpdateMultiUi,         GameEventType::UpdateCoinTxt,
                                               GameEventType::UpdateEarnSpeedUi,     GameEventType::UpdateAllCoinsCount,
                                               GameEventType::UpdateWeaponCount,     GameEventType::UpdateLoadGameCount,
                                               GameEventType::UpdateVideoAdsCount};
    const auto counts = [&events] {
        std::vector<int> n;
        for (const GameEventType e : events) {
            n.push_back(EventCenter::ListenerCount(e));
        }
        return n;
    };
    // Counts are compared with this baseline rather than with zero, so listeners that belong to
    // others do not disturb the test.
    const std::vector<int> before = counts();
    const int sortBefore = EventCenter::ListenerCount(GameEventType::UpdateAchieveSort);
    // Two visits, because a handler left by the first one would raise the counts of the second.
    for (int visit = 0; visit < 2; ++visit) {
        Open();
        EXPECT_EQ(EventCenter::ListenerCount(GameEventType::AchieveGetRewardBtnClick), before[0] + 1);
        EXPECT_EQ(EventCenter::ListenerCount(GameEventType::UpdateAllCoinsCount), before[5] + 1);
        EXPECT_EQ(EventCenter::ListenerCount(GameEventType::UpdateAchieveSort), sortBefore + 1);
        Close();
        Frames(1);  // the rows are destroyed at the end of the frame
        EXPECT_EQ(counts(), before);
        EXPECT_EQ(EventCenter::ListenerCount(GameEventType::UpdateAchieveSort), sortBefore);
        EXPECT_TRUE(panel->achieveUiItems.empty());
        EXPECT_TRUE(panel->achieveParent->GetGameObject()->Children().empty());
    }
    // A panel that dies with its scene while open leaves no handler behind.
    Open();
    // The scene is cleared without Close, so the handlers must go when the objects are destroyed.
    engine::World::Get().Clear();
    UIManager::Instance()->ClearPanelData();
    EXPECT_EQ(counts(), before);
    // With a handler left behind, this broadcast would call into a destroyed panel.
    EventCenter::Broadcast(GameEventType::UpdateDiamondUi);
}

}  // namespace
