/*
 * Keeps the HUD's display state: which objects are shown, and the tweens that scale the scope
 * overlay and flash the cancel indicator. Opening the scope sets inSnipe at once, but closing
 * clears it only when the overlay's closing tween completes, so pause and hint clicks are still
 * ignored during the closing motion. Accepted clicks go out as events, while the head-shot and
 * injury markers are switched on by events coming in. Handles are resolved at each use, and an
 * unset one is skipped.
 */
#include "game/shoot/ShootGamePanel.h"

#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Transform.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/UiTweens.h"
#include "game/core/DataManager.h"
#include "game/core/EventCenter.h"

namespace {
// The initialiser does the registering; the constant's value is never read. Each name is paired
// with the member it stands for, so the two must be changed together.
const bool shootGamePanelRegistered = engine::ComponentRegistry::Register<ShootGamePanel>("ShootGamePanel", [](auto& type) {
    type.Field("snipeBg", &ShootGamePanel::snipeBg)
        .Field("crossHair", &ShootGamePanel::crossHair)
        .Field("cancelBtn", &ShootGamePanel::cancelBtn)
        .Field("tutorSnipe", &ShootGamePanel::tutorSnipe)
        .Field("tutorFire", &ShootGamePanel::tutorFire)
        .Field("toHead", &ShootGamePanel::toHead)
        .Field("injuredImge", &ShootGamePanel::injuredImge)
        .Field("inforUi", &ShootGamePanel::inforUi)
        .Field("snipeBgIniteScale", &ShootGamePanel::snipeBgIniteScale)
        .Field("cancelImg", &ShootGamePanel::cancelImg)
        .Field("levelTxt", &ShootGamePanel::levelTxt)
        .Field("keywordTxt", &ShootGamePanel::keywordTxt)
        .Field("pauseBtn", &ShootGamePanel::pauseBtn)
        .Field("tipsBtn", &ShootGamePanel::tipsBtn)
        .Field("restCrossHair", &ShootGamePanel::restCrossHair);
});

void SetGameShown(const engine::Handle<engine::GameObject>& object, bool shown) {
    if (engine::GameObject* o = object.Get()) {
        o->SetActive(shown);
    }
}

bool IsGameShown(const engine::Handle<engine::GameObject>& object) {
    const engine::GameObject* o = object.Get();
    return o != nullptr && o->ActiveSelf();
}
}  // namespace

// The tutorial is decided once here, from the stage current at that moment. tutorOn then stays
// set, so the two hints keep swapping each time the scope opens and closes.
void ShootGamePanel::OnInite() {
    if (DataManager::CurrentStageLevel() == TutorStage) {
        tutorOn = true;
        SetGameShown(tutorSnipe, true);
    }
    if (engine::Button* button = pauseBtn.Get()) {
        button->AddListener([this] {
            // Tested at the click, not when the handler is bound, because the scope opens and
            // closes many times while the handler stays the same.
            if (!inSnipe) {
                EventCenter::Broadcast(GameEventType::ShootGamePauseBtnClick);
            }
        });
    }
    if (engine::Button* button = tipsBtn.Get()) {
        button->AddListener([this] {
            if (!inSnipe) {
                EventCenter::Broadcast(GameEventType::ShowTipsBtnClick);
            }
        });
    }
    // OnDestroy has to name the same event, object and method for each handler added here.
    EventCenter::AddListener(GameEventType::ShowBulletToHeadUi, CallBack<>(this, &ShootGamePanel::ShowToHeadUi));
    EventCenter::AddListener(GameEventType::ShowInjuredImage,
                             CallBack<engine::Transform*>(this, &ShootGamePanel::ShowInjureImage));
    listenersAdded_ = true;
}

void ShootGamePanel::OnDestroy() {
    // A panel destroyed before OnInite has added no handlers, so there is nothing to remove.
    if (!listenersAdded_) {
        return;
    }
    EventCenter::RemoveListener(GameEventType::ShowBulletToHeadUi, CallBack<>(this, &ShootGamePanel::ShowToHeadUi));
    EventCenter::RemoveListener(GameEventType::ShowInjuredImage,
                                CallBack<engine::Transform*>(this, &ShootGamePanel::ShowInjureImage));
    listenersAdded_ = false;
}

void ShootGamePanel::SetUi(int level, const std::string& keyword) {
    if (engine::Text* text = levelTxt.Get()) {
        text->SetText(std::to_string(level));
    }
    if (engine::Text* text = keywordTxt.Get()) {
        text->SetText(keyword);
    }
}

void ShootGamePanel::ShowSnipeUi(float tweenTime) {
    inSnipe = true;
    if (tutorOn) {
        SetGameShown(tutorSnipe, false);
        SetGameShown(tutorFire, true);
    }
    // A close still finishing must not hide the overlay of the scope now opening.
    snipeBgAddTween.Kill();
    SetGameShown(inforUi, true);
    SetGameShown(restCrossHair, false);
    if (engine::Transform* overlay = snipeBg.Get()) {
        overlay->GetGameObject()->SetActive(true);
    }
    SetGameShown(crossHair, true);
    SetGameShown(cancelBtn, true);
    if (engine::Transform* overlay = snipeBg.Get()) {
        // Each opening starts from the full closed scale, even if the previous close was cut
        // short. With the default it shrinks from 3 to 1 within tweenTime, fast at first and
        // slowing towards the end.
        overlay->SetLocalScale(snipeBgIniteScale);
        snipeBgReduceTween =
            engine::Tweens::Scale(overlay, glm::vec3(1.0f), tweenTime).SetEase(engine::Ease::OutCubic);
    }
}

// Information, cancel zone and flash go at once; the overlay, cross-hair and head-shot marker stay
// until the closing tween has ended.
void ShootGamePanel::HideSnipeUi(float tweenTime) {
    SetGameShown(inforUi, false);
    // Two tweens must not drive the same scale. If the scope is released while the overlay is at
    // 2, the closing tween takes over there and grows it to 3.
    if (snipeBgReduceTween.IsActive() && snipeBgReduceTween.IsPlaying()) {
        snipeBgReduceTween.Kill();
    }
    SetGameShown(cancelBtn, false);
    HideCancelImg();
    engine::Transform* overlay = snipeBg.Get();
    if (overlay == nullptr) {
        return;
    }
    snipeBgAddTween = engine::Tweens::Scale(overlay, snipeBgIniteScale, tweenTime)
                          .SetEase(engine::Ease::InCubic)
                          .OnComplete([this] {
                              if (engine::Transform* bg = snipeBg.Get()) {
                                  bg->GetGameObject()->SetActive(false);
                              }
                              SetGameShown(crossHair, false);
                              HideToHeadUi();
                              // From here the pause and hint buttons respond again.
                              inSnipe = false;
                              SetGameShown(restCrossHair, true);
                              if (tutorOn) {
                                  SetGameShown(tutorSnipe, true);
                                  SetGameShown(tutorFire, false);
                              }
                          });
}

void ShootGamePanel::ShowCancelImg() {
    engine::Image* image = cancelImg.Get();
    if (image == nullptr) {
        return;
    }
    // The flash loops without end, so an earlier one must be stopped before a new one starts on
    // the same image.
    cancelImgTween.Kill();
    image->SetEnabled(true);
    image->SetColor(engine::Color{1.0f, 0.0f, 0.0f, 1.0f});
    // Alpha runs from 1 to 0 in one second and back in the next, a two-second cycle that lasts
    // until HideCancelImg kills the tween.
    cancelImgTween = engine::UiTweens::Fade(image, 0.0f, CancelFlashTime).SetLoops(-1, engine::LoopType::Yoyo);
}

void ShootGamePanel::HideCancelImg() {
    engine::Image* image = cancelImg.Get();
    // The enabled flag doubles as the sign that a flash is running, which makes repeated calls
    // during a drag return early.
    if (image == nullptr || !image->Enabled()) {
        return;
    }
    cancelImgTween.Kill();
    image->SetEnabled(false);
}

void ShootGamePanel::ShowToHeadUi() { SetGameShown(toHead, true); }

void ShootGamePanel::HideToHeadUi() {
    if (IsGameShown(toHead)) {
        SetGameShown(toHead, false);
    }
}

void ShootGamePanel::ShowInjureImage(engine::Transform* /*transform*/) { SetGameShown(injuredImge, true); }
