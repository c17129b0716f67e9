/*
 * Presents a won mission: the buttons only broadcast events, and the entry motion and win sound
 * start each time the panel is entered.
 */
#include "game/shoot/ShootWinPanel.h"

#include "engine/render/ParticleSystem.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/GameObject.h"
#include "game/audio/SoundManager.h"
#include "game/core/EventCenter.h"

namespace {
const bool shootWinPanelRegistered = engine::ComponentRegistry::Register<ShootWinPanel>("ShootWinPanel", [](auto& type) {
    type.Field("nextBtn", &ShootWinPanel::nextBtn)
        .Field("backBtn", &ShootWinPanel::backBtn)
        .Field("replayBtn", &ShootWinPanel::replayBtn)
        .Field("coinTxt", &ShootWinPanel::coinTxt)
        .Field("left", &ShootWinPanel::left)
        .Field("right", &ShootWinPanel::right)
        .Field("win", &ShootWinPanel::win);
});

void RaiseWinEvent(const engine::Handle<engine::Button>& button, GameEventType event) {
    if (engine::Button* b = button.Get()) {
        b->AddListener([event] { EventCenter::Broadcast(event); });
    }
}
}  // namespace

void ShootWinPanel::OnInite() {
    RaiseWinEvent(nextBtn, GameEventType::ShootWinNextBtnClick);
    RaiseWinEvent(backBtn, GameEventType::ShootWinBackBtnClick);
    RaiseWinEvent(replayBtn, GameEventType::ShootWinReplayBtnClick);
    // Taken here, before OnEnter first moves the blocks, so that the stored places are the
    // laid-out ones.
    entry_.Capture(left, right, win);
}

void ShootWinPanel::OnEnter() {
    BasePanel::OnEnter();
    entry_.Play(left, right, win);
    if (SoundManager* sound = SoundManager::Instance()) {
        sound->PlaySound(SoundType::Win);
    }
}

void ShootWinPanel::OnPause() {
    for (engine::ParticleSystem* particles : GetGameObject()->GetComponentsInChildren<engine::ParticleSystem>(true)) {
        // The search can also return a particle system on the panel's own object; deactivating
        // that would hide the whole panel, so only the other objects are switched off. Nothing in
        // this class switches them on again.
        if (particles->GetGameObject() != GetGameObject()) {
            particles->GetGameObject()->SetActive(false);
        }
    }
}

void ShootWinPanel::SetUi(const std::string& coinStr) {
    if (engine::Text* text = coinTxt.Get()) {
        text->SetText(coinStr);
    }
}
