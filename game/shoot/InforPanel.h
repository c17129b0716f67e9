#pragma once
// The mission briefing: the stage's number, title and briefing, the weapon level it expects
// against the player's best (framed blue when good enough, red when too weak), and the start
// button, which loads the mission scene in the background behind a progress bar.
#include <memory>

#include "engine/resources/Sprite.h"
#include "engine/core/Handle.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/shoot/BaseStage.h"
#include "game/ui/BasePanel.h"

class InforPanel : public BasePanel {
public:
    // Build index of the mission scene.
    static constexpr int MissionScene = 2;
    // Build index and name of the merge scene.
    static constexpr int MergeScene = 1;
    static constexpr const char* MergeSceneName = "MergeScene";

    const char* TypeName() const override { return "InforPanel"; }

    // Empties the bar and binds the start and back buttons.
    void OnInite() override;
    // Shows the panel and plays the briefing music.
    void OnEnter() override;
    // While loading, eases the bar towards the load's progress and lets the mission scene in
    // once the bar shows 100.
    void Update() override;

    // Fills the briefing from a stage and colours the weapon row and the start button.
    void SetStageInfor(const BaseStage& stage);
    // Shows the bar and starts loading the mission scene.
    void OnStartBtnClick();
    // Loads the mission scene in the background, held back at 90 % until the bar is full.
    engine::Routine LoadingScene();
    // Outside the merge scene goes back to it; in it, closes the briefing. Refused while
    // loading.
    void OnBackToMergeBtnClick();

    // One frame of the bar's easing: moves fill towards target by deltaTime × speed of the
    // way, and lands on target once within 0.01.
    static float EaseFill(float fill, float target, float deltaTime, float speed);

    // The progress bar, drawn by its fill amount.
    engine::Handle<engine::Image> loadingImage;
    // Frame of the weapon row and the start button's graphic, coloured by the weapon check.
    engine::Handle<engine::Image> border;
    engine::Handle<engine::Image> upBtn;
    float SliderLoadSpeed = 2.0f;
    // The background load of the mission scene, and the value the bar moves towards.
    std::shared_ptr<engine::AsyncOperation> operation;
    float targetValue = 0.0f;
    engine::Handle<engine::Button> startBtn;
    engine::Handle<engine::Button> backToMergeBtn;
    // The loading display (bar and caption), shown once the player starts.
    engine::Handle<engine::GameObject> loadingGo;
    engine::Handle<engine::Text> stageTxt;
    engine::Handle<engine::Text> keywordTxt;
    engine::Handle<engine::Text> inforTxt;
    engine::Handle<engine::Text> bestWeaponTxt;
    engine::Handle<engine::Text> currentWeaponTxt;
    // Blue: the best weapon is good enough; red: it is too weak.
    std::shared_ptr<engine::Sprite> blueBorder;
    std::shared_ptr<engine::Sprite> redBorder;
    std::shared_ptr<engine::Sprite> blueBtn;
    std::shared_ptr<engine::Sprite> redBtn;
    // The stage's expected weapon level.
    int neeWeaponLevel = 0;
    // The mission scene is loading.
    bool startLoading = false;
};
