// The one-second income tick, the two boosts and their different ends, the periodic time
// save, and offline income with the daily login count.
#include <filesystem>
#include <fstream>
#include <unistd.h>

#include "engine/resources/Resources.h"
#include "game/core/DoubleText.h"
#include "game/core/EventCenter.h"
#include "game/core/Helper.h"
#include "game/merge/screens/OfflinePanel.h"
#include "tests/unit/merge/MergeFixture.h"

namespace mergetest {
namespace {

namespace fs = std::filesystem;

// A wall-clock instant for the scripted clock (2027-01-15 08:00 UTC).
constexpr double kNow = 1799999999.0 + 1.0;

class EarningsTest : public MergeFixture {
protected:
    // StartBoard leaves the tick switched off. Setting the step length and then hasInite makes
    // FixedUpdate count time, at 50 steps to a second.
    MergeGameManager* StartTicking(const std::vector<int>& levels) {
        StartBoard(levels);
        manager_->_deltaFixedTime = 0.02f;
        manager_->hasInite = true;
        return manager_;
    }
};

// Adding 0.02 as a float doesn't always reach a full second on step 50, so a tick may need one
// step more. At no more than 51 steps a tick, 1000 steps hold at least 19 ticks. The test sees a
// tick by the change in coins, which also proves that no other step pays.
TEST_F(EarningsTest, IncomeTickComesEvery50Or51StepsAndPaysOnce) {
    StartTicking({1, 2, 0});
    const double perSecond = catalogue_->GetItemPerEarn(1) + catalogue_->GetItemPerEarn(2);
    ASSERT_DOUBLE_EQ(manager_->earnSpeed, perSecond);
    std::vector<int> tickSteps;
    double coins = DataManager::Coins();
    for (int step = 1; step <= 1000; ++step) {
        manager_->FixedUpdate();
        if (DataManager::Coins() != coins) {
            // Coins are stored with 15 significant digits.
            EXPECT_NEAR(DataManager::Coins() - coins, perSecond, 1e-9 * DataManager::Coins());
            coins = DataManager::Coins();
            tickSteps.push_back(step);
        }
    }
    ASSERT_GE(tickSteps.size(), 19u);
    int previous = 0;
    for (const int step : tickSteps) {
        EXPECT_TRUE(step - previous == 50 || step - previous == 51) << "tick at step " << step;
        previous = step;
    }
    // Nothing is spent here, so the total ever earned must equal the coins in hand.
    EXPECT_NEAR(DataManager::AllCoins(), coins, 1e-9 * coins);
}

// hasInite is still unset, so 200 steps over two earning cells must leave the coins at zero.
TEST_F(EarningsTest, NothingIsPaidBeforeTheBoardStarts) {
    StartBoard({3, 3});
    Steps(200);
    EXPECT_DOUBLE_EQ(DataManager::Coins(), 0.0);
}

// The first 3000 steps hold at most 60 ticks, one short of a save. After 3200 steps there have
// been at least 62 and at most 64, so the time has been saved. The scripted clock stands still,
// which allows an exact comparison.
TEST_F(EarningsTest, TimeIsSavedEvery61Ticks) {
    engine::Clock::SetScripted(kNow);
    StartTicking({1});
    Steps(60 * 50);
    ASSERT_EQ(DataManager::GameTime(), "0");  // at most 60 ticks so far
    Steps(200);                               // at least 61 ticks (61 x 51 steps), short of 122
    EXPECT_EQ(DoubleText::Parse(DataManager::GameTime()).value_or(0.0), kNow);
}

// Level 1 earns 1 coin a second and its cell shows three seconds' worth, hence "+3" plain and
// "+15" with the boost. The boost ends in the very tick that brings its time from 1 to 0, unlike
// the automatic merge, which runs one tick longer.
TEST_F(EarningsTest, EarningBoostEndsWhenItsTimeReachesZero) {
    StartTicking({1, 0});
    DataManager::SetPerSecondEarnMulti(5);
    DataManager::SetEarnMultiTime(2.0f);
    // The controller holds its own multiplier beside the stored one, so both are set here and both
    // must be back at 1 when the boost ends.
    manager_->_perSecondEarnMulti = 5;
    manager_->UpdateMiltiEarnUi(true);
    ASSERT_EQ(cells_[0]->_coinTxt->GetText(), "+15");

    std::vector<bool> multiShown;
    const CallBack<bool> listener([&](bool shown) { multiShown.push_back(shown); });
    EventCenter::AddListener(GameEventType::UpdateMultiUi, listener);
    Steps(51);  // one boost second, and the first income tick, five-fold
    EXPECT_FLOAT_EQ(DataManager::EarnMultiTime(), 1.0f);
    EXPECT_EQ(manager_->_perSecondEarnMulti, 5);
    EXPECT_DOUBLE_EQ(DataManager::Coins(), 5.0);
    Steps(51);  // the second one
    // The listener refers to the local multiShown, so it has to be removed before this test
    // returns. Exactly one broadcast, false, is expected from the whole run.
    EventCenter::RemoveListener(GameEventType::UpdateMultiUi, listener);

    EXPECT_FLOAT_EQ(DataManager::EarnMultiTime(), 0.0f);
    EXPECT_EQ(manager_->_perSecondEarnMulti, 1);
    EXPECT_EQ(DataManager::PerSecondEarnMulti(), 1);
    EXPECT_EQ(cells_[0]->_coinTxt->GetText(), "+3");
    EXPECT_EQ(multiShown, std::vector<bool>{false});
    // Income ticks after the end pay the plain rate.
    const double coins = DataManager::Coins();
    // The two earlier runs end at step 102, and the third tick falls between steps 150 and 153, so
    // these 51 steps hold exactly one payment.
    Steps(51);
    EXPECT_DOUBLE_EQ(DataManager::Coins(), coins + 1.0);
}

// The time goes 1, 0, -1: the boost is still on at 0, is switched off by the next tick, and the
// time then stays at -1. That -1 is carried over, so the 180 seconds added next give 179. Adding
// time also switches the boost on again and counts one video ad.
TEST_F(EarningsTest, AutoMergeBoostRunsOneTickAtZeroAndKeepsTheNegativeTime) {
    StartTicking({0});
    DataManager::SetAutoMergeTime(1.0f);
    manager_->_IsAutoMerge = true;
    Steps(51);
    EXPECT_FLOAT_EQ(DataManager::AutoMergeTime(), 0.0f);
    EXPECT_TRUE(manager_->_IsAutoMerge);
    Steps(51);
    EXPECT_FLOAT_EQ(DataManager::AutoMergeTime(), -1.0f);
    EXPECT_FALSE(manager_->_IsAutoMerge);
    Steps(51);
    EXPECT_FLOAT_EQ(DataManager::AutoMergeTime(), -1.0f);

    manager_->AddAutoMergeTime();
    EXPECT_FLOAT_EQ(DataManager::AutoMergeTime(), 179.0f);
    EXPECT_TRUE(manager_->_IsAutoMerge);
    EXPECT_EQ(DataManager::VideoAds(), 1);
}

// Each reward adds 200 seconds, and two of them make 400, but the multiplier stays 5 and isn't
// multiplied again. The recalculated speed comes back as display text with the multiplier already
// applied.
TEST_F(EarningsTest, BoostRewardsAddUp) {
    StartTicking({2});
    manager_->GetMultiEarnReward();
    manager_->GetMultiEarnReward();
    EXPECT_FLOAT_EQ(DataManager::EarnMultiTime(), 400.0f);
    EXPECT_EQ(DataManager::PerSecondEarnMulti(), 5);
    EXPECT_EQ(manager_->ReCaculateEarnSpeed(), Helper::DoubleConvertToString(catalogue_->GetItemPerEarn(2) * 5));
}

// Offline income needs the offline pop-up: a minimal template of the real panel in a private
// assets folder.
class OfflineTest : public EarningsTest {
protected:
    void SetUp() override {
        EarningsTest::SetUp();
        Helper::DoubleConvertToString(1.0);  // the unit suffixes stay loaded from the game's assets
        // The process id keeps test processes that run at the same time out of each other's
        // folder.
        root_ = fs::temp_directory_path() / ("scopeforge-merge-" + std::to_string(getpid()));
        fs::remove_all(root_);
        fs::create_directories(root_ / "UI" / "Panels");
        std::ofstream(root_ / "UIPanelType.json")
            << R"({"infoList": [{"panelTypeString": "OfflinePanel", "path": "UI/Panels/OfflinePanel"}]})";
        std::ofstream(root_ / "UI" / "Panels" / "OfflinePanel.json")
            << R"({"rect": {}, "active": false, "components": [{"type": "OfflinePanel", "earnTxt": "earnTxt"}],
                  "children": [{"name": "earnTxt", "rect": {}, "components": [{"type": "Text"}]}]})";
        // The root moves only now, after the base SetUp has loaded the weapon catalogue from the
        // game's assets; this folder has none. The panel list must be read again after the move,
        // or the offline panel would be looked up by the old paths.
        engine::Resources::SetRoot(root_);
        UIManager::Instance()->ParseUIPanelTypeJson();
        UIManager::Instance()->ClearPanelData();
        engine::Clock::SetScripted(kNow);
    }
    // The base class first clears the panels and the world, while the private folder still exists.
    // The root and the panel list are then put back, because the UIManager instance outlives this
    // test and later ones read the real panels.
    void TearDown() override {
        EarningsTest::TearDown();
        engine::Resources::SetRoot(SCOPEFORGE_ASSETS_DIR);
        UIManager::Instance()->ParseUIPanelTypeJson();
        fs::remove_all(root_);
    }

    // Reads the panel on top of the stack. The fallback text makes a missing pop-up fail the
    // comparison instead of crashing the test.
    static std::string EarnText() {
        auto* panel = dynamic_cast<OfflinePanel*>(UIManager::Instance()->GetPeekPanel());
        return panel != nullptr && panel->earnTxt ? panel->earnTxt->GetText() : "(no pop-up)";
    }

    fs::path root_;
};

// The limit is exclusive: 180 seconds away give nothing, 181 give 181 x 10 = 1810 coins, or 5430
// when tripled. The pop-up shows the single amount, "1.8K", in both paid cases, as the multiplier
// is chosen only when the player collects.
TEST_F(OfflineTest, PopUpOnlyAfterMoreThan180SecondsAndPaysOnceOrThreeTimes) {
    struct Case {
        double away;
        bool popUp;
        int multi;
        double paid;
    };
    const Case cases[] = {
        {180.0, false, 0, 0.0},
        {181.0, true, 1, 1810.0},
        {181.0, true, 3, 5430.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.away) + " s, x" + std::to_string(c.multi));
        DataManager::SetCoins(0.0);
        DataManager::SetGameTime(DoubleText::Format(kNow - c.away));
        StartTicking({0});
        // Set after the board has started, because an empty board earns nothing by itself.
        manager_->earnSpeed = 10.0;
        manager_->SetCanDrag(true);
        manager_->GetLocalOffTime();
        // The saved time moves to now even without a pop-up, so the same absence can't be counted
        // twice.
        EXPECT_EQ(DoubleText::Parse(DataManager::GameTime()).value_or(0.0), kNow);
        if (!c.popUp) {
            EXPECT_EQ(UIManager::Instance()->PanelStackCount(), 0);
            EXPECT_TRUE(manager_->canDrag());
        } else {
            ASSERT_EQ(UIManager::Instance()->PanelStackCount(), 1);
            EXPECT_EQ(EarnText(), "1.8K");
            // Dragging is blocked while the pop-up is open, and collecting the income closes it
            // and allows dragging again.
            EXPECT_FALSE(manager_->canDrag());
            manager_->GetOfflineEarn(c.multi);
            EXPECT_EQ(UIManager::Instance()->PanelStackCount(), 0);
            EXPECT_TRUE(manager_->canDrag());
        }
        EXPECT_DOUBLE_EQ(DataManager::Coins(), c.paid);
        UIManager::Instance()->ClearPanelData();
        engine::World::Get().Clear();
        cells_.clear();
    }
}

// "0" stands for a game never saved, the second value lies 5000 seconds in the future, and the
// third isn't a number. None opens the pop-up, and each is replaced by the current time, so the
// next absence is measured from a usable start.
TEST_F(OfflineTest, FirstStartAndABackwardClockPayNothing) {
    for (const std::string& saved : {std::string("0"), DoubleText::Format(kNow + 5000.0), std::string("garbage")}) {
        SCOPED_TRACE(saved);
        DataManager::SetGameTime(saved);
        StartTicking({0});
        manager_->earnSpeed = 10.0;
        manager_->GetLocalOffTime();
        EXPECT_EQ(UIManager::Instance()->PanelStackCount(), 0);
        EXPECT_EQ(DoubleText::Parse(DataManager::GameTime()).value_or(0.0), kNow);
        engine::World::Get().Clear();
        cells_.clear();
    }
}

// The second call falls on the same date and must neither count nor broadcast. A day later the
// count reaches 2, with one event for each rise, and the stored date becomes the new day's.
TEST_F(OfflineTest, LoginCountRisesOncePerDay) {
    StartTicking({0});
    int raised = 0;
    const CallBack<> listener([&]() { ++raised; });
    EventCenter::AddListener(GameEventType::UpdateLoadGameCount, listener);
    manager_->GetLocalOffTime();
    manager_->GetLocalOffTime();
    EXPECT_EQ(DataManager::LoadGameCount(), 1);
    engine::Clock::Advance(24.0 * 3600.0);
    manager_->GetLocalOffTime();
    UIManager::Instance()->ClearPanelData();  // the day away opened the offline pop-up
    EventCenter::RemoveListener(GameEventType::UpdateLoadGameCount, listener);
    EXPECT_EQ(DataManager::LoadGameCount(), 2);
    EXPECT_EQ(raised, 2);
    EXPECT_EQ(DataManager::LoadGameDate(), DataManager::TodayShortDate());
}

}  // namespace
}  // namespace mergetest
