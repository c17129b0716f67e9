/*
 * Turns stored game data into texts, badges and visible objects, and turns clicks into calls,
 * panels or events. OnInite fills the display from DataManager first and then subscribes, after
 * which events drive most refreshes. Update drives the parts that depend on time, and it runs them
 * just while isTop is set, which OnPause and OnResume switch. The free-weapon count decides who
 * controls the gift box: at zero it may fly as an offer, above zero Update leaves it alone. Layout
 * handles are checked before use, so an unbound one drops its part of the display.
 */
#include "game/merge/screens/MergePanel.h"

#include <cmath>
#include <cstdio>

#include "engine/core/Screen.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Transform.h"
#include "engine/time/Time.h"
#include "engine/ui/Canvas.h"
#include "game/core/DataManager.h"
#include "game/core/EventCenter.h"
#include "game/core/Helper.h"
#include "game/merge/MergeGameManager.h"
#include "game/merge/screens/GiftBoxWiggle.h"
#include "game/sdk/OrvaneManager.h"
#include "game/ui/UIManager.h"

namespace {
const bool mergePanelRegistered = engine::ComponentRegistry::Register<MergePanel>("MergePanel", [](auto& type) {
    type.Field("quickBuyBtn", &MergePanel::quickBuyBtn)
        .Field("shopBtn", &MergePanel::shopBtn)
        .Field("autoMergeBtn", &MergePanel::autoMergeBtn)
        .Field("achieveBtn", &MergePanel::achieveBtn)
        .Field("dailyDiamondBtn", &MergePanel::dailyDiamondBtn)
        .Field("multiEarnBtn", &MergePanel::multiEarnBtn)
        .Field("startBtn", &MergePanel::startBtn)
        .Field("freeWeaponBtn", &MergePanel::freeWeaponBtn)
        .Field("optionBtn", &MergePanel::optionBtn)
        .Field("allCoinTxt", &MergePanel::allCoinTxt)
        .Field("earnSpeedTxt", &MergePanel::earnSpeedTxt)
        .Field("quickBtnLevelTxt", &MergePanel::quickBtnLevelTxt)
        .Field("quickBtnPriceTxt", &MergePanel::quickBtnPriceTxt)
        .Field("diamondTxt", &MergePanel::diamondTxt)
        .Field("multiEarnTimeTxt", &MergePanel::multiEarnTimeTxt)
        .Field("binPriceTxt", &MergePanel::binPriceTxt)
        .Field("freeWeaponTxt", &MergePanel::freeWeaponTxt)
        .Field("autoMergeTxt", &MergePanel::autoMergeTxt)
        .Field("giftTxt", &MergePanel::giftTxt)
        .Field("currentItemImg", &MergePanel::currentItemImg)
        .Field("multiImageGo", &MergePanel::multiImageGo)
        .Field("multiGo", &MergePanel::multiGo)
        .Field("binGo", &MergePanel::binGo)
        .Field("quickBuyInfor", &MergePanel::quickBuyInfor)
        .Field("freeWeaponInfor", &MergePanel::freeWeaponInfor)
        .Field("noAutoImg", &MergePanel::noAutoImg)
        .Field("giftBox", &MergePanel::giftBox)
        .Field("giftTrans", &MergePanel::giftTrans)
        .Field("giftUi", &MergePanel::giftUi)
        .Field("freeDiamondTipsImg", &MergePanel::freeDiamondTipsImg)
        .Field("multiRemind", &MergePanel::multiRemind)
        .Field("betterWeaponRemind", &MergePanel::betterWeaponRemind)
        .Field("achieveRemind", &MergePanel::achieveRemind)
        .Field("achieveDatas", &MergePanel::achieveDatas)
        .Field("giftBoxMoveSpeed", &MergePanel::giftBoxMoveSpeed)
        .Field("itemNodeDatas", &MergePanel::itemNodeDatas)
        .Field("bestItemNameTxt", &MergePanel::bestItemNameTxt)
        .Field("bestItemLevelTxt", &MergePanel::bestItemLevelTxt)
        .Field("quickBtnItemImg", &MergePanel::quickBtnItemImg)
        .Field("stageLevelTxt", &MergePanel::stageLevelTxt);
});

// Seconds between two reminder checks, and between two gift box launch attempts.
constexpr float kReminderInterval = 5.0f;
constexpr float kGiftBoxInterval = 15.0f;
// How far beyond half the screen width the gift box turns, in pixels.
constexpr float kGiftBoxMargin = 200.0f;
// Auto-merge time below this counts as none left.
constexpr float kAutoMergeShown = 0.5f;
// Below this many coins the counter shows whole coins.
constexpr double kCoinDecimalsFrom = 1000.0;

void SetShown(const engine::Handle<engine::GameObject>& object, bool shown) {
    if (object) {
        object->SetActive(shown);
    }
}

bool IsShown(const engine::Handle<engine::GameObject>& object) { return object && object->ActiveSelf(); }

void SetMergeText(const engine::Handle<engine::Text>& text, const std::string& content) {
    if (text) {
        text->SetText(content);
    }
}

// A whole number of at least 0 in decimal; values too large for an integer keep their digits.
std::string WholeNumber(double value) {
    // Written as a negated test so that NaN also gives "0", along with zero and negative values.
    if (!(value > 0.0)) {
        return "0";
    }
    // Below this bound the cast to long long is well within range; it drops a fraction, so 12.9
    // gives "12".
    if (value < 1e15) {
        return std::to_string(static_cast<long long>(value));
    }
    // The largest finite double has 309 digits before the point, so 400 characters hold it with
    // its terminator.
    char text[400];
    std::snprintf(text, sizeof text, "%.0f", value);
    return text;
}

// Without an ad manager this answers false, so whatever depends on a video stays hidden or
// unlaunched.
bool PanelVideoReady() {
    const OrvaneManager* ads = OrvaneManager::Instance();
    return ads != nullptr && ads->RewardVideoIsReady();
}

// Connects a button to a click handler of the panel.
void Connect(const engine::Handle<engine::Button>& button, MergePanel* panel, void (MergePanel::*handler)()) {
    if (button) {
        // The listener holds the plain panel pointer, so the panel has to outlive the button's
        // clicks.
        button->AddListener([panel, handler] { (panel->*handler)(); });
    }
}
}  // namespace

void MergePanel::OnInite() {
    Connect(quickBuyBtn, this, &MergePanel::OnQuickBuyBtnClick);
    Connect(shopBtn, this, &MergePanel::OnShopBtnClick);
    Connect(multiEarnBtn, this, &MergePanel::OnMultiEarnBtnClick);
    Connect(startBtn, this, &MergePanel::OnStartBtnClick);
    Connect(freeWeaponBtn, this, &MergePanel::OnFreeWeaponBtnClick);
    Connect(optionBtn, this, &MergePanel::OnOptionBtnClick);
    Connect(autoMergeBtn, this, &MergePanel::OnAutoMergeBtnClick);
    Connect(achieveBtn, this, &MergePanel::OnAchieveBtnClick);
    Connect(dailyDiamondBtn, this, &MergePanel::OnDailyDiamondBtnClick);

    UpdateCoinTxt();
    UpdateDiamondUi();
    UpdateFreeWeaponTxt();
    UpdateStageLevelTxt();
    // The scratch text is shared by several handlers, and each clears it before building its own
    // text.
    sb.clear();
    // Measured in the layout's units, which are screen pixels only at the reference width.
    const engine::Canvas* canvas = engine::Canvas::Of(GetGameObject());
    // Falls back to 1 without a canvas or with a factor of 0, which also keeps the division below
    // valid. Example: a screen 2160 pixels wide at factor 2 gives (1080 + 200) / 2 = 640 layout
    // units.
    const float scale = canvas != nullptr && canvas->ScaleFactor() > 0.0f ? canvas->ScaleFactor() : 1.0f;
    screenWidth = (static_cast<float>(engine::Screen::Width()) * 0.5f + kGiftBoxMargin) / scale;
    if (giftTrans) {
        // Read before any flight has moved the box, because launches and turns put it back at this
        // height.
        gitfIniteY = giftTrans->AnchoredPosition().y;
    }
    // UpdateFreeWeaponTxt above has switched the button and counts but does not show the box
    // itself, so weapons already held at the start need this step.
    if (DataManager::FreeWeaponCount() > 0) {
        SetShown(giftBox, true);
        SetGiftBoxAnimation(true);
    }
    // This just switches the button on; with no time left, UpdateReminders shows it once a video
    // is ready.
    if (DataManager::AutoMergeTime() > kAutoMergeShown && autoMergeBtn) {
        autoMergeBtn->GetGameObject()->SetActive(true);
    }
    SetListeners(true);
}

void MergePanel::OnPause() {
    if (MergeGameManager* game = MergeGameManager::Instance()) {
        game->SetCanDrag(false);
    }
    // Update returns at once while this is false, so a gift box in flight stops where it is and
    // goes on after OnResume.
    isTop = false;
}

void MergePanel::OnResume() {
    if (MergeGameManager* game = MergeGameManager::Instance()) {
        game->SetCanDrag(true);
    }
    isTop = true;
    // The gift box's wait in adTimer is not reset here, so it continues from where it stopped.
    freeDiamondTipTimer = 0.0f;
    // None of the subscribed events refreshes the mission number, so a change made while the panel
    // was covered appears here.
    UpdateStageLevelTxt();
}

void MergePanel::OnDestroy() { SetListeners(false); }

void MergePanel::SetListeners(bool add) {
    // Makes repeated calls harmless: a second add would otherwise register the handlers again, and
    // OnDestroy may run on a panel that was never initialised.
    if (add == listening_) {
        return;
    }
    listening_ = add;
    // One list serves both directions, so a handler added to it is also removed on destruction.
    const auto bind = [add](GameEventType type, auto callBack) {
        if (add) {
            EventCenter::AddListener(type, callBack);
        } else {
            EventCenter::RemoveListener(type, callBack);
        }
    };
    bind(GameEventType::UpdateCoinTxt, CallBack(this, &MergePanel::UpdateCoinTxt));
    bind(GameEventType::UpdateEarnSpeedUi, CallBack(this, &MergePanel::UpdateEarnSpeedUi));
    bind(GameEventType::UpdateQuickBuyBtnUi, CallBack(this, &MergePanel::UpdateQuickBuyBtnUi));
    bind(GameEventType::UpdateDiamondUi, CallBack(this, &MergePanel::UpdateDiamondUi));
    bind(GameEventType::UpdateMultiUi, CallBack(this, &MergePanel::UpdateMultiUi));
    bind(GameEventType::UpdateMultiTimeUi, CallBack(this, &MergePanel::UpdateMultiTimeUi));
    bind(GameEventType::ShowBin, CallBack(this, &MergePanel::ShowBin));
    bind(GameEventType::HideBin, CallBack(this, &MergePanel::HideBin));
    bind(GameEventType::UpdateFreeWeaponTxt, CallBack(this, &MergePanel::UpdateFreeWeaponTxt));
    bind(GameEventType::UpdateAutoMergeTimeUi, CallBack(this, &MergePanel::UpdateAutoMergeUi));
    bind(GameEventType::UpdateCurrentItemImage, CallBack(this, &MergePanel::UpdateCurrentItemImage));
    bind(GameEventType::FixedGiftBox, CallBack(this, &MergePanel::FixedGiftBox));
}

// Gives null when the button is not bound, so callers have to check the result.
engine::Image* MergePanel::GetQuiBuyBtn() { return quickBuyBtn ? quickBuyBtn->GetComponent<engine::Image>() : nullptr; }

engine::Image* MergePanel::GetStartBtn() { return startBtn ? startBtn->GetComponent<engine::Image>() : nullptr; }

void MergePanel::UpdateCoinTxt() {
    const double coins = DataManager::Coins();
    // The initial -1 differs from any real balance, so the first call writes the text even at 0
    // coins. Later calls with an unchanged balance skip the formatting.
    if (coins == coin) {
        return;
    }
    coin = coins;
    SetMergeText(allCoinTxt,
            coins < kCoinDecimalsFrom ? Helper::DoubleConvertToString(coins, 0) : Helper::DoubleConvertToString(coins));
}

void MergePanel::UpdateEarnSpeedUi(std::string str) {
    sb.clear();
    sb.append(str).append(speedUnit);
    SetMergeText(earnSpeedTxt, sb);
}

void MergePanel::UpdateQuickBuyBtnUi(int level, std::string price) {
    sb.clear();
    sb.append(levelStr).append(std::to_string(level));
    SetMergeText(quickBtnLevelTxt, sb);
    SetMergeText(quickBtnPriceTxt, price);
    // The picture needs the catalogue as well as the image; without either, the level and price
    // texts are still updated.
    if (quickBtnItemImg && itemNodeDatas) {
        quickBtnItemImg->SetSprite(itemNodeDatas->GetItemImage(level));
    }
}

void MergePanel::UpdateDiamondUi() {
    SetMergeText(diamondTxt, std::to_string(DataManager::Diamond()));
    // A changed balance can make the cheapest diamond weapon payable or not, so the shop badge is
    // judged again with it.
    CheckDiamond();
}

void MergePanel::CheckDiamond() {
    // Up to level 5 the badge is hidden without asking for a price. From level 6 the balance has
    // to reach the minimum price, an equal balance being enough, and without a merge game the
    // badge is hidden.
    if (DataManager::CurrentMaxItemLevel() <= 5) {
        SetShown(betterWeaponRemind, false);
        return;
    }
    MergeGameManager* game = MergeGameManager::Instance();
    SetShown(betterWeaponRemind, game != nullptr && DataManager::Diamond() >= game->GetMinDiamondPrice());
}

void MergePanel::UpdateMultiUi(bool isMulti) {
    // The decoration and the countdown appear together, and the offer takes their place when no
    // boost runs.
    SetShown(multiImageGo, isMulti);
    if (multiEarnTimeTxt) {
        multiEarnTimeTxt->GetGameObject()->SetActive(isMulti);
    }
    SetShown(multiGo, !isMulti);
}

void MergePanel::UpdateMultiTimeUi(float time) {
    sb.clear();
    // Rounding up keeps the last part of a second visible: 12.2 shows "13s" and 0.3 shows "1s",
    // while 0 or less shows "0s".
    sb.append(WholeNumber(std::ceil(static_cast<double>(time)))).append(timeSec);
    SetMergeText(multiEarnTimeTxt, sb);
}

void MergePanel::ShowBin(std::string price) {
    SetShown(binGo, true);
    SetMergeText(binPriceTxt, price);
}

void MergePanel::HideBin() { SetShown(binGo, false); }

// isFreeWeapon remembers which display is showing, so objects are switched just when the count
// crosses zero. Going from 0 to 15 swaps the displays and writes 15; going from 15 to 14 takes
// neither branch and rewrites the two numbers; a repeated 0 returns early.
void MergePanel::UpdateFreeWeaponTxt() {
    const int count = DataManager::FreeWeaponCount();
    if (count > 0 && !isFreeWeapon) {
        isFreeWeapon = true;
        SetShown(quickBuyInfor, false);
        SetShown(freeWeaponInfor, true);
        SetShown(giftUi, true);
    } else if (count <= 0) {
        if (!isFreeWeapon) {
            return;
        }
        isFreeWeapon = false;
        SetShown(quickBuyInfor, true);
        SetShown(freeWeaponInfor, false);
        // Switching the animation off restores the box's upright pose, so its next flight starts
        // level.
        SetGiftBoxAnimation(false);
        SetShown(giftBox, false);
        SetShown(giftUi, false);
        // Restarts the wait, so the flying offer comes back a full interval after the last free
        // weapon is used, at the earliest.
        adTimer = 0.0f;
    }
    if (isFreeWeapon) {
        SetMergeText(freeWeaponTxt, std::to_string(count));
        SetMergeText(giftTxt, std::to_string(count));
    }
}

void MergePanel::UpdateAutoMergeUi() {
    const float time = DataManager::AutoMergeTime();
    // NaN counts as no time left.
    if (!(time >= kAutoMergeShown)) {
        SetMergeText(autoMergeTxt, "");
        SetShown(noAutoImg, true);
        // With neither time left nor a video to earn more, the button has nothing to offer and is
        // hidden. UpdateReminders brings it back when a video is ready.
        if (!PanelVideoReady() && autoMergeBtn) {
            autoMergeBtn->GetGameObject()->SetActive(false);
        }
        return;
    }
    // Rounded down, unlike the boost countdown: 1.9 shows "1", and from 0.5 up to 1 it shows "0"
    // while the time still counts as left.
    SetMergeText(autoMergeTxt, WholeNumber(std::trunc(static_cast<double>(time))));
    if (IsShown(noAutoImg)) {
        SetShown(noAutoImg, false);
    }
}

void MergePanel::UpdateCurrentItemImage(engine::Sprite* sprite) {
    // A null sprite keeps the present picture; the name and level below are still refreshed from
    // the stored best level.
    if (currentItemImg && sprite != nullptr) {
        // The catalogue's pictures are the shared ones of their paths.
        currentItemImg->SetSprite(engine::Sprite::Load(sprite->Path()));
    }
    const int best = DataManager::CurrentMaxItemLevel();
    if (itemNodeDatas) {
        SetMergeText(bestItemNameTxt, itemNodeDatas->GetItemName(best));
    }
    SetMergeText(bestItemLevelTxt, levelStr + std::to_string(best));
}

void MergePanel::FixedGiftBox() { SetGiftBoxAnimation(true); }

void MergePanel::OnQuickBuyBtnClick() {
    if (MergeGameManager* game = MergeGameManager::Instance()) {
        game->OnQuickBtnClick();
    }
}

void MergePanel::OnShopBtnClick() {
    // The badge goes away on the click even if a diamond weapon is payable; the next diamond
    // update judges it again.
    SetShown(betterWeaponRemind, false);
    if (MergeGameManager* game = MergeGameManager::Instance()) {
        game->OnShopBtnClick();
    }
}

void MergePanel::OnMultiEarnBtnClick() {
    // UpdateReminders can show this badge again once less than a second of boost is left and a
    // video is ready.
    SetShown(multiRemind, false);
    UIManager::Instance()->PushPanel(UIPanelType::MultiSpeedPanel);
}

void MergePanel::OnStartBtnClick() { EventCenter::Broadcast(GameEventType::StartGameBtnClick); }

void MergePanel::OnFreeWeaponBtnClick() {
    // The button has two roles: with no free weapons it opens the offer, otherwise it makes the
    // same call as the quick-buy button and leaves the handling to the merge game.
    if (DataManager::FreeWeaponCount() <= 0) {
        UIManager::Instance()->PushPanel(UIPanelType::FreeWeaponPanel);
        return;
    }
    if (MergeGameManager* game = MergeGameManager::Instance()) {
        game->OnQuickBtnClick();
    }
}

void MergePanel::OnOptionBtnClick() { UIManager::Instance()->PushPanel(UIPanelType::OptionPanel); }

void MergePanel::OnAutoMergeBtnClick() { EventCenter::Broadcast(GameEventType::AutoMergeBtnClick); }

void MergePanel::OnAchieveBtnClick() {
    // The badge returns at a later reminder check if the achievement data still reports something.
    SetShown(achieveRemind, false);
    EventCenter::Broadcast(GameEventType::ShowAchievePanel);
}

void MergePanel::OnDailyDiamondBtnClick() {
    SetShown(freeDiamondTipsImg, false);
    EventCenter::Broadcast(GameEventType::ShowDailyPanel);
}

// The order matters: reminders run before the free-weapon test, so badges keep working while
// weapons are held. That test then stops both the launch timer and the flight.
void MergePanel::Update() {
    if (!isTop) {
        return;
    }
    const float deltaTime = engine::Time::DeltaTime();
    freeDiamondTipTimer += deltaTime;
    if (freeDiamondTipTimer > kReminderInterval) {
        freeDiamondTipTimer = 0.0f;
        UpdateReminders();
    }
    // While free weapons are held the gift box is neither launched nor moved.
    if (DataManager::FreeWeaponCount() > 0) {
        return;
    }
    adTimer += deltaTime;
    if (adTimer > kGiftBoxInterval) {
        // A box already in flight is not launched again, which would throw it back to the right
        // edge.
        if (PanelVideoReady() && giftBox && !giftBox->ActiveSelf()) {
            LaunchGiftBox();
        }
        // Reset even when nothing was launched, so a missing video means another try after a full
        // interval, not on the next frame.
        adTimer = 0.0f;
    }
    if (!IsShown(giftBox)) {
        return;
    }
    MoveGiftBox(deltaTime);
}

void MergePanel::UpdateReminders() {
    // Checked ahead of the video test because the achievement badge does not depend on a video,
    // while the three reminders below do.
    if (achieveRemind && !achieveRemind->ActiveSelf() && achieveDatas && achieveDatas->HasDataAchieve()) {
        achieveRemind->SetActive(true);
    }
    if (!PanelVideoReady()) {
        return;
    }
    if (freeDiamondTipsImg && DataManager::DailyPackageCount() > 0 && !freeDiamondTipsImg->ActiveSelf()) {
        freeDiamondTipsImg->SetActive(true);
    }
    // Less than one second of boost counts as run out, so the offer is advertised again.
    if (multiRemind && DataManager::EarnMultiTime() < 1.0f && !multiRemind->ActiveSelf()) {
        multiRemind->SetActive(true);
    }
    if (autoMergeBtn && !autoMergeBtn->GetGameObject()->ActiveSelf()) {
        autoMergeBtn->GetGameObject()->SetActive(true);
    }
}

// Sets picture, position, direction flag and speed sign together; MoveGiftBox relies on the four
// agreeing. Once launched, the box flies to and fro, and this panel hides it just when a
// free-weapon count returns to zero.
void MergePanel::LaunchGiftBox() {
    SetShown(giftBox, true);
    ShowGiftPicture(0);
    if (giftTrans) {
        giftTrans->SetAnchoredPosition({screenWidth, gitfIniteY});
    }
    isRightToleft = true;
    // Taking the absolute value first gives a leftward speed whatever sign the layout or an
    // earlier flight left behind.
    giftBoxMoveSpeed.x = -std::abs(giftBoxMoveSpeed.x);
}

void MergePanel::MoveGiftBox(float deltaTime) {
    // The caller has checked that giftBox is bound and shown. The step is in world units, whereas
    // the edges below are compared in layout units.
    giftBox->GetTransform()->Translate(giftBoxMoveSpeed * deltaTime, engine::Space::World);
    if (!giftTrans) {
        return;
    }
    const float x = giftTrans->AnchoredPosition().x;
    // Testing the direction along with the edge makes each turn happen once. The box is then put
    // exactly on the edge, which the strict comparison does not count as beyond it.
    if (isRightToleft && x < -screenWidth) {
        isRightToleft = false;
        ShowGiftPicture(1);
        // Restoring the height cancels the drift from the vertical speed. For example, at scale 1
        // with edges at 740 and a speed of (-100, -10), a crossing takes 14.8 s and sinks 148
        // units, which would otherwise add up with every crossing.
        giftTrans->SetAnchoredPosition({-screenWidth, gitfIniteY});
        giftBoxMoveSpeed.x = std::abs(giftBoxMoveSpeed.x);
    } else if (!isRightToleft && x > screenWidth) {
        isRightToleft = true;
        ShowGiftPicture(0);
        giftTrans->SetAnchoredPosition({screenWidth, gitfIniteY});
        giftBoxMoveSpeed.x = -std::abs(giftBoxMoveSpeed.x);
    }
}

void MergePanel::ShowGiftPicture(int child) {
    engine::Transform* box = giftBox ? giftBox->GetTransform() : nullptr;
    // With fewer than two children there is no pair to swap, so the box keeps its look.
    if (box == nullptr || box->ChildCount() < 2) {
        return;
    }
    box->GetChild(child)->GetGameObject()->SetActive(true);
    // The other picture's index is 1 - child, so child has to be 0 or 1.
    box->GetChild(1 - child)->GetGameObject()->SetActive(false);
}

void MergePanel::SetGiftBoxAnimation(bool on) {
    if (!giftBox) {
        return;
    }
    // The box works without this component; it then just stands still.
    if (GiftBoxWiggle* wiggle = giftBox->GetComponent<GiftBoxWiggle>()) {
        wiggle->SetEnabled(on);
    }
}

void MergePanel::UpdateStageLevelTxt() {
    if (stageLevelTxt) {
        stageLevelTxt->SetText("Mission " + std::to_string(DataManager::StageLevel()));
    }
}
