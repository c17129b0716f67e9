/*
 * Shows a stage's hint and holds game time at zero from OnEnter until the close button is clicked.
 * Closing the panel itself is left to whoever handles the broadcast event.
 */
#include "game/shoot/ShootTipsPanel.h"

#include "engine/scene/ComponentRegistry.h"
#include "engine/time/Time.h"
#include "game/core/EventCenter.h"

namespace {
const bool shootTipsPanelRegistered = engine::ComponentRegistry::Register<ShootTipsPanel>("ShootTipsPanel", [](auto& type) {
    type.Field("tipsTxt", &ShootTipsPanel::tipsTxt)
        .Field("levelTxt", &ShootTipsPanel::levelTxt)
        .Field("keywordTxt", &ShootTipsPanel::keywordTxt)
        .Field("colseBtn", &ShootTipsPanel::colseBtn);
});

void SetTipsText(const engine::Handle<engine::Text>& text, const std::string& value) {
    if (engine::Text* t = text.Get()) {
        t->SetText(value);
    }
}
}  // namespace

void ShootTipsPanel::OnInite() {
    if (engine::Button* button = colseBtn.Get()) {
        button->AddListener([this] { OnColseBtnClick(); });
    }
}

void ShootTipsPanel::OnEnter() {
    BasePanel::OnEnter();
    engine::Time::SetTimeScale(0.0f);
}

void ShootTipsPanel::SetTips(int level, const std::string& keyword, const std::string& tips) {
    SetTipsText(levelTxt, std::to_string(level));
    SetTipsText(keywordTxt, keyword);
    SetTipsText(tipsTxt, tips);
}

void ShootTipsPanel::OnColseBtnClick() {
    // Time runs again before the event goes out, so its handlers already work with a moving clock.
    // A panel removed by any path other than this button leaves the scale as it is.
    engine::Time::SetTimeScale(1.0f);
    EventCenter::Broadcast(GameEventType::OnCloseTipsBtnClick);
}
