#include "game/merge/screens/OfflinePanel.h"

#include "engine/scene/ComponentRegistry.h"
#include "game/core/EventCenter.h"

namespace {
const bool registered = engine::ComponentRegistry::Register<OfflinePanel>("OfflinePanel", [](auto& type) {
    type.Field("earnTxt", &OfflinePanel::earnTxt)
        .Field("threeBtn", &OfflinePanel::threeBtn)
        .Field("getBtn", &OfflinePanel::getBtn);
});
}  // namespace

void OfflinePanel::OnInite() {
    if (threeBtn) {
        threeBtn->AddListener([] { EventCenter::Broadcast(GameEventType::OfflineThreeBtnClick); });
    }
    if (getBtn) {
        getBtn->AddListener([] { EventCenter::Broadcast(GameEventType::OfflineGetBtnClick); });
    }
}

void OfflinePanel::SetEarnTxt(const std::string& str) {
    if (earnTxt) {
        earnTxt->SetText(str);
    }
}
