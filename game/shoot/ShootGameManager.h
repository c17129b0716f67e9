#pragma once
// The controller of the mission scene: lights the scene for day or night, shows the mission
// HUD, hands the stage's camera settings to the sniper controller, places the stage's
// template, then decides win and loss from the kills and escapes that the targets' actions
// report, pays the stage reward once and leads to the next stage, a replay, a hint, a skip or
// back to the merge scene. The pause and hint panels stop game time while they are open; the
// decision (won or lost) is final for the scene, and the pause is refused once it is made.
#include <memory>
#include <string>
#include <vector>

#include "engine/render/Material.h"
#include "engine/scene/GameObject.h"
#include "engine/core/Handle.h"
#include "game/core/Singleton.h"
#include "game/shoot/StagesData.h"

namespace engine {
class Transform;
}
class SnipeController;

class ShootGameManager : public Singleton<ShootGameManager> {
public:
    // Build indices of the scenes the mission leads to.
    static constexpr int MergeScene = 1;
    static constexpr int MissionScene = 2;
    // Above this highest unlocked stage, leaving or replaying a mission shows an interstitial.
    static constexpr int InterstitialStageLevel = 4;
    // The stage after which the merge tutorial takes over while it is unfinished.
    static constexpr int TutorialStage = 3;
    // Templates of the demonstration street, used while a stage has no template of its own.
    static constexpr const char* DemoStreetPath = "StageConfig/Objects/DemoStreet";
    static constexpr const char* DemoEnemyPath = "StageConfig/Objects/DemoEnemy";

    const char* TypeName() const override { return "ShootGameManager"; }

    // Creation: registers the controller, lights the scene, sets the render resolution and the
    // frame rate, starts the mission music and forgets the previous scene's panels.
    void Awake() override;
    // Scene start: the HUD, the sniper controller, the stage's content and the handlers.
    void Start() override;
    // Removes the handlers added at scene start.
    void OnDestroy() override;

    // The current stage's needWeaponLevel; enemies ask for it when hit.
    int GetCurrentNeedWeaponLevel() const;

    // Day: the scenery's glow off. Night: the sun off and the scenery's glow on.
    void SetLight();
    // Finds the scene's sniper controller and configures it from the stage.
    void IniteController(const BaseStage& stage);

    // ---- Handlers ----
    // A kill: at the stage's EnemyCount-th, the mission is won.
    void OnKillEnemy(engine::Transform* transform);
    // An escape: the mission is lost unless it is decided already.
    void LoseGame(engine::Transform* transform);
    // Win panel, next: the next stage's story or briefing.
    void NextStage();
    // Win or defeat panel, back: to the merge scene.
    void BackToMerge();
    // Win panel, replay.
    void OnWinReplayBtnClick();
    // Defeat panel, replay.
    void OnDefeatReplayBtbClick();
    // Pause panel, replay (for a control bound to it).
    void OnPauseReplayBtnClick();
    // HUD or defeat panel, hint: free once bought, otherwise bought with a video.
    void OnShowTipsBtnClick();
    // Hint panel closed.
    void OnHideTipsBtnClick();
    // HUD, pause: refused once the mission is decided.
    void ShowPausePanel();
    // Pause panel, continue.
    void OnPauseContinueBtnClick();
    // Defeat panel, skip: a video that unlocks and moves on to the next stage.
    void OnSkipBtnClick();
    // Story's button: the briefing of the current stage.
    void OnPlotsComplete();
    // Story's "to be continued" button: back to the merge scene.
    void PlotToBeContinueBtn();

    // ---- Steps ----
    // The win panel with the coins of a first win, or "0".
    void ShowWinPanel();
    // The defeat panel with the stage's title.
    void ShowLosePanel();
    // The current stage's story when it has one, else its briefing.
    void ShowPlotUi();
    // Replay: the briefing for stage 4 (its story is skipped), else story or briefing.
    void RestartGame();
    // The hint panel; aiming off while it is open.
    void ShowTipsPanel();
    // Pops the top panel; aiming comes back unless the mission is decided.
    void HidePanelToGame();
    // The skip video's reward: unlock when newest, move on, count the video, replay.
    void GetSkipReward();

    // The stage catalogue (configured).
    std::shared_ptr<const StagesData> stagesData;
    // The scene's sniper controller, found at scene start.
    engine::Handle<SnipeController> controller;
    // Kills reported in this scene.
    int killEnemyCount = 0;
    // The mission is decided (won or lost); never false again in this scene.
    bool complete = false;
    // The scene's sun (configured).
    engine::Handle<engine::GameObject> directlight;
    // The scenery materials whose glow is switched for night (configured, shared assets).
    std::vector<std::shared_ptr<engine::Material>> mapMats;

    // True once the mission was decided by a win (false for a loss or while undecided).
    bool Won() const { return won_; }
    // The stage this scene was built for, and its kill count (read when the scene was made).
    int BuiltStage() const { return builtStage_; }
    int BuiltEnemyCount() const { return builtEnemyCount_; }
    // The rest yaw of the stage this scene was built for.
    float BuiltRestYaw() const { return builtRestYaw_; }
    // The placed copy of the stage's template (or of the demonstration street), or none.
    engine::GameObject* StageObject() const { return stageObject_.Get(); }

private:
    // The current stage record (repairs the saved stage numbers, as every read does).
    const BaseStage& CurrentStage() const;
    // Places the stage's template, or the demonstration street while it has none.
    void PlaceStage();
    // The demonstration street with count copies of the demonstration enemy at its markers.
    void PlaceDemoStreet(int count);
    // Pushes the briefing of the current stage.
    void ShowInforPanel();
    // Shows the interstitial "default" when the highest unlocked stage is above 4.
    void MaybeShowInterstitial();
    // Back to the merge scene while the tutorial waits after stage 3; true when it did.
    bool ReturnForTutorial();
    void AddListener();
    void RemoveListener();

    bool won_ = false;
    bool listenersAdded_ = false;
    int builtStage_ = 0;
    int builtEnemyCount_ = 0;
    float builtRestYaw_ = 0.0f;
    engine::Handle<engine::GameObject> stageObject_;
};
