#pragma once
// The daily diamond package: up to five rewarded videos per local calendar day, each paying
// the diamonds that the best weapon reached is worth. Shows today's remaining videos as a bar
// and a number, the diamonds per video, and the coin, diamond and earning-speed counters; the
// diamonds fly from the panel to the diamond counter before the counters show them.
#include <string>

#include "engine/scene/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/ui/BasePanel.h"

class DailyPackagePanel : public BasePanel {
public:
    // Videos a day; the bar is full at this count.
    static constexpr int VideosPerDay = 5;

    const char* TypeName() const override { return "DailyPackagePanel"; }

    // Binds the close and video buttons.
    void OnInite() override;
    // Shows the panel, starts listening to the counter events and shows today's count.
    void OnEnter() override;
    // Stops listening and hides the panel.
    void OnExit() override;
    // Stops listening if the panel dies while open (its scene ended).
    void OnDestroy() override;

    // Refreshes every counter, the diamonds per video, the video button and today's count.
    void SetInfor(bool isMulti, const std::string& str);
    // Shows today's remaining videos; no videos left disables the video button.
    void UpdateMultiTime();
    // Pays one watched video: counts it, takes it off today's five and flies the diamonds in.
    void GetDiamonReward();

    // Counter refreshes, also the handlers of the events of the same names.
    void UpdateCoinTxt();
    void UpdateDiamondUi();
    void UpdateMultiUi(bool running);
    void UpdateEarnSpeedUi(std::string str);

    // Layout fields.
    engine::Handle<engine::Button> closeBtn;
    engine::Handle<engine::Button> videoBtn;
    engine::Handle<engine::Image> timeImg;
    engine::Handle<engine::Text> timeTxt;
    engine::Handle<engine::Text> rewardDiamondTxt;
    engine::Handle<engine::Text> allCoinTxt;
    engine::Handle<engine::Text> earnSpeedTxt;
    engine::Handle<engine::Text> diamondTxt;
    engine::Handle<engine::GameObject> multiImageGo;

    // Runtime state.
    const std::string speedUnit = "/s";
    double coin = -1.0;

private:
    // Pops the panel.
    void OnCloseBtnClick();
    // Asks for a rewarded video while videos are left today.
    void OnVideoBtnClick();
    // Enables or disables the video button.
    void SetVideoBtnEnabled(bool enabled);
    void AddListeners();
    void RemoveListeners();

    bool listening_ = false;
};
