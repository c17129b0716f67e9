/*
 * Runs one sniping mission from scene load to the way out. Awake sets light, resolution and frame
 * rate; Start pushes the HUD, sets up the sniping controller, builds the street and subscribes to
 * events. From then on control arrives through EventCenter: kills and escapes decide the mission
 * once, guarded by complete, and a delayed call pushes the win or defeat panel. The panels'
 * buttons come back as events that advance, replay, skip or leave, with DataManager holding the
 * stage being played and the highest one unlocked.
 */
#include "game/shoot/ShootGameManager.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/platform/Application.h"
#include "engine/core/Screen.h"
#include "engine/resources/Resources.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Prefab.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/Transform.h"
#include "engine/time/Time.h"
#include "game/audio/SoundManager.h"
#include "game/core/DataManager.h"
#include "game/core/EventCenter.h"
#include "game/core/Helper.h"
#include "game/sdk/Const.h"
#include "game/sdk/OrvaneManager.h"
#include "game/shoot/InforPanel.h"
#include "game/shoot/PlotPanel.h"
#include "game/shoot/ShootDefeatPanel.h"
#include "game/shoot/ShootGamePanel.h"
#include "game/shoot/ShootGamePausePanel.h"
#include "game/shoot/ShootTipsPanel.h"
#include "game/shoot/ShootWinPanel.h"
#include "game/shoot/SnipeController.h"
#include "game/ui/UIManager.h"

namespace {
const bool shootGameManagerRegistered = engine::ComponentRegistry::Register<ShootGameManager>("ShootGameManager", [](auto& type) {
    ShootGameManager::SingletonFields(type);
    type.Field("stagesData", &ShootGameManager::stagesData)
        .Field("directlight", &ShootGameManager::directlight)
        .Field("mapMats", &ShootGameManager::mapMats);
});

// The mission runs at this frame rate on the phone.
constexpr int kTargetFrameRate = 30;
// Seconds of game time between the decision and its panel.
constexpr float kWinPanelDelay = 2.0f;
constexpr float kLosePanelDelay = 1.5f;
// The glow keyword of the scenery materials.
constexpr const char* kEmission = "_EMISSION";
// The interstitial placement of the mission's ways out.
constexpr const char* kInterstitialPlacement = "default";
// The stage whose story is skipped on a replay (and after stage 3, see NextStage).
constexpr int kStoryLessReplayStage = 4;
// Marker children of the demonstration street where its enemies stand.
constexpr int kDemoSpawnMarkers = 8;

void PlayShootSound(SoundType type) {
    if (SoundManager* sound = SoundManager::Instance()) {
        sound->PlaySound(type);
    }
}

void CountShootVideo() { DataManager::SetVideoAds(DataManager::VideoAds() + 1); }

// The panel just pushed, as its class (null when the template holds another class).
template <typename P>
P* Push(UIPanelType type) {
    // The pushed panel is read back from the top of the stack, so nothing else may be pushed
    // between these two calls.
    UIManager::Instance()->PushPanel(type);
    return dynamic_cast<P*>(UIManager::Instance()->GetPeekPanel());
}
}  // namespace

void ShootGameManager::Awake() {
    Singleton<ShootGameManager>::Awake();
    // A duplicate stops here, before it can touch the light, the sound or the panel stack that the
    // first manager already uses.
    if (IsDuplicate()) {
        return;
    }
    // NextStage and GetSkipReward move the current stage on while this scene still stands, so the
    // values it was built with are recorded now.
    if (stagesData) {
        const BaseStage& stage = CurrentStage();
        builtStage_ = DataManager::CurrentStageLevel();
        builtEnemyCount_ = stage.EnemyCount;
        builtRestYaw_ = stage.cameraAngle.y;
    }
    SetLight();
    if (engine::Application::Platform() != engine::RuntimePlatform::IPhonePlayer) {
        engine::Screen::SetResolution(DataManager::ScreenWidth(), DataManager::ScreenHeight());
    }
    engine::Application::SetTargetFrameRate(kTargetFrameRate);
    PlayShootSound(SoundType::ShootBg);
    // Done in Awake so that it comes before Start pushes the HUD onto the stack.
    UIManager::Instance()->ClearPanelData();
}

void ShootGameManager::Start() {
    // Returning here also skips AddListener; everything below reads stagesData without checking it
    // again.
    if (IsDuplicate() || !stagesData) {
        return;
    }
    if (auto* hud = Push<ShootGamePanel>(UIPanelType::ShootGamePanel)) {
        hud->SetUi(DataManager::CurrentStageLevel(), CurrentStage().Keyword);
    }
    IniteController(CurrentStage());
    PlaceStage();
    AddListener();
}

void ShootGameManager::OnDestroy() {
    // A duplicate, or a manager without a catalogue, never subscribed and has nothing to remove.
    if (listenersAdded_) {
        RemoveListener();
    }
}

const BaseStage& ShootGameManager::CurrentStage() const { return stagesData->GetCurrentStage(); }

int ShootGameManager::GetCurrentNeedWeaponLevel() const {
    return stagesData ? stagesData->GetCurrentStage().needWeaponLevel : 0;
}

void ShootGameManager::SetLight() {
    // Without a catalogue the scene counts as a day stage.
    const bool isDay = stagesData ? CurrentStage().isDay : true;
    if (!isDay) {
        if (engine::GameObject* sun = directlight.Get()) {
            sun->SetActive(false);
        }
    }
    // The keyword is set in both cases, not just at night, so a material left glowing by a night
    // stage is reset on a day stage.
    for (const auto& material : mapMats) {
        if (!material) {
            continue;
        }
        if (isDay) {
            material->DisableKeyword(kEmission);
        } else {
            material->EnableKeyword(kEmission);
        }
    }
}

void ShootGameManager::IniteController(const BaseStage& stage) {
    // The argument true also finds a controller on an inactive object. When there is none the
    // handle stays empty, and each later use checks for that.
    controller = engine::GameObject::FindObjectOfType<SnipeController>(true);
    if (SnipeController* snipe = controller.Get()) {
        snipe->Inite(stage.cameraPos, stage.cameraAngle, stage.screenHeightMinRate, stage.screenHeightMaxRate,
                     stage.screenWidthRate, stage.cameraIniteFieldView, stage.cameraTargetFieldView,
                     stage.sensitivity);
    }
}

// Uses the stage's own template when the resource exists; otherwise logs the path and fills the
// demonstration street with as many enemies as the stage asks for, so the kill count can still be
// reached.
void ShootGameManager::PlaceStage() {
    const std::string path = stagesData->GetCurrentStageObject();
    if (engine::Resources::Exists(path)) {
        stageObject_ = engine::Prefab::Instantiate(path);
        return;
    }
    engine::Log::Write("Stage template " + path + " is missing: playing the demonstration street");
    PlaceDemoStreet(CurrentStage().EnemyCount);
}

void ShootGameManager::PlaceDemoStreet(int count) {
    if (!engine::Resources::Exists(DemoStreetPath)) {
        return;
    }
    engine::GameObject* street = engine::Prefab::Instantiate(DemoStreetPath);
    stageObject_ = street;
    if (street == nullptr || !engine::Resources::Exists(DemoEnemyPath)) {
        return;
    }
    // Markers absent from the street are skipped, so the list may hold fewer than eight; with
    // none, no enemies are placed.
    std::vector<engine::GameObject*> markers;
    for (int i = 1; i <= kDemoSpawnMarkers; ++i) {
        if (engine::GameObject* marker = street->FindDescendant("EnemySpawn" + std::to_string(i))) {
            markers.push_back(marker);
        }
    }
    if (markers.empty()) {
        return;
    }
    for (int i = 0; i < count; ++i) {
        // Markers are reused in turn when there are more enemies than places: with 8 markers and
        // 10 enemies, Enemy9 stands at the first marker and Enemy10 at the second.
        const engine::Transform* marker = markers[static_cast<size_t>(i) % markers.size()]->GetTransform();
        engine::GameObject* enemy = engine::Prefab::Instantiate(DemoEnemyPath, street);
        enemy->SetName("Enemy" + std::to_string(i + 1));
        enemy->GetTransform()->SetPosition(marker->Position());
        enemy->GetTransform()->SetRotation(marker->Rotation());
    }
}

// Each subscription has its twin in RemoveListener with the same event, method and argument types.
// Add or change them in pairs, or a callback to a destroyed manager would stay registered.
void ShootGameManager::AddListener() {
    using M = ShootGameManager;
    using engine::Transform;
    EventCenter::AddListener(GameEventType::KillEnemy, CallBack<Transform*>(this, &M::OnKillEnemy));
    EventCenter::AddListener(GameEventType::EnemyRunOut, CallBack<Transform*>(this, &M::LoseGame));
    EventCenter::AddListener(GameEventType::ShootWinNextBtnClick, CallBack<>(this, &M::NextStage));
    EventCenter::AddListener(GameEventType::ShootWinBackBtnClick, CallBack<>(this, &M::BackToMerge));
    EventCenter::AddListener(GameEventType::ShootWinReplayBtnClick, CallBack<>(this, &M::OnWinReplayBtnClick));
    EventCenter::AddListener(GameEventType::ShootDefeatBackBtnClick, CallBack<>(this, &M::BackToMerge));
    EventCenter::AddListener(GameEventType::ShootDefeatReplayBtnClick, CallBack<>(this, &M::OnDefeatReplayBtbClick));
    EventCenter::AddListener(GameEventType::ShowTipsBtnClick, CallBack<>(this, &M::OnShowTipsBtnClick));
    EventCenter::AddListener(GameEventType::OnCloseTipsBtnClick, CallBack<>(this, &M::OnHideTipsBtnClick));
    EventCenter::AddListener(GameEventType::ShootGamePauseBtnClick, CallBack<>(this, &M::ShowPausePanel));
    EventCenter::AddListener(GameEventType::PauseContinueBtnClick, CallBack<>(this, &M::OnPauseContinueBtnClick));
    EventCenter::AddListener(GameEventType::OnShootGameSkipBtnClick, CallBack<>(this, &M::OnSkipBtnClick));
    EventCenter::AddListener(GameEventType::PlotsComplete, CallBack<>(this, &M::OnPlotsComplete));
    EventCenter::AddListener(GameEventType::PlotToBeContinueBtn, CallBack<>(this, &M::PlotToBeContinueBtn));
    listenersAdded_ = true;
}

void ShootGameManager::RemoveListener() {
    using M = ShootGameManager;
    using engine::Transform;
    EventCenter::RemoveListener(GameEventType::KillEnemy, CallBack<Transform*>(this, &M::OnKillEnemy));
    EventCenter::RemoveListener(GameEventType::EnemyRunOut, CallBack<Transform*>(this, &M::LoseGame));
    EventCenter::RemoveListener(GameEventType::ShootWinNextBtnClick, CallBack<>(this, &M::NextStage));
    EventCenter::RemoveListener(GameEventType::ShootWinBackBtnClick, CallBack<>(this, &M::BackToMerge));
    EventCenter::RemoveListener(GameEventType::ShootWinReplayBtnClick, CallBack<>(this, &M::OnWinReplayBtnClick));
    EventCenter::RemoveListener(GameEventType::ShootDefeatBackBtnClick, CallBack<>(this, &M::BackToMerge));
    EventCenter::RemoveListener(GameEventType::ShootDefeatReplayBtnClick, CallBack<>(this, &M::OnDefeatReplayBtbClick));
    EventCenter::RemoveListener(GameEventType::ShowTipsBtnClick, CallBack<>(this, &M::OnShowTipsBtnClick));
    EventCenter::RemoveListener(GameEventType::OnCloseTipsBtnClick, CallBack<>(this, &M::OnHideTipsBtnClick));
    EventCenter::RemoveListener(GameEventType::ShootGamePauseBtnClick, CallBack<>(this, &M::ShowPausePanel));
    EventCenter::RemoveListener(GameEventType::PauseContinueBtnClick, CallBack<>(this, &M::OnPauseContinueBtnClick));
    EventCenter::RemoveListener(GameEventType::OnShootGameSkipBtnClick, CallBack<>(this, &M::OnSkipBtnClick));
    EventCenter::RemoveListener(GameEventType::PlotsComplete, CallBack<>(this, &M::OnPlotsComplete));
    EventCenter::RemoveListener(GameEventType::PlotToBeContinueBtn, CallBack<>(this, &M::PlotToBeContinueBtn));
    listenersAdded_ = false;
}

void ShootGameManager::OnKillEnemy(engine::Transform* /*transform*/) {
    ++killEnemyCount;
    // With an EnemyCount of 3, the first two kills return here and the third decides. A kill after
    // a loss is counted but can't turn the result, because complete is already set.
    if (killEnemyCount < CurrentStage().EnemyCount || complete) {
        return;
    }
    complete = true;
    won_ = true;
    if (SnipeController* snipe = controller.Get()) {
        snipe->SetOverGame();
    }
    // Progress moves on only when the highest unlocked stage is won: winning stage 5 with 5
    // unlocked opens 6, while winning stage 2 again leaves 5 as it is.
    if (DataManager::CurrentStageLevel() == DataManager::StageLevel()) {
        DataManager::SetStageLevel(DataManager::CurrentStageLevel() + 1);
    }
    Invoke("ShowWinPanel", kWinPanelDelay, [this] { ShowWinPanel(); });
}

// The first escape decides the mission. Later escapes, or one after the last needed kill, return
// at once, so a win and a loss can't both schedule their panels.
void ShootGameManager::LoseGame(engine::Transform* /*transform*/) {
    if (complete) {
        return;
    }
    complete = true;
    if (SnipeController* snipe = controller.Get()) {
        snipe->SetOverGame();
    }
    Invoke("ShowLosePanel", kLosePanelDelay, [this] { ShowLosePanel(); });
}

void ShootGameManager::ShowWinPanel() {
    auto* panel = Push<ShootWinPanel>(UIPanelType::ShootWinPanel);
    const int stage = DataManager::CurrentStageLevel();
    std::string coinStr = "0";
    // The reward is paid once per stage. The saved flag makes a repeated win show "0" and leave
    // the coins alone.
    if (!DataManager::GetStageGotCoins(stage)) {
        const double reward = CurrentStage().rewardCoin;
        DataManager::ChangeCoins(reward);
        DataManager::SaveStageGotCoins(stage, true);
        coinStr = Helper::DoubleConvertToString(reward);
    }
    // The coins are already paid and recorded by now, so a template of another class costs only
    // the text on the panel.
    if (panel != nullptr) {
        panel->SetUi(coinStr);
    }
}

void ShootGameManager::ShowLosePanel() {
    if (auto* panel = Push<ShootDefeatPanel>(UIPanelType::ShootDefeatPanel)) {
        panel->SetUi(CurrentStage().Keyword);
    }
}

void ShootGameManager::MaybeShowInterstitial() {
    // Judged by the highest unlocked stage, not the one being played, so replaying an early stage
    // can still show an interstitial.
    if (DataManager::StageLevel() > InterstitialStageLevel) {
        if (OrvaneManager* ads = OrvaneManager::Instance()) {
            ads->ShowInterstitial(kInterstitialPlacement);
        }
    }
}

void ShootGameManager::BackToMerge() {
    MaybeShowInterstitial();
    engine::SceneManager::LoadScene(MergeScene);
}

// Returns true when it has started loading the merge scene; the caller must then leave the stage
// as it is and show nothing more.
bool ShootGameManager::ReturnForTutorial() {
    if (DataManager::CurrentStageLevel() == TutorialStage && !DataManager::MergeTutorComplete()) {
        engine::SceneManager::LoadScene(MergeScene);
        return true;
    }
    return false;
}

void ShootGameManager::NextStage() {
    MaybeShowInterstitial();
    // Tested before the stage is advanced, because the check compares the stage just played with
    // TutorialStage.
    if (ReturnForTutorial()) {
        return;  // the merge scene carries on with stage 4 and its tutorial
    }
    DataManager::SetCurrentStageLevel(DataManager::CurrentStageLevel() + 1);
    if (DataManager::CurrentStageLevel() == kStoryLessReplayStage) {
        // Stage 4's story ends in the merge tutorial's hand-off, which only the merge scene
        // handles; with the tutorial done, the briefing comes straight away.
        ShowInforPanel();
        return;
    }
    ShowPlotUi();
}

void ShootGameManager::ShowInforPanel() {
    if (auto* panel = Push<InforPanel>(UIPanelType::InforPanel)) {
        panel->SetStageInfor(CurrentStage());
    }
}

// The story leads to the briefing: PlotPanel stays on top until PlotsComplete arrives, and
// OnPlotsComplete then pops it and shows the same briefing that a stage without a story gets
// straight away.
void ShootGameManager::ShowPlotUi() {
    const BaseStage& stage = CurrentStage();
    if (stage.HasPlot) {
        if (auto* panel = Push<PlotPanel>(UIPanelType::PlotPanel)) {
            panel->SetPlot(stage.plots);
        }
    } else {
        ShowInforPanel();
    }
}

// Replays whatever stage is current now. GetSkipReward relies on this: it advances the stage first
// and then calls here to open the next one.
void ShootGameManager::RestartGame() {
    MaybeShowInterstitial();
    if (DataManager::CurrentStageLevel() == kStoryLessReplayStage) {
        ShowInforPanel();
    } else {
        ShowPlotUi();
    }
}

void ShootGameManager::OnWinReplayBtnClick() { RestartGame(); }

void ShootGameManager::OnDefeatReplayBtbClick() { RestartGame(); }

void ShootGameManager::OnPauseReplayBtnClick() { RestartGame(); }

void ShootGameManager::OnPlotsComplete() {
    // The story panel is taken off first, so the briefing replaces it instead of lying on top of
    // it.
    UIManager::Instance()->PopPanel();
    ShowInforPanel();
}

void ShootGameManager::PlotToBeContinueBtn() { engine::SceneManager::LoadScene(MergeScene); }

void ShootGameManager::OnShowTipsBtnClick() {
    const int stage = DataManager::CurrentStageLevel();
    // A hint already bought opens at once, with no second video.
    if (DataManager::GetStageGotTips(stage)) {
        ShowTipsPanel();
        return;
    }
    OrvaneManager* ads = OrvaneManager::Instance();
    if (ads == nullptr) {
        return;
    }
    // The reward may arrive after the scene has gone, so the callback holds a handle and checks it
    // instead of using this. The stage is captured too, so the hint is credited to the stage it
    // was asked for.
    engine::Handle<ShootGameManager> self(this);
    ads->ShowRewardVideo(Const::GameTips, [self, stage] {
        if (ShootGameManager* manager = self.Get()) {
            // Saved before the hint panel opens, so the defeat panel finds the flag set when it
            // resumes and offers the skip.
            DataManager::SaveStageGotTips(stage, true);
            manager->ShowTipsPanel();
            CountShootVideo();
        }
    });
}

void ShootGameManager::ShowTipsPanel() {
    // Sniping is off while the hint is up; HidePanelToGame decides whether it comes back.
    if (SnipeController* snipe = controller.Get()) {
        snipe->canSnipe = false;
    }
    if (auto* panel = Push<ShootTipsPanel>(UIPanelType::ShootTipsPanel)) {
        const BaseStage& stage = CurrentStage();
        panel->SetTips(DataManager::CurrentStageLevel(), stage.Keyword, stage.Tips);
    }
}

void ShootGameManager::OnHideTipsBtnClick() { HidePanelToGame(); }

void ShootGameManager::HidePanelToGame() {
    UIManager::Instance()->PopPanel();
    if (SnipeController* snipe = controller.Get()) {
        // The hint can also be closed after the mission is decided, with the defeat panel beneath
        // it; sniping then stays off.
        snipe->canSnipe = !complete;
    }
}

void ShootGameManager::ShowPausePanel() {
    // Once the mission is decided, the result panel is due after a delay in game time, which a
    // pause would hold back.
    if (complete) {
        return;
    }
    if (SnipeController* snipe = controller.Get()) {
        snipe->canSnipe = false;
    }
    if (auto* panel = Push<ShootGamePausePanel>(UIPanelType::ShootGamePausePanel)) {
        panel->SetStageInfor(CurrentStage());
    }
    // Stops game time until OnPauseContinueBtnClick sets the scale back to 1.
    engine::Time::SetTimeScale(0.0f);
}

void ShootGameManager::OnPauseContinueBtnClick() {
    engine::Time::SetTimeScale(1.0f);
    HidePanelToGame();
}

void ShootGameManager::OnSkipBtnClick() {
    OrvaneManager* ads = OrvaneManager::Instance();
    if (ads == nullptr) {
        return;
    }
    // As with the hint, the callback may outlive this manager, so it goes through a handle.
    engine::Handle<ShootGameManager> self(this);
    ads->ShowRewardVideo(Const::SkipStage, [self] {
        if (ShootGameManager* manager = self.Get()) {
            manager->GetSkipReward();
        }
    });
}

void ShootGameManager::GetSkipReward() {
    // Skipping unlocks the next stage under the same condition as a win, so skipping an older
    // stage doesn't change the highest one.
    if (DataManager::CurrentStageLevel() == DataManager::StageLevel()) {
        DataManager::SetStageLevel(DataManager::CurrentStageLevel() + 1);
    }
    if (DataManager::CurrentStageLevel() == TutorialStage && !DataManager::MergeTutorComplete()) {
        // As after a win: the merge scene shows the tutorial before stage 4.
        CountShootVideo();
        // This way out never reaches RestartGame, which shows the interstitial on the other path,
        // so it is asked for here.
        MaybeShowInterstitial();
        ReturnForTutorial();
        return;
    }
    // Moves on before restarting: skipping stage 5 makes 6 current, and RestartGame then opens the
    // story or briefing of stage 6.
    DataManager::SetCurrentStageLevel(DataManager::CurrentStageLevel() + 1);
    CountShootVideo();
    RestartGame();
}
