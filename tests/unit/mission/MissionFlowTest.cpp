// The mission flow on the real scene and catalogue: kills and escapes, the reward paid once, the
// ways on from the result panels, pause, hint and skip. Stages used: 1 (one enemy, 500 coins, a
// story), 2 (a story), 3 (two enemies, night, no story), 4 (a story, ends in the tutorial's
// hand-off), 8 (three enemies, 350000 coins, no story) and 20 (the last).
#include "MissionFixture.h"

#include "engine/render/Material.h"
#include "game/core/Helper.h"
#include "game/sdk/OrvaneManager.h"
#include "game/shoot/ShootDefeatPanel.h"
#include "game/shoot/ShootTipsPanel.h"
#include "game/shoot/ShootWinPanel.h"

namespace missiontest {
namespace {

// Drives a mission by broadcasting game events, then reads the panel stack, the save and the
// active scene to see what the flow made of them. A typical test opens a stage through the
// fixture, decides it with Kill or Escape, lets the result delay run out and raises the event that
// a result button would send. Progress, coins and bought hints live in DataManager's static save
// and carry over from one OpenMission to the next, so the tests that loop over cases clear it with
// FreshSave first. The order matters: save settings come before OpenMission, and the panel events
// come after the delay.
class MissionFlowTest : public MissionFixture {
protected:
    // The event carries the manager's own transform and no enemy is hit, so calls may outnumber
    // the enemies: on stage 1, with one enemy, two calls still count as two kills.
    static void Kill() { EventCenter::Broadcast(GameEventType::KillEnemy, Manager()->GetTransform()); }
    static void Escape() { EventCenter::Broadcast(GameEventType::EnemyRunOut, Manager()->GetTransform()); }
    static void Raise(GameEventType event) { EventCenter::Broadcast(event); }
    // A running total held by the singleton, so a test has to compare it with a value taken
    // beforehand.
    static int Interstitials() { return OrvaneManager::Instance()->ShowInterstitialCount; }
    // The video's reward arrives a few frames after the request.
    static void WatchVideo() { Frames(5); }
    // Names the last panel on the stack. The "(none)" for an empty stack avoids calling back() on
    // an empty container and gives a readable failure message.
    static std::string Top() {
        const auto stack = UIManager::Instance()->StackTypes();
        return stack.empty() ? "(none)" : ToString(stack.back());
    }
};

TEST_F(MissionFlowTest, TheSceneStartsWithTheHudTheStageAndTheScope) {
    OpenMission(8);
    EXPECT_EQ(Panels(), "ShootGamePanel");
    EXPECT_EQ(Hud()->levelTxt->GetText(), "8");
    EXPECT_EQ(Hud()->keywordTxt->GetText(), "Harbour Crane");
    EXPECT_EQ(Manager()->controller.Get(), Snipe());
    EXPECT_EQ(Manager()->BuiltEnemyCount(), 3);
    EXPECT_EQ(engine::Application::TargetFrameRate(), 30);
    EXPECT_EQ(Sounds(), "ShootBg");
    // No stage templates are authored yet: the flow says so and goes on.
    EXPECT_EQ(Count(TakeLog(), "Stage template StageConfig/Objects/Stage8 is missing: playing the demonstration street"), 1);
}

TEST_F(MissionFlowTest, RenderSizeFollowsTheQualityExceptOnIphone) {
    // The quality has to be set before the mission opens, because the size is checked straight
    // after opening.
    DataManager::Set_QuilityLevel(QuilityLevel::Good);
    OpenMission(1);
    EXPECT_EQ(engine::Screen::Width(), 720);
    EXPECT_EQ(engine::Screen::Height(), 1280);

    // The first half left the screen 720 wide. Without this reset the iPhone half would measure
    // that leftover instead of a size the mission did not touch.
    engine::Screen::SetResolution(kWidth, kHeight);
    engine::Application::SetPlatform(engine::RuntimePlatform::IPhonePlayer);
    OpenMission(1);
    EXPECT_EQ(engine::Screen::Width(), kWidth);
}

TEST_F(MissionFlowTest, NightStagesSwitchTheSunOffAndTheSceneryGlowOn) {
    OpenMission(3);
    EXPECT_EQ(engine::GameObject::Find("Sun"), nullptr);
    auto glow = std::make_shared<engine::Material>();
    // The material joins the list after the mission has opened, so SetLight is called by hand to
    // reach it.
    Manager()->mapMats.push_back(glow);
    Manager()->SetLight();
    EXPECT_TRUE(glow->IsKeywordEnabled("_EMISSION"));

    OpenMission(1);
    EXPECT_NE(engine::GameObject::Find("Sun"), nullptr);
    // The same material still carries the keyword from the night stage, so the check below proves
    // that SetLight clears it by day and does not merely leave it unset.
    Manager()->mapMats.push_back(glow);
    Manager()->SetLight();
    EXPECT_FALSE(glow->IsKeywordEnabled("_EMISSION"));
}

TEST_F(MissionFlowTest, TheWinPanelComesTwoSecondsAfterTheLastKillAndPaysOnce) {
    OpenMission(8);
    WaitReady();
    Kill();
    Kill();
    // Two of three enemies are down. Three seconds is longer than the win delay, so a countdown
    // started too early would show its panel here.
    Seconds(3.0f);
    EXPECT_FALSE(Manager()->complete);
    EXPECT_EQ(Panels(), "ShootGamePanel");
    EXPECT_TRUE(Snipe()->canSnipe);

    Kill();
    EXPECT_TRUE(Manager()->complete);
    EXPECT_FALSE(Snipe()->canSnipe);
    // The next stage is unlocked at the deciding kill (8 becomes 9), before the panel opens.
    EXPECT_EQ(DataManager::StageLevel(), 9);
    // 1.9 s without the panel and 2.05 s with it pin the delay to about two seconds.
    Seconds(1.9f);
    EXPECT_EQ(Panels(), "ShootGamePanel");
    Seconds(0.15f);
    EXPECT_EQ(Panels(), "ShootGamePanel ShootWinPanel");
    EXPECT_DOUBLE_EQ(DataManager::Coins(), 350000.0);
    EXPECT_TRUE(DataManager::GetStageGotCoins(8));
    auto* win = dynamic_cast<ShootWinPanel*>(UIManager::Instance()->GetPeekPanel());
    ASSERT_NE(win, nullptr);
    EXPECT_EQ(win->coinTxt->GetText(), Helper::DoubleConvertToString(350000.0));

    // The replay of a won stage pays nothing and says so.
    OpenMission(8, 9);
    // The save was not cleared, so the coins flag of stage 8 is still set from the first win.
    Kill();
    Kill();
    Kill();
    Seconds(2.1f);
    // Fetched again because the earlier pointer belongs to the previous opening of the mission.
    win = dynamic_cast<ShootWinPanel*>(UIManager::Instance()->GetPeekPanel());
    ASSERT_NE(win, nullptr);
    EXPECT_EQ(win->coinTxt->GetText(), "0");
    EXPECT_DOUBLE_EQ(DataManager::Coins(), 350000.0);
    EXPECT_EQ(DataManager::StageLevel(), 9);
}

TEST_F(MissionFlowTest, TheFirstDecisionStands) {
    // Won, then an escape: nothing changes.
    OpenMission(1);
    Kill();
    Escape();
    // Long enough for the win delay and also for the shorter defeat delay, so a late defeat panel
    // would be on the stack by now.
    Seconds(2.1f);
    EXPECT_TRUE(Manager()->Won());
    EXPECT_EQ(Panels(), "ShootGamePanel ShootWinPanel");

    // Lost, then kills: only the counter moves.
    OpenMission(1, 1);
    Escape();
    // With one enemy on this stage, the first kill would win if the escape had not already decided
    // the mission.
    Kill();
    Kill();
    EXPECT_EQ(Manager()->killEnemyCount, 2);
    EXPECT_FALSE(Manager()->Won());
    // 1.4 s without the panel and 1.55 s with it put the defeat delay at about one and a half
    // seconds, shorter than the one for a win.
    Seconds(1.4f);
    EXPECT_EQ(Panels(), "ShootGamePanel");
    Seconds(0.15f);
    EXPECT_EQ(Panels(), "ShootGamePanel ShootDefeatPanel");
    // This brings the wait since the kills to 3.55 s, well past the win delay, so a win still
    // pending would have shown.
    Seconds(2.0f);
    EXPECT_EQ(Panels(), "ShootGamePanel ShootDefeatPanel");
    auto* defeat = dynamic_cast<ShootDefeatPanel*>(UIManager::Instance()->GetPeekPanel());
    ASSERT_NE(defeat, nullptr);
    EXPECT_EQ(defeat->keywordTxt->GetText(), "First Contract");
    EXPECT_DOUBLE_EQ(DataManager::Coins(), 500.0);  // the first half's win only
}

TEST_F(MissionFlowTest, WinningAnOlderStageUnlocksNothing) {
    // Stage 2 is won while the save has already reached 5. Setting the level to the stage after
    // the won one would drop it to 3.
    OpenMission(2, 5);
    Kill();
    EXPECT_EQ(DataManager::StageLevel(), 5);
    Seconds(2.1f);
    EXPECT_EQ(Top(), "ShootWinPanel");
}

TEST_F(MissionFlowTest, NextStageOpensTheNextStoryOrBriefing) {
    // The current value of a "scene 1" row is not compared, because the loop moves on before that
    // check.
    struct Case {
        int stage;
        bool tutorDone;
        int current;       // CurrentStageLevel afterwards
        std::string top;   // panel on top afterwards, or "scene 1"
    };
    const Case cases[] = {
        {1, false, 2, "PlotPanel"},
        {8, true, 9, "PlotPanel"},
        {2, true, 3, "InforPanel"},  // stage 3 has no story
        {3, true, 4, "InforPanel"},  // stage 4's story ends in the merge tutorial: skipped
        {3, false, 3, "scene 1"},    // the tutorial waits in the merge scene
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stage);
        // Clears what the previous row saved. The tutorial flag is set after this, so that the
        // clearing cannot undo it.
        FreshSave();
        DataManager::SetMergeTutorComplete(c.tutorDone);
        OpenMission(c.stage);
        // Three kills are enough for the largest stage in the table, number 8. On the smaller
        // stages the extra ones arrive after the decision and change nothing but the counter.
        Kill();
        Kill();
        Kill();
        Seconds(2.1f);
        Raise(GameEventType::ShootWinNextBtnClick);
        if (c.top == "scene 1") {
            // The scene change takes effect on the next frame, not inside the broadcast.
            Frames(1);
            EXPECT_EQ(engine::SceneManager::ActiveIndex(), 1);
            continue;
        }
        EXPECT_EQ(DataManager::CurrentStageLevel(), c.current);
        EXPECT_EQ(Top(), c.top);
        // The story or briefing of the next stage opens over the mission scene, which is still the
        // active one.
        EXPECT_EQ(engine::SceneManager::ActiveIndex(), 2);
    }
}

TEST_F(MissionFlowTest, NextPastTheLastStageStoresTheCountUntilTheCatalogueClampsIt) {
    OpenMission(20);
    Kill();
    Kill();
    Kill();
    Kill();
    Seconds(2.1f);
    // The story of the last stage shows again; reading it mended the stored number.
    Raise(GameEventType::ShootWinNextBtnClick);
    EXPECT_EQ(Top(), "PlotPanel");
    EXPECT_EQ(DataManager::CurrentStageLevel(), 20);
    // Only the current stage is clamped to the catalogue. The unlocked level stays at 20 + 1 = 21.
    EXPECT_EQ(DataManager::StageLevel(), 21);
}

TEST_F(MissionFlowTest, ReplayGoesStraightToTheBriefingOnStageFourOnly) {
    // Stage 4's story ends in the merge tutorial, so the tutorial is marked as done before that
    // stage is opened.
    DataManager::SetMergeTutorComplete(true);
    OpenMission(4);
    Escape();
    // Just past the defeat delay of about 1.5 s, so the defeat panel is up when its button event
    // arrives.
    Seconds(1.6f);
    Raise(GameEventType::ShootDefeatReplayBtnClick);
    EXPECT_EQ(Top(), "InforPanel");

    OpenMission(2);
    Escape();
    Seconds(1.6f);
    Raise(GameEventType::ShootDefeatReplayBtnClick);
    // The same event on stage 2 leads to the story first, where stage 4 went straight to the
    // briefing.
    EXPECT_EQ(Top(), "PlotPanel");

    // The story's button goes on to the briefing.
    Raise(GameEventType::PlotsComplete);
    EXPECT_EQ(Panels(), "ShootGamePanel ShootDefeatPanel InforPanel");
}

TEST_F(MissionFlowTest, InterstitialsOnlyPastTheFourthStage) {
    // stageLevel is the progress in the save. The stage played is always 2, so the rows show that
    // the progress decides about the advert, and winning stage 2 leaves levels 4 and 6 as they
    // are.
    struct Case {
        int stageLevel;
        GameEventType button;
        int interstitials;
    };
    const Case cases[] = {
        {4, GameEventType::ShootWinBackBtnClick, 0},   {4, GameEventType::ShootWinNextBtnClick, 0},
        {4, GameEventType::ShootWinReplayBtnClick, 0}, {6, GameEventType::ShootWinBackBtnClick, 1},
        {6, GameEventType::ShootWinNextBtnClick, 1},   {6, GameEventType::ShootWinReplayBtnClick, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(ToString(c.button) + " " + std::to_string(c.stageLevel));
        FreshSave();
        DataManager::SetMergeTutorComplete(true);
        OpenMission(2, c.stageLevel);
        // Taken after opening and before the kill, so only adverts from the win and the button are
        // counted.
        const int before = Interstitials();
        Kill();
        Seconds(2.1f);
        Raise(c.button);
        EXPECT_EQ(Interstitials() - before, c.interstitials);
        Frames(1);  // a way back to the merge scene happens now
    }
}

TEST_F(MissionFlowTest, BackGoesToTheMergeScene) {
    OpenMission(1);
    Escape();
    Seconds(1.6f);
    Raise(GameEventType::ShootDefeatBackBtnClick);
    Frames(1);
    EXPECT_EQ(engine::SceneManager::ActiveIndex(), 1);
}

TEST_F(MissionFlowTest, PauseStopsTimeUntilContinueAndIsRefusedOnceDecided) {
    OpenMission(1);
    WaitReady();
    Raise(GameEventType::ShootGamePauseBtnClick);
    EXPECT_EQ(Panels(), "ShootGamePanel ShootGamePausePanel");
    EXPECT_FLOAT_EQ(engine::Time::TimeScale(), 0.0f);
    EXPECT_FALSE(Snipe()->canSnipe);
    Raise(GameEventType::PauseContinueBtnClick);
    EXPECT_EQ(Panels(), "ShootGamePanel");
    EXPECT_FLOAT_EQ(engine::Time::TimeScale(), 1.0f);
    EXPECT_TRUE(Snipe()->canSnipe);

    Escape();
    // The mission is decided but the defeat panel is still to come. A pause is refused in this gap
    // as well, and time keeps running towards the panel.
    Raise(GameEventType::ShootGamePauseBtnClick);
    EXPECT_EQ(Panels(), "ShootGamePanel");
    EXPECT_FLOAT_EQ(engine::Time::TimeScale(), 1.0f);
    Seconds(1.6f);
    // The second try comes with the defeat panel already open.
    Raise(GameEventType::ShootGamePauseBtnClick);
    EXPECT_EQ(Panels(), "ShootGamePanel ShootDefeatPanel");
    EXPECT_FLOAT_EQ(engine::Time::TimeScale(), 1.0f);
}

TEST_F(MissionFlowTest, APausedMissionWaits) {
    OpenMission(1);
    Raise(GameEventType::ShootGamePauseBtnClick);
    Seconds(2.0f);
    // The scope gets ready on game time, so two seconds of frames at time scale zero leave it
    // where it was.
    EXPECT_EQ(Snipe()->State(), SnipeController::ScopeState::NotReady);
    Kill();
    // Longer than the win delay, yet the pause panel is still on top: the countdown to the result
    // stands still too.
    Seconds(3.0f);
    EXPECT_EQ(Top(), "ShootGamePausePanel");
}

TEST_F(MissionFlowTest, TheHintIsBoughtOnceByVideoAndThenFree) {
    OpenMission(1);
    WaitReady();
    // First of three tries: no video is available, so the request leads to no panel.
    engine::OrvaneSdk::getInstance().setReady(false);
    Raise(GameEventType::ShowTipsBtnClick);
    WatchVideo();
    EXPECT_EQ(Panels(), "ShootGamePanel");

    engine::OrvaneSdk::getInstance().setReady(true);
    // The outcome of a video has to be chosen before the request. Closing it early neither opens
    // the hint nor marks it as bought.
    engine::OrvaneSdk::getInstance().setNextVideoEnd(engine::VideoEnd::Close);
    Raise(GameEventType::ShowTipsBtnClick);
    WatchVideo();
    EXPECT_EQ(Panels(), "ShootGamePanel");
    EXPECT_FALSE(DataManager::GetStageGotTips(1));

    engine::OrvaneSdk::getInstance().setNextVideoEnd(engine::VideoEnd::Full);
    Raise(GameEventType::ShowTipsBtnClick);
    WatchVideo();
    EXPECT_EQ(Panels(), "ShootGamePanel ShootTipsPanel");
    EXPECT_TRUE(DataManager::GetStageGotTips(1));
    // Only the video watched to the end counts, out of three requests.
    EXPECT_EQ(DataManager::VideoAds(), 1);
    EXPECT_FALSE(Snipe()->canSnipe);
    EXPECT_FLOAT_EQ(engine::Time::TimeScale(), 0.0f);
    auto* tips = dynamic_cast<ShootTipsPanel*>(UIManager::Instance()->GetPeekPanel());
    ASSERT_NE(tips, nullptr);
    EXPECT_EQ(tips->levelTxt->GetText(), "1");
    EXPECT_EQ(tips->keywordTxt->GetText(), "First Contract");
    EXPECT_FALSE(tips->tipsTxt->GetText().empty());

    // Closing undoes both effects of the open hint: time runs again and aiming is allowed.
    tips->OnColseBtnClick();
    EXPECT_EQ(Panels(), "ShootGamePanel");
    EXPECT_FLOAT_EQ(engine::Time::TimeScale(), 1.0f);
    EXPECT_TRUE(Snipe()->canSnipe);

    // Bought: no video the second time.
    Raise(GameEventType::ShowTipsBtnClick);
    EXPECT_EQ(Top(), "ShootTipsPanel");
    EXPECT_EQ(DataManager::VideoAds(), 1);
}

TEST_F(MissionFlowTest, ClosingTheHintAfterTheDecisionLeavesAimingOff) {
    // Marks the hint as bought, so the panel opens at once without a video.
    DataManager::SaveStageGotTips(1, true);
    OpenMission(1);
    WaitReady();
    Escape();
    Seconds(1.6f);
    Raise(GameEventType::ShowTipsBtnClick);
    EXPECT_EQ(Top(), "ShootTipsPanel");
    Raise(GameEventType::OnCloseTipsBtnClick);
    EXPECT_EQ(Top(), "ShootDefeatPanel");
    // In an undecided mission closing the hint gives aiming back. Here the escape has switched it
    // off for good.
    EXPECT_FALSE(Snipe()->canSnipe);
}

TEST_F(MissionFlowTest, ASkipUnlocksTheNewestStageAndMovesOn) {
    // The unlocked level afterwards is the larger of the old one and stage + 1: stage 2 with level
    // 2 gives 3, while with level 5 it stays 5 and play moves on to stage 3. For a "scene 1" row
    // currentAfter is not compared.
    struct Case {
        int stage;
        int stageLevel;
        bool tutorDone;
        int stageLevelAfter;
        int currentAfter;
        std::string top;
    };
    const Case cases[] = {
        {2, 2, true, 3, 3, "InforPanel"},
        {2, 5, true, 5, 3, "InforPanel"},
        {1, 1, true, 2, 2, "PlotPanel"},
        {3, 3, true, 4, 4, "InforPanel"},  // stage 4's story is skipped
        {3, 3, false, 4, 3, "scene 1"},    // back to the merge scene for the tutorial
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stage);
        FreshSave();
        DataManager::SetMergeTutorComplete(c.tutorDone);
        OpenMission(c.stage, c.stageLevel);
        Escape();
        Seconds(1.6f);
        Raise(GameEventType::OnShootGameSkipBtnClick);
        WatchVideo();
        EXPECT_EQ(DataManager::StageLevel(), c.stageLevelAfter);
        EXPECT_EQ(DataManager::VideoAds(), 1);
        if (c.top == "scene 1") {
            // No extra frame is needed, as the frames run for the video already cover the scene
            // change.
            EXPECT_EQ(engine::SceneManager::ActiveIndex(), 1);
            continue;
        }
        EXPECT_EQ(DataManager::CurrentStageLevel(), c.currentAfter);
        EXPECT_EQ(Top(), c.top);
    }
}

TEST_F(MissionFlowTest, ASkipNotWatchedToTheEndGivesNothing) {
    OpenMission(2);
    Escape();
    Seconds(1.6f);
    engine::OrvaneSdk::getInstance().setNextVideoEnd(engine::VideoEnd::Close);
    Raise(GameEventType::OnShootGameSkipBtnClick);
    WatchVideo();
    EXPECT_EQ(DataManager::StageLevel(), 2);
    // Neither the unlocked level nor the current stage moves, and the player is left on the defeat
    // panel.
    EXPECT_EQ(DataManager::CurrentStageLevel(), 2);
    EXPECT_EQ(DataManager::VideoAds(), 0);
    EXPECT_EQ(Top(), "ShootDefeatPanel");
}

TEST_F(MissionFlowTest, TheStorysContinueButtonGoesBackToTheMergeScene) {
    OpenMission(1);
    // Raised with no story panel open: the way back depends on the event alone.
    Raise(GameEventType::PlotToBeContinueBtn);
    Frames(1);
    EXPECT_EQ(engine::SceneManager::ActiveIndex(), 1);
}

}  // namespace
}  // namespace missiontest
