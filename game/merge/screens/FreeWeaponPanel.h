#pragma once
// The gift offer: fifteen free weapons for a rewarded video. Its gift button raises the event
// the merge game answers with the video and the reward; the close button just closes it.
#include "engine/core/Handle.h"
#include "engine/ui/Button.h"
#include "game/ui/BasePanel.h"

class FreeWeaponPanel : public BasePanel {
public:
    const char* TypeName() const override { return "FreeWeaponPanel"; }

    // Connects the two buttons.
    void OnInite() override;

    engine::Handle<engine::Button> closeBtn;
    engine::Handle<engine::Button> getGiftBtn;
};
