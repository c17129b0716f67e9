/*
 * Gives the gift offer's two buttons their listeners: one broadcasts an event and the other pops
 * the panel stack, and neither needs the panel itself. A button that is not bound is skipped.
 */
#include "game/merge/screens/FreeWeaponPanel.h"

#include "engine/scene/ComponentRegistry.h"
#include "game/core/EventCenter.h"
#include "game/ui/UIManager.h"

namespace {
const bool freeWeaponPanelRegistered = engine::ComponentRegistry::Register<FreeWeaponPanel>("FreeWeaponPanel", [](auto& type) {
    type.Field("closeBtn", &FreeWeaponPanel::closeBtn).Field("getGiftBtn", &FreeWeaponPanel::getGiftBtn);
});
}  // namespace

void FreeWeaponPanel::OnInite() {
    if (getGiftBtn) {
        getGiftBtn->AddListener([] { EventCenter::Broadcast(GameEventType::FreeWeaponBtnClick); });
    }
    if (closeBtn) {
        closeBtn->AddListener([] { UIManager::Instance()->PopPanel(); });
    }
}
