/*
 * Fills and wires the pop-up that offers a free weapon upgrade. The registration links its layout
 * names to the handles, OnInite attaches the two buttons, and SetUi puts in the pictures and
 * captions chosen by the caller. The upgrade click only broadcasts an event, so this panel neither
 * shows a video nor changes a weapon.
 */
#include "game/merge/screens/WeaponFreeUpPanel.h"

#include <utility>

#include "engine/scene/ComponentRegistry.h"
#include "game/core/EventCenter.h"
#include "game/ui/UIManager.h"

namespace {
const bool weaponFreeUpPanelRegistered = engine::ComponentRegistry::Register<WeaponFreeUpPanel>("WeaponFreeUpPanel", [](auto& type) {
    type.Field("beforeImg", &WeaponFreeUpPanel::beforeImg)
        .Field("afterImg", &WeaponFreeUpPanel::afterImg)
        .Field("beforeTxt", &WeaponFreeUpPanel::beforeTxt)
        .Field("afterTxt", &WeaponFreeUpPanel::afterTxt)
        .Field("closeBtn", &WeaponFreeUpPanel::closeBtn)
        .Field("upgradeBtn", &WeaponFreeUpPanel::upgradeBtn);
});
}  // namespace

void WeaponFreeUpPanel::OnInite() {
    if (upgradeBtn) {
        // Broadcasting does not pop the panel; only the close button's handler does that here.
        upgradeBtn->AddListener([] { EventCenter::Broadcast(GameEventType::FreeUpBtnClick); });
    }
    if (closeBtn) {
        closeBtn->AddListener([] { UIManager::Instance()->PopPanel(); });
    }
}

void WeaponFreeUpPanel::SetUi(std::shared_ptr<engine::Sprite> beforeSprite, std::shared_ptr<engine::Sprite> afterSprite,
                              const std::string& beforeStr, const std::string& afterStr) {
    // Each handle is tested on its own, so a layout without one picture or caption still gets the
    // others filled.
    if (beforeImg) {
        beforeImg->SetSprite(std::move(beforeSprite));
    }
    if (afterImg) {
        afterImg->SetSprite(std::move(afterSprite));
    }
    if (beforeTxt) {
        beforeTxt->SetText(beforeStr);
    }
    if (afterTxt) {
        afterTxt->SetText(afterStr);
    }
}
