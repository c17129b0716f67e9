/*
 * Ties a particle effect to the ShowSmoke event from Start until destruction. The event's
 * transform is ignored, so one event plays the smoke of every listening instance.
 */
#include "game/shoot/targets/effects/ShowSmoke.h"

#include "engine/scene/ComponentRegistry.h"
#include "game/core/EventCenter.h"

namespace {
const bool showSmokeRegistered = engine::ComponentRegistry::Register<ShowSmoke>(
    "ShowSmoke", [](auto& type) { type.Field("smoke", &ShowSmoke::smoke); });
}  // namespace

void ShowSmoke::Start() {
    EventCenter::AddListener(GameEventType::ShowSmoke, CallBack<engine::Transform*>(this, &ShowSmoke::PlaySmoke));
    listening_ = true;
}

void ShowSmoke::OnDestroy() {
    // OnDestroy removes the listener only if Start added it.
    if (listening_) {
        EventCenter::RemoveListener(GameEventType::ShowSmoke, CallBack<engine::Transform*>(this, &ShowSmoke::PlaySmoke));
        listening_ = false;
    }
}

void ShowSmoke::PlaySmoke(engine::Transform* /*transform*/) {
    // With no smoke effect set, the event does nothing.
    if (smoke) {
        smoke->Play();
    }
}

void ShowSmoke::HideSmoke() {
    if (smoke) {
        smoke->Stop();
    }
}
