/*
 * Forwards the two buttons as events and writes the earned amount and the time away, which
 * FormatAway reduces to at most two units.
 */
#include "game/merge/screens/OfflinePanel.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/ComponentRegistry.h"
#include "game/core/EventCenter.h"

namespace {
const bool offlinePanelRegistered = engine::ComponentRegistry::Register<OfflinePanel>("OfflinePanel", [](auto& type) {
    type.Field("earnTxt", &OfflinePanel::earnTxt)
        .Field("threeBtn", &OfflinePanel::threeBtn)
        .Field("getBtn", &OfflinePanel::getBtn)
        .Field("awayTxt", &OfflinePanel::awayTxt);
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

void OfflinePanel::SetAwayTime(double seconds) {
    if (awayTxt) {
        awayTxt->SetText("You were away " + FormatAway(seconds));
    }
}

std::string OfflinePanel::FormatAway(double seconds) {
    // NaN and infinities count as 0, negative times become 0, and the cap of 3650 days keeps the
    // cast below in range.
    const double clamped = std::isfinite(seconds) ? std::clamp(seconds, 0.0, 3650.0 * 86400.0) : 0.0;
    // Example: 190500 s are 3175 whole minutes, giving 2 days, 52 % 24 = 4 hours and 55 minutes,
    // shown as "2 d 4 h".
    const long long minutes = static_cast<long long>(clamped / 60.0);
    const long long days = minutes / 1440;
    const long long hours = (minutes / 60) % 24;
    const long long mins = minutes % 60;
    if (days > 0) {
        return std::to_string(days) + " d " + std::to_string(hours) + " h";
    }
    if (hours > 0) {
        return std::to_string(hours) + " h " + std::to_string(mins) + " min";
    }
    // Anything under a minute reads "1 min", not "0 min".
    return std::to_string(std::max(1LL, mins)) + " min";
}
