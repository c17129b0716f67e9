#pragma once
// The pop-up that celebrates a new best weapon: its picture in a burst of rays, its name,
// three decorative stat bars, and the first-time diamonds with a "Collect" button and a "×2"
// button that pays double for a rewarded video. The buttons only raise their events; the merge
// game pays and closes the pop-up.
#include "engine/core/Handle.h"
#include "engine/tween/TweenHandle.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/merge/ItemNodeData.h"
#include "game/ui/BasePanel.h"

class NewItemPanel : public BasePanel {
public:
    const char* TypeName() const override { return "NewItemPanel"; }

    // Connects the two buttons.
    void OnInite() override;
    // Shows the pop-up and starts turning the rays.
    void OnEnter() override;
    // Stops the rays and hides the pop-up.
    void OnExit() override;

    // Shows a catalogue row: name, picture, first-time diamonds, and bars filled by level with
    // some randomness (allItemCount is the number of catalogue rows).
    void InitePanel(const ItemNodeData& data, int allItemCount);

    engine::Handle<engine::Text> itemNameTxt;
    engine::Handle<engine::Text> getDianmondTxt;
    engine::Handle<engine::Button> doubleBtn;
    engine::Handle<engine::Button> normalBtn;
    engine::Handle<engine::Image> itemSprite;
    engine::Handle<engine::Image> power;
    engine::Handle<engine::Image> loadingTime;
    engine::Handle<engine::Image> capacity;
    // The diamond reward's icon and amount, hidden when the level gives none (optional).
    engine::Handle<engine::GameObject> rewardRow;
    // The burst behind the picture, turned slowly while the pop-up is open (optional).
    engine::Handle<engine::RectTransform> rays;

private:
    // One bar's fill: a little randomness plus the level over a random share of the catalogue.
    static float BarFill(int level, int allItemCount);

    engine::TweenHandle raysTween_;
    // Where the template put the collect button, before it was centred for a lone button.
    float normalBtnX_ = 0.0f;
    bool normalBtnXKnown_ = false;
};
