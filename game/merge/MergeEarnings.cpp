// Earnings: the board's income and its one-second tick, the earning and auto-merge boosts,
// the saved time and offline income, and the daily login count.
#include "engine/time/Clock.h"
#include "game/core/DataManager.h"
#include "game/core/DoubleText.h"
#include "game/core/EventCenter.h"
#include "game/core/Helper.h"
#include "game/merge/MergeGameManager.h"
#include "game/merge/screens/NodeGridComponent.h"
#include "game/merge/screens/OfflinePanel.h"
#include "game/merge/screens/ShopPanel.h"
#include "game/sdk/Const.h"
#include "game/sdk/OrvaneManager.h"
#include "game/ui/UIManager.h"

namespace {
// Seconds away after which offline income is offered.
constexpr double kOfflineMinSeconds = 180.0;
// Earn ticks between two saves of the time.
constexpr int kSaveTimeTicks = 60;
// Seconds of income a cell's coin pop shows.
constexpr double kPopSeconds = 3.0;
}  // namespace

// Has a side effect besides the text: it rebuilds earnSpeed, which the earn tick and the offline
// income read. earnSpeed stays without the boost; only the text includes it. Cells earning 10 and
// 20 with a multiplier of 5 give earnSpeed 30 and the text for 150. Call it after every change of
// a cell's level.
std::string MergeGameManager::ReCaculateEarnSpeed() {
    earnSpeed = 0.0;
    if (_itemNodeData) {
        for (const auto& cell : _nodeGrids) {
            if (cell && cell->Level() > 0) {
                earnSpeed += _itemNodeData->GetItemPerEarn(cell->Level());
            }
        }
    }
    return Helper::DoubleConvertToString(earnSpeed * _perSecondEarnMulti);
}

// A cell earning 10 a second shows 10 * 3 = 30, or 150 under a multiplier of 5. This is display
// only; coins are paid by the tick in FixedUpdate.
std::string MergeGameManager::GetNodeGridEarnStr(int level) const {
    const double perSecond = _itemNodeData ? _itemNodeData->GetItemPerEarn(level) : 0.0;
    return Helper::DoubleConvertToString(perSecond * kPopSeconds * _perSecondEarnMulti, 1);
}

// Runs three separate one-second timers: auto merge, income and the earning boost. None moves
// before IniteMergeGame has finished, since the step length and the saved boosts are loaded there.
void MergeGameManager::FixedUpdate() {
    if (!hasInite) {
        return;
    }
    if (_IsAutoMerge) {
        _autoMergeTimer += _deltaFixedTime;
        if (_autoMergeTimer > 1.0f) {
            AutoMerge();
            // Keeps the part above one second, so the merge rhythm does not drift with the step
            // length.
            _autoMergeTimer -= 1.0f;
        }
    }

    _earnTimer += _deltaFixedTime;
    if (_earnTimer > 1.0f) {
        if (_IsAutoMerge) {
            // The remaining auto-merge time is counted on the earn tick, not on the merge timer
            // above.
            DataManager::SetAutoMergeTime(DataManager::AutoMergeTime() - 1.0f);
            if (DataManager::AutoMergeTime() < 0.0f) {
                _IsAutoMerge = false;
            }
            EventCenter::Broadcast(GameEventType::UpdateAutoMergeTimeUi);
        }
        DataManager::ChangeCoins(earnSpeed * _perSecondEarnMulti);
        // The income just paid can make more rows affordable, but the rows are worth refreshing
        // only while the shop is visible.
        if (ShopPanel* shop = shopPanel.Get(); shop != nullptr && shop->GetGameObject()->ActiveInHierarchy()) {
            UpdateShopItemCanbuy();
        }
        _earnTimer = 0.0f;
        if (++_saveTimeCount > kSaveTimeTicks) {
            // GetLocalOffTime later measures the absence from this saved moment.
            SaveLocalTime();
            _saveTimeCount = 0;
        }
    }

    // A multiplier of 1 means that no boost runs, so its timer rests.
    if (_perSecondEarnMulti != 1) {
        _earnMultiTimer += _deltaFixedTime;
        if (_earnMultiTimer >= 1.0f) {
            _earnMultiTimer -= 1.0f;
            DataManager::SetEarnMultiTime(DataManager::EarnMultiTime() - 1.0f);
            EventCenter::Broadcast(GameEventType::UpdateMultiTimeUi, DataManager::EarnMultiTime());
            if (DataManager::EarnMultiTime() <= 0.0f) {
                // The multiplier goes back to 1 before UpdateMiltiEarnUi, which builds its texts
                // from it. The remaining time is set to exactly 0 because the last step can go
                // below it, for example from 0.5 to -0.5.
                _perSecondEarnMulti = 1;
                DataManager::SetPerSecondEarnMulti(1);
                DataManager::SetEarnMultiTime(0.0f);
                _earnMultiTimer = 0.0f;
                UpdateMiltiEarnUi(false);
            }
        }
    }
}

// Set _perSecondEarnMulti before calling this; isMulti only tells the listeners whether a boost
// runs and does not change the numbers.
void MergeGameManager::UpdateMiltiEarnUi(bool isMulti) {
    for (const auto& cell : _nodeGrids) {
        if (cell && cell->Level() > 0) {
            cell->SetCoinTxt(GetNodeGridEarnStr(cell->Level()));
        }
    }
    EventCenter::Broadcast(GameEventType::UpdateEarnSpeedUi, ReCaculateEarnSpeed());
    EventCenter::Broadcast(GameEventType::UpdateMultiUi, isMulti);
    if (isMulti) {
        EventCenter::Broadcast(GameEventType::UpdateMultiTimeUi, DataManager::EarnMultiTime());
    }
}

void MergeGameManager::SaveLocalTime() { DataManager::SetGameTime(DoubleText::Format(engine::Clock::UnixNow())); }

// Needs earnSpeed to be current, as the offered amount is earnSpeed * offTime. At 30 a second and
// 200 seconds away the panel shows 6000; after 100 seconds nothing is offered. A clock set back
// gives a negative time and so no offer either.
void MergeGameManager::GetLocalOffTime() {
    const double now = engine::Clock::UnixNow();
    // A damaged saved time counts as never saved.
    const double saved = DoubleText::Parse(DataManager::GameTime()).value_or(0.0);
    if (saved > 1.0) {
        offTime = now - saved;
        if (offTime > kOfflineMinSeconds) {
            UIManager::Instance()->PushPanel(UIPanelType::OfflinePanel);
            if (auto* panel = dynamic_cast<OfflinePanel*>(UIManager::Instance()->GetPeekPanel())) {
                panel->SetEarnTxt(Helper::DoubleConvertToString(earnSpeed * offTime, 1));
                panel->SetAwayTime(offTime);
            }
            // Dragging stays locked under the panel until GetOfflineEarn unlocks it.
            _canDrag = false;
        }
    }
    // Overwrites the old time even when nothing was offered, so the same absence is not measured
    // again.
    DataManager::SetGameTime(DoubleText::Format(now));

    const std::string today = DataManager::TodayShortDate();
    // Any change of date counts, so several starts on one day raise the count once.
    if (today != DataManager::LoadGameDate()) {
        DataManager::SetLoadGameDate(today);
        DataManager::SetLoadGameCount(DataManager::SaturatedSum(DataManager::LoadGameCount(), 1));
        EventCenter::Broadcast(GameEventType::UpdateLoadGameCount);
    }
}

// Pays from the offTime kept by GetLocalOffTime, without the earning boost: 30 a second over 200
// seconds is 6000, or 18000 with multi = 3.
void MergeGameManager::GetOfflineEarn(int multi) {
    PopPanelIf(UIPanelType::OfflinePanel);
    DataManager::ChangeCoins(offTime * earnSpeed * multi);
    EventCenter::Broadcast(GameEventType::UpdateCoinTxt);
    _canDrag = true;
}

void MergeGameManager::OnOfflineGetBtnClick() { GetOfflineEarn(1); }

void MergeGameManager::OnOfflineThreeBtnClick() {
    // The video ends after this function has returned, when the scene may be gone; the callback
    // then finds an empty handle and pays nothing.
    engine::Handle<MergeGameManager> self(this);
    if (OrvaneManager* ads = OrvaneManager::Instance()) {
        ads->ShowRewardVideo(Const::Offline, [self]() {
            if (MergeGameManager* manager = self.Get()) {
                manager->GetOfflineEarn(3);
                DataManager::SetVideoAds(DataManager::SaturatedSum(DataManager::VideoAds(), 1));
                EventCenter::Broadcast(GameEventType::UpdateVideoAdsCount);
            }
        });
    }
}
