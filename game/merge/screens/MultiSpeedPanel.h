#pragma once
// The earnings boost offer: five-fold income for a rewarded video, with the boost time already
// stacked shown as seconds and as a bar out of 2000 s. While open it follows the boost's
// countdown; its video button does nothing once more than 1800 s are stacked, so the stack
// stays at or below 2000 s.
#include "engine/core/Handle.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/ui/BasePanel.h"

class MultiSpeedPanel : public BasePanel {
public:
    const char* TypeName() const override { return "MultiSpeedPanel"; }

    // Connects the two buttons.
    void OnInite() override;
    // Shows the panel, enables the video button iff a video is ready and follows the countdown.
    void OnEnter() override;
    // Stops following the countdown and hides the panel.
    void OnExit() override;
    // Stops following the countdown if the panel goes with its scene while open.
    void OnDestroy() override;

    // Shows t seconds of stacked boost (clamped to 0..2000); above 1800 s the video button is
    // disabled.
    void UpdateMultiTime(float t);
    // Asks for the boost video unless more than 1800 s are stacked.
    void OnVideoBtnClick();

    engine::Handle<engine::Button> closeBtn;
    engine::Handle<engine::Button> videoBtn;
    engine::Handle<engine::Image> timeImg;
    engine::Handle<engine::Text> timeTxt;

private:
    // Adds or removes the countdown listener.
    void Listen(bool on);

    bool listening_ = false;
};
