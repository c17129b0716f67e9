#pragma once
// The free upgrade offer after a merge: the merged weapon beside the weapon one level below
// the best, and an upgrade button that raises the event the merge game answers with a
// rewarded video and the upgrade. The close button just closes it.
#include <memory>
#include <string>

#include "engine/resources/Sprite.h"
#include "engine/core/Handle.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/ui/BasePanel.h"

class WeaponFreeUpPanel : public BasePanel {
public:
    const char* TypeName() const override { return "WeaponFreeUpPanel"; }

    // Connects the two buttons.
    void OnInite() override;
    // Shows the weapon before and after the upgrade, pictures and captions as given.
    void SetUi(std::shared_ptr<engine::Sprite> beforeSprite, std::shared_ptr<engine::Sprite> afterSprite,
               const std::string& beforeStr, const std::string& afterStr);

    engine::Handle<engine::Image> beforeImg;
    engine::Handle<engine::Image> afterImg;
    engine::Handle<engine::Text> beforeTxt;
    engine::Handle<engine::Text> afterTxt;
    engine::Handle<engine::Button> closeBtn;
    engine::Handle<engine::Button> upgradeBtn;
};
