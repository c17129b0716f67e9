/*
 * Shows and hides a phone object in answer to two events, each after its own delay. Both listeners
 * are added in Start and removed together in OnDestroy, so a single flag covers the pair.
 */
#include "game/shoot/targets/effects/ShowTelephone.h"

#include "engine/scene/ComponentRegistry.h"
#include "game/core/EventCenter.h"

namespace {
const bool showTelephoneRegistered = engine::ComponentRegistry::Register<ShowTelephone>("ShowTelephone", [](auto& type) {
    type.Field("phone", &ShowTelephone::phone)
        .Field("showWaitTime", &ShowTelephone::showWaitTime)
        .Field("hideWaitTime", &ShowTelephone::hideWaitTime);
});
}  // namespace

void ShowTelephone::Start() {
    EventCenter::AddListener(GameEventType::ShowPhone, CallBack<engine::Transform*>(this, &ShowTelephone::OnShowPhone));
    EventCenter::AddListener(GameEventType::HidePhone, CallBack<engine::Transform*>(this, &ShowTelephone::OnHidePhone));
    listening_ = true;
}

void ShowTelephone::OnDestroy() {
    if (!listening_) {
        return;
    }
    EventCenter::RemoveListener(GameEventType::ShowPhone, CallBack<engine::Transform*>(this, &ShowTelephone::OnShowPhone));
    EventCenter::RemoveListener(GameEventType::HidePhone, CallBack<engine::Transform*>(this, &ShowTelephone::OnHidePhone));
    listening_ = false;
}

void ShowTelephone::OnShowPhone(engine::Transform* /*transform*/) {
    // Each wait counts from its own event: show raised at 0 s with showWaitTime 1 and hide raised
    // at 5 s with hideWaitTime 2 keep the phone up from 1 s to 7 s.
    Invoke("ShowPhone", showWaitTime, [this] { ShowPhone(); });
}

void ShowTelephone::OnHidePhone(engine::Transform* /*transform*/) {
    Invoke("HidePhone", hideWaitTime, [this] { HidePhone(); });
}

void ShowTelephone::ShowPhone() {
    // Tested when the delay ends rather than when the event arrives, so the phone's state at that
    // moment decides.
    if (phone) {
        phone->SetActive(true);
    }
}

void ShowTelephone::HidePhone() {
    if (phone) {
        phone->SetActive(false);
    }
}
