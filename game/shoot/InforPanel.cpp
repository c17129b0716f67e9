/*
 * Shows the briefing before a mission and loads the mission scene behind a progress bar.
 * SetStageInfor fills the texts and picks blue or red art by comparing the player's best weapon
 * with the level the stage expects. The start button launches LoadingScene, which holds the loaded
 * scene back, while Update eases the bar towards the load progress and lets the scene activate
 * once the bar is full. The two share operation and startLoading, and startLoading also blocks the
 * way back.
 */
#include "game/shoot/InforPanel.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/GameObject.h"
#include "engine/time/Time.h"
#include "game/audio/SoundManager.h"
#include "game/core/DataManager.h"
#include "game/ui/UIManager.h"

namespace {
// The strings are the names under which the registry knows the layout fields, so renaming a member
// here must leave its string as the layouts have it.
const bool inforPanelRegistered = engine::ComponentRegistry::Register<InforPanel>("InforPanel", [](auto& type) {
    type.Field("loadingImage", &InforPanel::loadingImage)
        .Field("border", &InforPanel::border)
        .Field("upBtn", &InforPanel::upBtn)
        .Field("SliderLoadSpeed", &InforPanel::SliderLoadSpeed)
        .Field("startBtn", &InforPanel::startBtn)
        .Field("backToMergeBtn", &InforPanel::backToMergeBtn)
        .Field("loadingGo", &InforPanel::loadingGo)
        .Field("stageTxt", &InforPanel::stageTxt)
        .Field("keywordTxt", &InforPanel::keywordTxt)
        .Field("inforTxt", &InforPanel::inforTxt)
        .Field("bestWeaponTxt", &InforPanel::bestWeaponTxt)
        .Field("currentWeaponTxt", &InforPanel::currentWeaponTxt)
        .Field("blueBorder", &InforPanel::blueBorder)
        .Field("redBorder", &InforPanel::redBorder)
        .Field("blueBtn", &InforPanel::blueBtn)
        .Field("redBtn", &InforPanel::redBtn);
});

// Below this highest unlocked stage the briefing has no way back and never warns.
constexpr int kFirstWarnedStageLevel = 5;
// From this load progress on the scene only waits for activation.
constexpr float kLoadHeldAt = 0.9f;
// The bar lands on its target once this close.
constexpr float kSnap = 0.01f;

void SetInforText(const engine::Handle<engine::Text>& text, const std::string& value) {
    if (engine::Text* t = text.Get()) {
        t->SetText(value);
    }
}

void SetSprite(const engine::Handle<engine::Image>& image, const std::shared_ptr<engine::Sprite>& sprite) {
    if (engine::Image* i = image.Get()) {
        i->SetSprite(sprite);
    }
}

void PlayMusic(SoundType type) {
    if (SoundManager* sound = SoundManager::Instance()) {
        sound->PlaySound(type);
    }
}
}  // namespace

void InforPanel::OnInite() {
    if (engine::Image* bar = loadingImage.Get()) {
        // EaseFill continues from the bar's current fill, so the bar has to start empty.
        bar->SetFillAmount(0.0f);
    }
    if (engine::Button* button = startBtn.Get()) {
        button->AddListener([this] { OnStartBtnClick(); });
    }
    if (engine::Button* button = backToMergeBtn.Get()) {
        button->AddListener([this] { OnBackToMergeBtnClick(); });
    }
}

void InforPanel::OnEnter() {
    BasePanel::OnEnter();
    PlayMusic(SoundType::InforBg);
}

// Call it for each briefing, as the panel keeps the previous stage's content until then. The title
// shows CurrentStageLevel, while the choice between early and normal layout uses StageLevel, the
// highest unlocked stage.
void InforPanel::SetStageInfor(const BaseStage& stage) {
    SetInforText(stageTxt, std::to_string(DataManager::CurrentStageLevel()));
    SetInforText(keywordTxt, stage.Keyword);
    SetInforText(inforTxt, stage.Imformation);
    neeWeaponLevel = stage.needWeaponLevel;
    // A stage that expects no level is shown as 1, but the comparison below uses the raw number,
    // so a level of 0 cannot warn a player whose best is 0 or more.
    SetInforText(bestWeaponTxt, stage.needWeaponLevel <= 0 ? std::string("1") : std::to_string(stage.needWeaponLevel));
    // The player's best is always shown: a stage that needs no level must not leave the number
    // of an earlier briefing (or the template's placeholder) on screen.
    SetInforText(currentWeaponTxt, std::to_string(DataManager::CurrentMaxItemLevel()));
    engine::GameObject* back = backToMergeBtn ? backToMergeBtn->GetGameObject() : nullptr;
    // With stage 4 as the highest unlocked, the back button is hidden and the border stays blue
    // whatever the weapon; from stage 5 on the comparison below decides.
    if (DataManager::StageLevel() < kFirstWarnedStageLevel) {
        if (back != nullptr) {
            back->SetActive(false);
        }
        SetSprite(border, blueBorder);
        return;
    }
    // The panel is reused within a scene, so a back button hidden for an early stage comes
    // back once the player is past them.
    if (back != nullptr) {
        back->SetActive(true);
    }
    // Equal levels are enough: a best of 8 for a needed 8 stays blue, a best of 7 turns the border
    // and button red.
    const bool tooWeak = DataManager::CurrentMaxItemLevel() < stage.needWeaponLevel;
    SetSprite(border, tooWeak ? redBorder : blueBorder);
    SetSprite(upBtn, tooWeak ? redBtn : blueBtn);
}

// Hiding the start button keeps a second click from starting another load. A weak weapon only
// changes the colours and does not stop the mission from starting.
void InforPanel::OnStartBtnClick() {
    if (engine::GameObject* loading = loadingGo.Get()) {
        loading->SetActive(true);
    }
    if (startBtn) {
        startBtn->GetGameObject()->SetActive(false);
    }
    StartCoroutine(LoadingScene());
    startLoading = true;
}

engine::Routine InforPanel::LoadingScene() {
    operation = engine::SceneManager::LoadSceneAsync(MissionScene);
    // The local copy keeps the operation alive for this coroutine even if the member is later
    // replaced.
    const std::shared_ptr<engine::AsyncOperation> load = operation;
    if (!load) {
        co_return;
    }
    // Set before the first wait, so the scene cannot switch until Update has filled the bar.
    load->SetAllowSceneActivation(false);
    while (!load->IsDone()) {
        co_await engine::NextFrame{};
    }
}

// Moves fill by a share of the remaining distance, so the bar slows as it nears the target. From 0
// to 1 with a frame of 0.02 s and speed 5, the share is 0.1: the fill becomes 0.1, then 0.19.
float InforPanel::EaseFill(float fill, float target, float deltaTime, float speed) {
    if (fill == target) {
        return fill;
    }
    // The upper limit stops a long frame from overshooting: 0.5 s at speed 5 would give 2.5, but
    // is cut to 1 and lands on the target.
    const float step = std::clamp(deltaTime * speed, 0.0f, 1.0f);
    fill += (target - fill) * step;
    // Shrinking steps would otherwise creep towards the target for a long time. A fill of 0.995
    // with target 1 becomes exactly 1, which the full-bar test in Update depends on.
    if (std::fabs(fill - target) < kSnap) {
        fill = target;
    }
    return fill;
}

void InforPanel::Update() {
    // Both are needed: the click sets the flag, and the coroutine provides the operation.
    if (!startLoading || !operation) {
        return;
    }
    engine::Image* bar = loadingImage.Get();
    if (bar == nullptr) {
        return;
    }
    targetValue = operation->Progress();
    // While activation is held back, progress counts as complete from 0.9, so the target jumps to
    // 1; a progress of 0.5 is used as it is.
    if (targetValue >= kLoadHeldAt) {
        targetValue = 1.0f;
    }
    bar->SetFillAmount(EaseFill(bar->FillAmount(), targetValue, engine::Time::DeltaTime(), SliderLoadSpeed));
    // The cast drops the fraction, so a fill of 0.99 gives 99 and keeps waiting, while 1 gives 100
    // and releases the scene.
    if (static_cast<int>(bar->FillAmount() * 100.0f) == 100) {
        operation->SetAllowSceneActivation(true);
    }
}

void InforPanel::OnBackToMergeBtnClick() {
    // Once the mission load has begun, leaving would compete with the pending scene change.
    if (startLoading) {
        return;
    }
    // From another scene, the merge scene has to be loaded. Inside it, the briefing is just a
    // panel on top, so popping it is enough, and the merge music is started again because OnEnter
    // had switched to the briefing's.
    if (engine::SceneManager::ActiveName() != MergeSceneName) {
        engine::SceneManager::LoadScene(MergeScene);
        return;
    }
    UIManager::Instance()->PopPanel();
    PlayMusic(SoundType::MergeBg);
}
