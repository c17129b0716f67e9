#pragma once
// The welcome-back pop-up: the coins the board earned while the game was closed, a "Collect"
// button and a "×3" button that triples them for a rewarded video. The buttons only raise
// their events; the merge game pays and closes the pop-up.
#include <string>

#include "engine/core/Handle.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/ui/BasePanel.h"

class OfflinePanel : public BasePanel {
public:
    const char* TypeName() const override { return "OfflinePanel"; }

    // Connects the two buttons.
    void OnInite() override;
    // Shows the amount earned away, already formatted.
    void SetEarnTxt(const std::string& str);
    // Shows how long the player was away ("You were away 3 h 12 min").
    void SetAwayTime(double seconds);
    // The away time as a person says it: "45 min", "3 h 12 min", "2 d 5 h".
    static std::string FormatAway(double seconds);

    engine::Handle<engine::Text> earnTxt;
    engine::Handle<engine::Button> threeBtn;
    engine::Handle<engine::Button> getBtn;
    // The line above the amount (optional).
    engine::Handle<engine::Text> awayTxt;
};
