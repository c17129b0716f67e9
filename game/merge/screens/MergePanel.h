#pragma once
// The merge screen's own panel, at the bottom of the panel stack: coin and diamond counters
// with the earning speed, the best weapon reached, the quick-buy button (or the free weapons
// left), the shop and mission buttons, the boost and reward entries with their reminder badges,
// the sell bin shown while a weapon is dragged, and the gift box that flies across the board
// to offer free weapons. It keeps no rules of its own: buttons call the merge game, open panels
// or raise events, and the merge game's events refresh the texts.
#include <memory>
#include <string>

#include <glm/vec3.hpp>

#include "engine/resources/Sprite.h"
#include "engine/scene/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/achieve/AchieveDatas.h"
#include "game/merge/ItemNodeDatas.h"
#include "game/ui/BasePanel.h"

class MergePanel : public BasePanel {
public:
    const char* TypeName() const override { return "MergePanel"; }

    // Connects the buttons, fills the counters and the free-weapon display, measures the gift
    // box's flight and starts listening to the merge game.
    void OnInite() override;
    // Another panel covers this one: the board stops taking drags and the timers freeze.
    void OnPause() override;
    // This panel is on top again: drags resume and the reminder wait starts over.
    void OnResume() override;
    // Reminder badges every 5 s and the gift box's launch and flight, while on top.
    void Update() override;
    // Stops listening to the merge game.
    void OnDestroy() override;

    // The quick-buy button's image and the start button's image (tutorial spotlight targets).
    engine::Image* GetQuiBuyBtn();
    engine::Image* GetStartBtn();

    // Event handlers.
    // Rewrites the coin counter when the coins changed.
    void UpdateCoinTxt();
    // Shows the earning speed text with "/s".
    void UpdateEarnSpeedUi(std::string str);
    // Shows the quick-buy level as "LV.n" and its price text.
    void UpdateQuickBuyBtnUi(int level, std::string price);
    // Rewrites the diamond counter, then the shop reminder.
    void UpdateDiamondUi();
    // Shows the running-boost decoration or the boost offer.
    void UpdateMultiUi(bool isMulti);
    // Shows the boost seconds left, rounded up, with "s".
    void UpdateMultiTimeUi(float time);
    // Shows the sell bin with the sale price.
    void ShowBin(std::string price);
    // Hides the sell bin.
    void HideBin();
    // Switches the quick-buy button between price and free weapons and shows the count.
    void UpdateFreeWeaponTxt();
    // Shows the auto-merge seconds left, or the video marker when none are left.
    void UpdateAutoMergeUi();
    // Shows the picture of the best weapon reached.
    void UpdateCurrentItemImage(engine::Sprite* sprite);
    // Switches the gift box's fixed-place animation on.
    void FixedGiftBox();
    // Shows the shop reminder iff the best level is above 5 and the cheapest diamond weapon
    // can be paid.
    void CheckDiamond();

    // Click handlers.
    void OnQuickBuyBtnClick();
    void OnShopBtnClick();
    void OnMultiEarnBtnClick();
    void OnStartBtnClick();
    void OnFreeWeaponBtnClick();
    void OnOptionBtnClick();
    void OnAutoMergeBtnClick();
    void OnAchieveBtnClick();
    void OnDailyDiamondBtnClick();

    engine::Handle<engine::Button> quickBuyBtn;
    engine::Handle<engine::Button> shopBtn;
    engine::Handle<engine::Button> autoMergeBtn;
    engine::Handle<engine::Button> achieveBtn;
    engine::Handle<engine::Button> dailyDiamondBtn;
    engine::Handle<engine::Button> multiEarnBtn;
    engine::Handle<engine::Button> startBtn;
    engine::Handle<engine::Button> freeWeaponBtn;
    engine::Handle<engine::Button> optionBtn;
    engine::Handle<engine::Text> allCoinTxt;
    engine::Handle<engine::Text> earnSpeedTxt;
    engine::Handle<engine::Text> quickBtnLevelTxt;
    engine::Handle<engine::Text> quickBtnPriceTxt;
    engine::Handle<engine::Text> diamondTxt;
    engine::Handle<engine::Text> multiEarnTimeTxt;
    engine::Handle<engine::Text> binPriceTxt;
    engine::Handle<engine::Text> freeWeaponTxt;
    engine::Handle<engine::Text> autoMergeTxt;
    engine::Handle<engine::Text> giftTxt;
    engine::Handle<engine::Image> currentItemImg;
    engine::Handle<engine::GameObject> multiImageGo;
    engine::Handle<engine::GameObject> multiGo;
    engine::Handle<engine::GameObject> binGo;
    engine::Handle<engine::GameObject> quickBuyInfor;
    engine::Handle<engine::GameObject> freeWeaponInfor;
    engine::Handle<engine::GameObject> noAutoImg;
    // Its animation component is a GiftBoxWiggle; child 0 is the picture flying right to left,
    // child 1 the picture flying left to right.
    engine::Handle<engine::GameObject> giftBox;
    engine::Handle<engine::RectTransform> giftTrans;
    engine::Handle<engine::GameObject> giftUi;
    engine::Handle<engine::GameObject> freeDiamondTipsImg;
    engine::Handle<engine::GameObject> multiRemind;
    engine::Handle<engine::GameObject> betterWeaponRemind;
    engine::Handle<engine::GameObject> achieveRemind;
    std::shared_ptr<const AchieveDatas> achieveDatas;
    // World units (screen pixels) per second.
    glm::vec3 giftBoxMoveSpeed{-1.0f, -0.1f, 0.0f};

    // Decoration beyond the counters, all optional: the weapon catalogue, the best weapon's name
    // and level on its card, the quick-buy weapon's picture and the mission number on the
    // start button.
    std::shared_ptr<const ItemNodeDatas> itemNodeDatas;
    engine::Handle<engine::Text> bestItemNameTxt;
    engine::Handle<engine::Text> bestItemLevelTxt;
    engine::Handle<engine::Image> quickBtnItemImg;
    engine::Handle<engine::Text> stageLevelTxt;

    // State.
    // The coin value last written to the counter (-1: none yet).
    double coin = -1.0;
    bool isFreeWeapon = false;
    bool isRightToleft = true;
    bool isTop = true;
    // Half the screen width plus 200 pixels, in layout units: the gift box turns just beyond
    // either edge.
    float screenWidth = 0.0f;
    // The gift box's anchored y as laid out; every turn puts it back there.
    float gitfIniteY = 0.0f;
    float adTimer = 0.0f;
    float freeDiamondTipTimer = 0.0f;
    // Scratch text reused to build the counters' texts.
    std::string sb;
    const std::string speedUnit = "/s";
    const std::string levelStr = "LV.";
    const std::string timeSec = "s";

private:
    // Adds (true) or removes (false) the twelve event handlers.
    void SetListeners(bool add);
    // Reminder badges, every 5 s.
    void UpdateReminders();
    // Sends the gift box in from the right edge.
    void LaunchGiftBox();
    // Moves the gift box one frame and turns it at the edges.
    void MoveGiftBox(float deltaTime);
    // Shows one of the gift box's two pictures: 0 flying right to left, 1 left to right.
    void ShowGiftPicture(int child);
    // Switches the gift box's animation on or off.
    void SetGiftBoxAnimation(bool on);
    // Shows the current mission number on the start button.
    void UpdateStageLevelTxt();

    bool listening_ = false;
};
