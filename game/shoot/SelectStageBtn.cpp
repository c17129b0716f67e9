/*
 * Turns a stage number and state into a badge's look, and a press of the badge into a broadcast
 * event. SetBtn may be called again at any time: it switches the three images, stores the stage,
 * starts or stops the pulse and sets whether the button responds. The click handler reads m_stage
 * at the moment of the press, so a single binding still sends the right stage after a refresh.
 */
#include "game/shoot/SelectStageBtn.h"

#include <string>

#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/tween/Tweens.h"
#include "game/core/EventCenter.h"

namespace {
const bool selectStageBtnRegistered = engine::ComponentRegistry::Register<SelectStageBtn>("SelectStageBtn", [](auto& type) {
    type.Field("unlockImg", &SelectStageBtn::unlockImg)
        .Field("currentImg", &SelectStageBtn::currentImg)
        .Field("lockImg", &SelectStageBtn::lockImg)
        .Field("stageTxt", &SelectStageBtn::stageTxt)
        .Field("m_stage", &SelectStageBtn::m_stage)
        .Field("btn", &SelectStageBtn::btn);
});

// The current badge breathes between its size and this much larger, once a second each way.
constexpr float kBtnPulseScale = 1.08f;
constexpr float kBtnPulseSeconds = 0.5f;

void Show(const engine::Handle<engine::GameObject>& object, bool shown) {
    if (engine::GameObject* o = object.Get()) {
        o->SetActive(shown);
    }
}
}  // namespace

void SelectStageBtn::SetBtn(StageState state, int stage) {
    state_ = state;
    Show(unlockImg, state == StageState::Unlock);
    Show(currentImg, state == StageState::Current);
    Show(lockImg, state == StageState::Lock);
    if (engine::Text* text = stageTxt.Get()) {
        text->SetText(std::to_string(stage));
    }
    m_stage = stage;
    SetPulse(state == StageState::Current);
    engine::Button* button = btn.Get();
    if (button == nullptr) {
        return;
    }
    button->SetInteractable(state != StageState::Lock);
    if (!bound_) {
        button->AddListener([this] { OnBtnClick(); });
        bound_ = true;
    }
}

void SelectStageBtn::OnBtnClick() { EventCenter::Broadcast(GameEventType::StageSelectBtnClick, m_stage); }

void SelectStageBtn::SetPulse(bool on) {
    engine::GameObject* badge = currentImg.Get();
    // Killing the tween can stop it part-way through a breath, so the scale is put back to 1 by
    // hand.
    if (!on || badge == nullptr) {
        pulse_.Kill();
        if (badge != nullptr) {
            badge->GetTransform()->SetLocalScale(glm::vec3(1.0f));
        }
        return;
    }
    // Refreshing a badge that is already current keeps the running tween; a second one would
    // compete for the same scale.
    if (pulse_.IsActive()) {
        return;
    }
    badge->GetTransform()->SetLocalScale(glm::vec3(1.0f));
    // The loop count of -1 repeats without end, so the pulse runs until a later call kills it.
    pulse_ = engine::Tweens::Scale(badge->GetTransform(), kBtnPulseScale, kBtnPulseSeconds)
                 .SetEase(engine::Ease::Linear)
                 .SetLoops(-1, engine::LoopType::Yoyo);
}
