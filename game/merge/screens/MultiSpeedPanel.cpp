/*
 * Shows the stacked boost seconds as text and as a bar, and turns a press on the video button into
 * a MultiEarnBtnClick broadcast. Countdown values arrive through the UpdateMultiTimeUi event,
 * which the panel hears from OnEnter until OnExit or OnDestroy. Ad readiness sets the button on
 * entering, and a countdown value above the cut-off disables it.
 */
#include "game/merge/screens/MultiSpeedPanel.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/scene/ComponentRegistry.h"
#include "game/core/DataManager.h"
#include "game/core/EventCenter.h"
#include "game/sdk/OrvaneManager.h"
#include "game/ui/UIManager.h"

namespace {
const bool multiSpeedPanelRegistered = engine::ComponentRegistry::Register<MultiSpeedPanel>("MultiSpeedPanel", [](auto& type) {
    type.Field("closeBtn", &MultiSpeedPanel::closeBtn)
        .Field("videoBtn", &MultiSpeedPanel::videoBtn)
        .Field("timeImg", &MultiSpeedPanel::timeImg)
        .Field("timeTxt", &MultiSpeedPanel::timeTxt);
});

// Above this many stacked seconds another video is refused.
constexpr float kVideoCutOff = 1800.0f;
// The most boost seconds the display shows (a full bar).
constexpr float kMaxShownTime = 2000.0f;

bool SpeedVideoReady() {
    const OrvaneManager* ads = OrvaneManager::Instance();
    return ads != nullptr && ads->RewardVideoIsReady();
}
}  // namespace

void MultiSpeedPanel::OnInite() {
    if (videoBtn) {
        videoBtn->AddListener([this] { OnVideoBtnClick(); });
    }
    if (closeBtn) {
        closeBtn->AddListener([] { UIManager::Instance()->PopPanel(); });
    }
}

void MultiSpeedPanel::OnEnter() {
    BasePanel::OnEnter();
    if (videoBtn) {
        videoBtn->SetInteractable(SpeedVideoReady());
    }
    Listen(true);
}

void MultiSpeedPanel::OnExit() {
    Listen(false);
    BasePanel::OnExit();
}

void MultiSpeedPanel::OnDestroy() { Listen(false); }

void MultiSpeedPanel::UpdateMultiTime(float t) {
    if (t > kVideoCutOff && videoBtn) {
        videoBtn->SetInteractable(false);
    }
    // NaN reads as no time left.
    const float shown = std::isnan(t) ? 0.0f : std::clamp(t, 0.0f, kMaxShownTime);
    // Rounding up keeps a started second visible: 0.2 s left reads 1, and 0 appears only when
    // nothing is left.
    if (timeTxt) {
        timeTxt->SetText(std::to_string(static_cast<int>(std::ceil(shown))));
    }
    // For example, 500 s fill 500 / 2000 = 0.25 of the bar.
    if (timeImg) {
        timeImg->SetFillAmount(shown / kMaxShownTime);
    }
}

void MultiSpeedPanel::OnVideoBtnClick() {
    // The stack is read afresh because OnEnter enables the button from ad readiness alone. Exactly
    // 1800 s still passes.
    if (DataManager::EarnMultiTime() > kVideoCutOff) {
        return;
    }
    EventCenter::Broadcast(GameEventType::MultiEarnBtnClick);
}

void MultiSpeedPanel::Listen(bool on) {
    // Makes repeated calls harmless, so OnDestroy after OnExit does not remove the listener twice.
    if (on == listening_) {
        return;
    }
    listening_ = on;
    const CallBack handler(this, &MultiSpeedPanel::UpdateMultiTime);
    if (on) {
        EventCenter::AddListener(GameEventType::UpdateMultiTimeUi, handler);
    } else {
        EventCenter::RemoveListener(GameEventType::UpdateMultiTimeUi, handler);
    }
}
