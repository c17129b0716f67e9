// The mission's panels from their real templates: the HUD's scope overlay, hints, markers and
// cancel indicator; the result panels' entry motion and buttons; the pause and hint panels.
#include "MissionFixture.h"

#include "engine/render/ParticleSystem.h"
#include "engine/ui/RectTransform.h"
#include "game/shoot/ShootDefeatPanel.h"
#include "game/shoot/ShootGamePausePanel.h"
#include "game/shoot/ShootTipsPanel.h"
#include "game/shoot/ShootWinPanel.h"

namespace missiontest {
namespace {

// Exercises the mission's panels with simulated touches, button clicks and broadcast events, and
// checks what is visible, where it stands and how large it is. Touches open and close the scope,
// whose state drives the HUD, while Win and Lose decide the mission and wait until the result
// panel is up. Clicked buttons send events through EventCenter, and the outcome is read from the
// panel stack, the time scale or the active scene. Each OpenMission starts the scene again, so
// panel pointers have to be fetched anew after it.
constexpr glm::vec2 kCentre{540.0f, 960.0f};

class MissionPanelsTest : public MissionFixture {
protected:
    // An unset handle counts as not shown. Checking the whole hierarchy means that an object under
    // a hidden parent counts as hidden too.
    static bool Shown(const engine::Handle<engine::GameObject>& object) {
        return object && object->ActiveInHierarchy();
    }
    // Looks at the component's object and not at its own enabled flag, so a disabled image on an
    // active object still counts as shown. The cancel indicator is therefore checked through
    // Enabled().
    template <typename C>
    static bool Shown(const engine::Handle<C>& component) {
        return component && component->GetGameObject()->ActiveInHierarchy();
    }
    // Gives null when the top panel is of another type, which is why callers assert the result
    // before using it.
    template <typename P>
    static P* Top() {
        return dynamic_cast<P*>(UIManager::Instance()->GetPeekPanel());
    }
    // Returns just after the defeat panel has come up, about 1.5 s after the escape, while its
    // entry motion may still be running.
    static void Lose() {
        EventCenter::Broadcast(GameEventType::EnemyRunOut, Manager()->GetTransform());
        Seconds(1.6f);
    }
    // Four kills are more than stages 1 and 2 need. The ones after the decision change no result,
    // and 2.1 s covers the two-second delay.
    static void Win() {
        for (int i = 0; i < 4; ++i) {
            EventCenter::Broadcast(GameEventType::KillEnemy, Manager()->GetTransform());
        }
        Seconds(2.1f);
    }
};

TEST_F(MissionPanelsTest, TheFirstStageTeachesAimingAtRestAndFiringWhileTheScopeIsOpen) {
    OpenMission(1);
    WaitReady();
    ShootGamePanel* hud = Hud();
    EXPECT_TRUE(hud->tutorOn);
    EXPECT_TRUE(Shown(hud->tutorSnipe));
    EXPECT_FALSE(Shown(hud->tutorFire));
    Down(kCentre);
    EXPECT_FALSE(Shown(hud->tutorSnipe));
    EXPECT_TRUE(Shown(hud->tutorFire));
    Hold(0.1f);
    Up();
    // Long enough for the recoil of 0.3 s to end, by which time the aiming hint has replaced the
    // firing one.
    Seconds(0.35f);
    EXPECT_TRUE(Shown(hud->tutorSnipe));
    EXPECT_FALSE(Shown(hud->tutorFire));

    OpenMission(2);
    WaitReady();
    // The reopened mission has its own HUD, so the old pointer must not be used any more.
    hud = Hud();
    EXPECT_FALSE(hud->tutorOn);
    Down(kCentre);
    EXPECT_FALSE(Shown(hud->tutorSnipe));
    EXPECT_FALSE(Shown(hud->tutorFire));
}

TEST_F(MissionPanelsTest, TheOverlayClosesInWithTheZoomAndOpensOutAfterIt) {
    OpenMission(2);
    WaitReady();
    ShootGamePanel* hud = Hud();
    EXPECT_FALSE(Shown(hud->snipeBg));
    EXPECT_TRUE(Shown(hud->restCrossHair));
    Down(kCentre);
    EXPECT_TRUE(hud->inSnipe);
    // The list holds pointers, so the handles are not copied. All three must be of one type for
    // the loop variable's type to be deduced.
    for (const auto* shown : {&hud->crossHair, &hud->cancelBtn, &hud->inforUi}) {
        EXPECT_TRUE(Shown(*shown));
    }
    EXPECT_TRUE(Shown(hud->snipeBg));
    EXPECT_FALSE(Shown(hud->restCrossHair));
    // The overlay has only begun to shrink from its resting scale of 3. It reaches 1 within the
    // 0.3 s held below.
    EXPECT_GT(hud->snipeBg->LocalScale().x, 1.5f);
    Hold(0.3f);
    EXPECT_FLOAT_EQ(hud->snipeBg->LocalScale().x, 1.0f);
    Up();
    // The zoom-out follows the recoil (0.3 s).
    Seconds(0.35f);
    // 0.05 s into the zoom-out the information and the cancel button are already gone, while the
    // overlay and inSnipe last until the scope has fully closed.
    EXPECT_FALSE(Shown(hud->inforUi));
    EXPECT_FALSE(Shown(hud->cancelBtn));
    EXPECT_TRUE(Shown(hud->snipeBg));
    EXPECT_TRUE(hud->inSnipe);
    // 0.65 s after the release the recoil and the zoom-out are both over.
    Seconds(0.3f);
    EXPECT_FALSE(hud->inSnipe);
    EXPECT_FALSE(Shown(hud->snipeBg));
    EXPECT_FALSE(Shown(hud->crossHair));
    // The scale is back at 3, ready for the next opening to close in from there.
    EXPECT_FLOAT_EQ(hud->snipeBg->LocalScale().x, 3.0f);
    EXPECT_TRUE(Shown(hud->restCrossHair));
}

TEST_F(MissionPanelsTest, PauseAndHintButtonsDoNothingWhileTheScopeIsOpen) {
    OpenMission(2);
    WaitReady();
    ShootGamePanel* hud = Hud();
    Down(kCentre);
    Hold(0.4f);
    hud->pauseBtn->Click();
    hud->tipsBtn->Click();
    EXPECT_EQ(Panels(), "ShootGamePanel");
    Up();
    // Lets the scope close fully, since the buttons react again only then.
    Seconds(0.7f);
    // With the hint bought, the click below opens the panel directly instead of asking for a
    // video.
    DataManager::SaveStageGotTips(2, true);
    hud->tipsBtn->Click();
    EXPECT_EQ(Panels(), "ShootGamePanel ShootTipsPanel");
}

TEST_F(MissionPanelsTest, TheHeadShotMarkerGoesWhenTheScopeHasClosedAndTheInjuryStays) {
    OpenMission(2);
    WaitReady();
    ShootGamePanel* hud = Hud();
    Down(kCentre);
    Hold(0.4f);
    EventCenter::Broadcast(GameEventType::ShowBulletToHeadUi);
    EventCenter::Broadcast(GameEventType::ShowInjuredImage, Manager()->GetTransform());
    EXPECT_TRUE(Shown(hud->toHead));
    EXPECT_TRUE(Shown(hud->injuredImge));
    Up();
    Seconds(0.35f);
    EXPECT_TRUE(Shown(hud->toHead));  // still closing
    // 0.7 s after the release the scope has closed. The marker goes with it, but the injury image
    // is not tied to the scope.
    Seconds(0.35f);
    EXPECT_FALSE(Shown(hud->toHead));
    EXPECT_TRUE(Shown(hud->injuredImge));
}

TEST_F(MissionPanelsTest, TheCancelIndicatorFlashesRedUntilHidden) {
    OpenMission(2);
    ShootGamePanel* hud = Hud();
    engine::Image* image = hud->cancelImg.Get();
    ASSERT_NE(image, nullptr);
    EXPECT_FALSE(image->Enabled());
    // Hiding must also work before the first showing, when no tween has been started.
    hud->HideCancelImg();  // nothing shown: nothing to stop
    EXPECT_FALSE(image->Enabled());
    hud->ShowCancelImg();
    EXPECT_TRUE(image->Enabled());
    EXPECT_EQ(image->GetColor(), (engine::Color{1.0f, 0.0f, 0.0f, 1.0f}));
    // The alpha takes one second each way: about halfway at 0.5 s, near 0 at 1 s and near 1 again
    // at 2 s.
    Seconds(0.5f);
    EXPECT_LT(image->GetColor().a, 0.9f);
    EXPECT_GT(image->GetColor().a, 0.1f);
    Seconds(0.5f);
    EXPECT_NEAR(image->GetColor().a, 0.0f, 0.05f);
    Seconds(1.0f);
    EXPECT_NEAR(image->GetColor().a, 1.0f, 0.05f);  // endless: back up
    EXPECT_TRUE(hud->cancelImgTween.IsActive());
    hud->HideCancelImg();
    EXPECT_FALSE(image->Enabled());
    // The tween never ends by itself, so hiding has to stop it as well as disable the image.
    EXPECT_FALSE(hud->cancelImgTween.IsActive());
}

TEST_F(MissionPanelsTest, ResultPanelsSlideAndDropInWithTheirSound) {
    OpenMission(2);
    Win();
    auto* win = Top<ShootWinPanel>();
    ASSERT_NE(win, nullptr);
    EXPECT_NE(Sounds().find("Win"), std::string::npos);
    // Win() waits 2.1 s, by which time the blocks have already been moving. The mission is played
    // again with a shorter wait to catch the panel right after it was pushed.
    OpenMission(2);
    EventCenter::Broadcast(GameEventType::KillEnemy, Manager()->GetTransform());
    Seconds(2.0f);
    Frames(1);
    win = Top<ShootWinPanel>();
    ASSERT_NE(win, nullptr);
    // Right after the push the blocks are still on their way.
    EXPECT_LT(win->left->AnchoredPosition().x, -500.0f);
    EXPECT_GT(win->right->AnchoredPosition().x, 500.0f);
    EXPECT_GT(win->win->LocalScale().x, 1.4f);
    // The side blocks have arrived after 0.55 s. The block that drops in is checked half a second
    // later, once its scale has come down to 1.
    Seconds(0.55f);
    EXPECT_FLOAT_EQ(win->left->AnchoredPosition().x, 0.0f);
    EXPECT_FLOAT_EQ(win->right->AnchoredPosition().x, 0.0f);
    Seconds(0.5f);
    EXPECT_FLOAT_EQ(win->win->LocalScale().x, 1.0f);

    OpenMission(2);
    Lose();
    auto* defeat = Top<ShootDefeatPanel>();
    ASSERT_NE(defeat, nullptr);
    EXPECT_NE(Sounds().find("Lose"), std::string::npos);
    Seconds(1.0f);
    EXPECT_FLOAT_EQ(defeat->left->AnchoredPosition().x, 0.0f);
    EXPECT_FLOAT_EQ(defeat->win->LocalScale().x, 1.0f);
}

TEST_F(MissionPanelsTest, ResultButtonsRaiseTheirEvents) {
    struct Case {
        bool won;
        std::string button;
        GameEventType event;
    };
    const Case cases[] = {
        {true, "nextBtn", GameEventType::ShootWinNextBtnClick},
        {true, "backBtn", GameEventType::ShootWinBackBtnClick},
        {true, "replayBtn", GameEventType::ShootWinReplayBtnClick},
        {false, "getTipBtn", GameEventType::ShowTipsBtnClick},
        {false, "backBtn", GameEventType::ShootDefeatBackBtnClick},
        {false, "replayBtn", GameEventType::ShootDefeatReplayBtnClick},
        {false, "skipBtn", GameEventType::OnShootGameSkipBtnClick},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.button);
        // Opened afresh for each row, because some of the buttons leave the mission scene.
        OpenMission(2);
        if (c.won) {
            Win();
        } else {
            Lose();
        }
        engine::GameObject* panel = UIManager::Instance()->GetPeekPanel()->GetGameObject();
        // Looked up by object name, so renaming a button in the panel's template breaks this test
        // even if the panel's code still compiles.
        engine::GameObject* button = panel->FindDescendant(c.button);
        ASSERT_NE(button, nullptr);
        // The counter has to exist before the click to see the event.
        EventCounter raised(c.event);
        button->GetComponent<engine::Button>()->Click();
        EXPECT_EQ(raised.count, 1);
        Frames(1);  // a way out of the scene happens now
    }
}

TEST_F(MissionPanelsTest, TheDefeatPanelOffersTheSkipOnceTheHintIsBought) {
    OpenMission(2);
    WaitReady();
    Lose();
    auto* defeat = Top<ShootDefeatPanel>();
    ASSERT_NE(defeat, nullptr);
    EXPECT_TRUE(Shown(defeat->getTipBtn));
    EXPECT_FALSE(Shown(defeat->skipBtn));

    defeat->getTipBtn->Click();  // a video
    // The video's reward arrives a few frames after the click, and the hint opens with it.
    Frames(5);
    ASSERT_NE(Top<ShootTipsPanel>(), nullptr);
    Top<ShootTipsPanel>()->colseBtn->Click();
    // Closing the hint uncovers the same defeat panel, not a new one, so it has to swap its
    // buttons while it is already open.
    EXPECT_EQ(Top<ShootDefeatPanel>(), defeat);
    EXPECT_FALSE(Shown(defeat->getTipBtn));
    EXPECT_TRUE(Shown(defeat->skipBtn));

    // A later defeat on the same stage starts with the skip.
    OpenMission(2);
    Lose();
    defeat = Top<ShootDefeatPanel>();
    EXPECT_FALSE(Shown(defeat->getTipBtn));
    EXPECT_TRUE(Shown(defeat->skipBtn));
}

TEST_F(MissionPanelsTest, TheWinPanelSwitchesItsParticlesOffWhenCovered) {
    OpenMission(1);
    Win();
    auto* win = Top<ShootWinPanel>();
    ASSERT_NE(win, nullptr);
    // The particles are added after the panel has opened, so it must look for them when it is
    // covered and cannot rely on a list made on entry.
    engine::GameObject* confetti = engine::GameObject::Create("confetti", win->GetGameObject(), true);
    confetti->AddComponent<engine::ParticleSystem>();
    EventCenter::Broadcast(GameEventType::ShootWinReplayBtnClick);  // the story opens over it
    EXPECT_FALSE(confetti->ActiveSelf());
    // Only the particles are switched off. The panel itself stays active under the story.
    EXPECT_TRUE(win->GetGameObject()->ActiveSelf());
}

TEST_F(MissionPanelsTest, ThePausePanelShowsTheStageAndOffersTheWayBackPastStageFour) {
    // backToMerge follows the progress and not the stage played: stage 3 at level 4 has no such
    // button, stage 2 at level 6 has it.
    struct Case {
        int stage;
        int stageLevel;
        std::string weapon;
        bool backToMerge;
    };
    const Case cases[] = {{1, 1, "1", false}, {3, 4, "1", false}, {5, 5, "5", true}, {2, 6, "1", true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stage);
        FreshSave();
        OpenMission(c.stage, c.stageLevel);
        EventCenter::Broadcast(GameEventType::ShootGamePauseBtnClick);
        auto* pause = Top<ShootGamePausePanel>();
        ASSERT_NE(pause, nullptr);
        EXPECT_EQ(pause->stageTxt->GetText(), std::to_string(c.stage));
        EXPECT_EQ(pause->weaponTxt->GetText(), c.weapon);
        EXPECT_EQ(pause->keywordTxt->GetText(), Hud()->keywordTxt->GetText());
        EXPECT_FALSE(pause->inforTxt->GetText().empty());
        EXPECT_EQ(Shown(pause->backToMergeBtn), c.backToMerge);
        EXPECT_TRUE(Shown(pause->backBtn));
    }
}

TEST_F(MissionPanelsTest, PauseButtonsRestartTheTimeAndLeave) {
    struct Case {
        std::string button;
        int scene;
    };
    const Case cases[] = {{"restartBtn", 2}, {"backBtn", 1}, {"backToMergeBtn", 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.button);
        // Level 6 is needed for backToMergeBtn, which is not offered at level 4.
        OpenMission(2, 6);
        EventCenter::Broadcast(GameEventType::ShootGamePauseBtnClick);
        auto* pause = Top<ShootGamePausePanel>();
        ASSERT_NE(pause, nullptr);
        engine::Button* button = c.button == "restartBtn" ? pause->restartBtn.Get()
                                 : c.button == "backBtn"  ? pause->backBtn.Get()
                                                          : pause->backToMergeBtn.Get();
        button->Click();
        // Checked before the scene changes: each way out must restart time itself, or the next
        // scene would begin with time standing still.
        EXPECT_FLOAT_EQ(engine::Time::TimeScale(), 1.0f);
        Frames(1);
        EXPECT_EQ(engine::SceneManager::ActiveIndex(), c.scene);
    }
    // The restarted mission is the same stage, straight into the scene.
    OpenMission(2, 6);
    EventCenter::Broadcast(GameEventType::ShootGamePauseBtnClick);
    Top<ShootGamePausePanel>()->restartBtn->Click();
    // One frame brings the scene change, as in the loop above, and the second gives the reloaded
    // mission a frame to run.
    Frames(2);
    EXPECT_EQ(Panels(), "ShootGamePanel");
    EXPECT_EQ(Hud()->levelTxt->GetText(), "2");
}

TEST_F(MissionPanelsTest, TheHintPanelStopsTimeWhileOpen) {
    // Bought in advance, so the event opens the panel at once and no video has to be waited for.
    DataManager::SaveStageGotTips(3, true);
    OpenMission(3);
    EventCenter::Broadcast(GameEventType::ShowTipsBtnClick);
    auto* tips = Top<ShootTipsPanel>();
    ASSERT_NE(tips, nullptr);
    EXPECT_FLOAT_EQ(engine::Time::TimeScale(), 0.0f);
    EXPECT_EQ(tips->levelTxt->GetText(), "3");
    EXPECT_EQ(tips->keywordTxt->GetText(), "Night Market");
    // Its card still pops in, on real time.
    Seconds(0.4f);
    engine::GameObject* card = tips->GetGameObject()->FindChildPath("card");
    ASSERT_NE(card, nullptr);
    // The time scale is still zero here, so a pop-in on game time would not have reached full
    // size.
    EXPECT_FLOAT_EQ(card->GetTransform()->LocalScale().x, 1.0f);
    EventCounter closed(GameEventType::OnCloseTipsBtnClick);
    tips->colseBtn->Click();
    EXPECT_FLOAT_EQ(engine::Time::TimeScale(), 1.0f);
    EXPECT_EQ(closed.count, 1);
    EXPECT_EQ(Panels(), "ShootGamePanel");
}

}  // namespace
}  // namespace missiontest
