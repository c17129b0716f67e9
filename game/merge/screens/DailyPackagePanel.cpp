/*
 * Shows the daily diamond offer and pays it out after a rewarded video. OnInite wires the buttons,
 * OnEnter subscribes to the events of the shared counters, SetInfor fills the whole panel, and
 * later events refresh single displays. A click on the video button leads through the ad callback
 * to GetDiamonReward, which lowers the remaining count, stores the new diamond total and then
 * starts the flying effect. Counts and totals live in DataManager; the panel itself remembers the
 * last coin amount it handled and whether it is subscribed.
 */
#include "game/merge/screens/DailyPackagePanel.h"

#include <algorithm>
#include <limits>

#include "engine/resources/Resources.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Transform.h"
#include "game/achieve/GetRewardEffect.h"
#include "game/audio/SoundManager.h"
#include "game/core/DataManager.h"
#include "game/core/EventCenter.h"
#include "game/core/Helper.h"
#include "game/sdk/Const.h"
#include "game/sdk/OrvaneManager.h"
#include "game/ui/UIManager.h"

namespace {
// The strings are the names the widgets are bound by. A widget may be unbound, which is why the
// methods test Get() before they use one.
const bool dailyPackagePanelRegistered = engine::ComponentRegistry::Register<DailyPackagePanel>("DailyPackagePanel", [](auto& type) {
    type.Field("closeBtn", &DailyPackagePanel::closeBtn)
        .Field("videoBtn", &DailyPackagePanel::videoBtn)
        .Field("timeImg", &DailyPackagePanel::timeImg)
        .Field("timeTxt", &DailyPackagePanel::timeTxt)
        .Field("rewardDiamondTxt", &DailyPackagePanel::rewardDiamondTxt)
        .Field("allCoinTxt", &DailyPackagePanel::allCoinTxt)
        .Field("earnSpeedTxt", &DailyPackagePanel::earnSpeedTxt)
        .Field("diamondTxt", &DailyPackagePanel::diamondTxt)
        .Field("multiImageGo", &DailyPackagePanel::multiImageGo);
});

// Coins from this value up are written with the formatter's default digits.
constexpr double kCoinDigitsFrom = 1000.0;

// Without an OrvaneManager no video counts as ready, which leaves the button disabled.
bool RewardVideoIsReady() {
    const OrvaneManager* ads = OrvaneManager::Instance();
    return ads != nullptr && ads->RewardVideoIsReady();
}

// What happens when the flying diamonds arrive: every diamond counter shows the new total.
void OnDiamondsArrived() {
    // Broadcasting reaches this panel through its own UpdateDiamondUi listener as well as other
    // subscribed counters. The function uses no panel state, so it does not depend on the panel
    // still existing when the effect ends.
    EventCenter::Broadcast(GameEventType::UpdateDiamondUi);
    if (SoundManager* sound = SoundManager::Instance()) {
        sound->PlaySound(SoundType::Diamond);
    }
}
}  // namespace

// Kept apart from OnEnter, where handlers added on each opening could pile up and run several
// times for one click.
void DailyPackagePanel::OnInite() {
    if (engine::Button* button = closeBtn.Get()) {
        button->AddListener([this] { OnCloseBtnClick(); });
    }
    if (engine::Button* button = videoBtn.Get()) {
        button->AddListener([this] { OnVideoBtnClick(); });
    }
}

void DailyPackagePanel::OnEnter() {
    BasePanel::OnEnter();
    AddListeners();
    UpdateMultiTime();
}

void DailyPackagePanel::OnExit() {
    RemoveListeners();
    BasePanel::OnExit();
}

// Covers a panel destroyed without OnExit; after a normal exit the listening_ flag turns this
// second call into a no-op.
void DailyPackagePanel::OnDestroy() { RemoveListeners(); }

void DailyPackagePanel::SetInfor(bool isMulti, const std::string& str) {
    UpdateCoinTxt();
    UpdateDiamondUi();
    UpdateMultiUi(isMulti);
    UpdateEarnSpeedUi(str);
    if (engine::Text* text = rewardDiamondTxt.Get()) {
        text->SetText(std::to_string(DataManager::DailyDiamonCount()));
    }
    // The order matters: ad readiness sets the button first, then UpdateMultiTime switches it off
    // when no videos remain. The other way round, a ready ad would enable the button at a count of
    // 0.
    SetVideoBtnEnabled(RewardVideoIsReady());
    UpdateMultiTime();
}

void DailyPackagePanel::UpdateMultiTime() {
    const int count = DataManager::DailyPackageCount();
    if (engine::Text* text = timeTxt.Get()) {
        text->SetText(std::to_string(count));
    }
    if (engine::Image* bar = timeImg.Get()) {
        // The casts keep this from being an integer division, which would give 0 for a partly used
        // day. If VideosPerDay were 5, 3 left would fill 0.6 of the bar.
        bar->SetFillAmount(static_cast<float>(count) / static_cast<float>(VideosPerDay));
    }
    // This method can switch the button off but not on; enabling it is left to callers, which
    // check ad readiness first.
    if (count <= 0) {
        SetVideoBtnEnabled(false);
    }
}

void DailyPackagePanel::GetDiamonReward() {
    // Readiness comes first here too: with 1 video left the count drops to 0 below, and
    // UpdateMultiTime then disables the button even if another ad is ready.
    SetVideoBtnEnabled(RewardVideoIsReady());
    DataManager::SetVideoAds(DataManager::SaturatedSum(DataManager::VideoAds(), 1));
    // Never below none left, whatever the store held.
    DataManager::SetDailyPackageCount(std::max(DataManager::DailyPackageCount() - 1, 0));
    UpdateMultiTime();
    // Saturates instead of wrapping round on an absurd stored total.
    const long long diamonds = static_cast<long long>(DataManager::Diamond()) + DataManager::DailyDiamonCount();
    // The new total is stored before the effect starts, so the reward does not depend on the
    // animation finishing. As the sum is made in long long, 2147483647 + 10 gives 2147483657 and
    // is cut back to 2147483647.
    DataManager::SetDiamond(static_cast<int>(std::min<long long>(diamonds, std::numeric_limits<int>::max())));

    // Without the effect's templates the diamonds arrive at once.
    GetRewardEffect* effect = nullptr;
    // Both templates are checked before Play, so a missing one leaves effect null and the arrival
    // step runs directly below. With an effect, that step is handed over as its callback, and the
    // counters keep the old total until it runs.
    if (engine::Resources::Exists(GetRewardEffect::EffectPrefab) && engine::Resources::Exists(GetRewardEffect::DiamondPrefab)) {
        engine::Transform* target = diamondTxt ? diamondTxt->GetTransform() : nullptr;
        effect = GetRewardEffect::Play(GetGameObject(), GetTransform()->Position(), target, OnDiamondsArrived);
    }
    if (effect == nullptr) {
        OnDiamondsArrived();
    }
}

void DailyPackagePanel::UpdateCoinTxt() {
    const double coins = DataManager::Coins();
    // The exact comparison skips the formatting when the total equals the last one handled.
    if (coins == coin) {
        return;
    }
    coin = coins;
    if (engine::Text* text = allCoinTxt.Get()) {
        // 999 is written with 0 decimals, while 1000 already uses the formatter's default.
        text->SetText(coins < kCoinDigitsFrom ? Helper::DoubleConvertToString(coins, 0) : Helper::DoubleConvertToString(coins));
    }
}

void DailyPackagePanel::UpdateDiamondUi() {
    if (engine::Text* text = diamondTxt.Get()) {
        text->SetText(std::to_string(DataManager::Diamond()));
    }
}

void DailyPackagePanel::UpdateMultiUi(bool running) {
    if (engine::GameObject* badge = multiImageGo.Get()) {
        badge->SetActive(running);
    }
}

// Callers pass the speed without its unit; the unit is appended here, for the event and for
// SetInfor alike.
void DailyPackagePanel::UpdateEarnSpeedUi(std::string str) {
    if (engine::Text* text = earnSpeedTxt.Get()) {
        text->SetText(str + speedUnit);
    }
}

void DailyPackagePanel::OnCloseBtnClick() { UIManager::Instance()->PopPanel(); }

void DailyPackagePanel::OnVideoBtnClick() {
    // Checks the count itself instead of relying on the button being disabled, so no video starts
    // when none is left.
    if (DataManager::DailyPackageCount() <= 0) {
        return;
    }
    OrvaneManager* ads = OrvaneManager::Instance();
    if (ads == nullptr) {
        return;
    }
    // The callback can run after this method has returned, so it holds a handle instead of a raw
    // pointer and looks the panel up when it runs. If the panel is gone by then, the body is
    // skipped.
    const engine::Handle<DailyPackagePanel> self(this);
    ads->ShowRewardVideo(Const::DailyDiamond, [self] {
        if (DailyPackagePanel* panel = self.Get()) {
            panel->GetDiamonReward();
        }
    });
}

void DailyPackagePanel::SetVideoBtnEnabled(bool enabled) {
    if (engine::Button* button = videoBtn.Get()) {
        button->SetInteractable(enabled);
    }
}

void DailyPackagePanel::AddListeners() {
    // A second call while subscribed does nothing; otherwise each event would refresh the panel
    // twice.
    if (listening_) {
        return;
    }
    listening_ = true;
    EventCenter::AddListener(GameEventType::UpdateDiamondUi, CallBack<>(this, &DailyPackagePanel::UpdateDiamondUi));
    EventCenter::AddListener(GameEventType::UpdateMultiUi, CallBack<bool>(this, &DailyPackagePanel::UpdateMultiUi));
    EventCenter::AddListener(GameEventType::UpdateCoinTxt, CallBack<>(this, &DailyPackagePanel::UpdateCoinTxt));
    EventCenter::AddListener(GameEventType::UpdateEarnSpeedUi,
                             CallBack<std::string>(this, &DailyPackagePanel::UpdateEarnSpeedUi));
}

void DailyPackagePanel::RemoveListeners() {
    // Lets OnExit and OnDestroy both call this. The CallBack objects are built anew, so each line
    // below must match AddListeners in event, signature and method.
    if (!listening_) {
        return;
    }
    listening_ = false;
    EventCenter::RemoveListener(GameEventType::UpdateDiamondUi, CallBack<>(this, &DailyPackagePanel::UpdateDiamondUi));
    EventCenter::RemoveListener(GameEventType::UpdateMultiUi, CallBack<bool>(this, &DailyPackagePanel::UpdateMultiUi));
    EventCenter::RemoveListener(GameEventType::UpdateCoinTxt, CallBack<>(this, &DailyPackagePanel::UpdateCoinTxt));
    EventCenter::RemoveListener(GameEventType::UpdateEarnSpeedUi,
                                CallBack<std::string>(this, &DailyPackagePanel::UpdateEarnSpeedUi));
}
