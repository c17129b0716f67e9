/*
 * Fills one achievement row from a ladder record and keeps its progress current from the
 * DataManager counters until the rung is met. Inite writes the texts, runs the check of the row's
 * kind once and then subscribes that same check to the kind's update event. The checks end in
 * ShowCount, which hands over to OnComplete when the target is reached. A click on the claim
 * button only broadcasts a request; the row counts as paid once SetClaimed is called on it.
 */
#include "game/achieve/AchieveUiItem.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>

#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/achieve/GetNewGunAchieve.h"
#include "game/achieve/LoadGameAchieve.h"
#include "game/audio/SoundManager.h"
#include "game/core/DataManager.h"
#include "game/core/EventCenter.h"
#include "game/core/Helper.h"

namespace {
const bool achieveUiItemRegistered = engine::ComponentRegistry::Register<AchieveUiItem>("AchieveUiItem", [](auto& type) {
    type.Field("achieveInforTxt", &AchieveUiItem::achieveInforTxt)
        .Field("currentTxt", &AchieveUiItem::currentTxt)
        .Field("targetTxt", &AchieveUiItem::targetTxt)
        .Field("rewardTxt", &AchieveUiItem::rewardTxt)
        .Field("getRewarBtn", &AchieveUiItem::getRewarBtn)
        .Field("noAchieveImg", &AchieveUiItem::noAchieveImg)
        .Field("AchieveImg", &AchieveUiItem::AchieveImg)
        .Field("currentObj", &AchieveUiItem::currentObj)
        .Field("progressImg", &AchieveUiItem::progressImg)
        .Field("typeImg", &AchieveUiItem::typeImg)
        .Field("typeSprites", &AchieveUiItem::typeSprites);
});

// Look of a met row's description.
constexpr engine::Color kMetInforColor{1.0f, 1.0f, 1.0f, 1.0f};
constexpr int kMetInforFontSize = 48;

// The pattern with "{0}" and "{1}" replaced by the two values.
std::string Format(std::string pattern, const std::string& first, const std::string& second = "") {
    // The search resumes after the inserted value, so a value that itself contains the key cannot
    // loop forever. "Gain Lv.{0} guns {1}" with 3 and 5 becomes "Gain Lv.3 guns 5".
    for (const auto& [key, value] : {std::pair<std::string, std::string>{"{0}", first}, {"{1}", second}}) {
        for (auto at = pattern.find(key); at != std::string::npos; at = pattern.find(key, at + value.size())) {
            pattern.replace(at, key.size(), value);
        }
    }
    return pattern;
}

// A whole counter in decimal (counters are whole numbers read as doubles).
std::string Whole(double value) {
    // Casting an infinity or NaN to an integer is undefined, so those show as 0. The cast below
    // drops any fraction: 4.9 shows as 4.
    if (!std::isfinite(value)) {
        return "0";
    }
    return std::to_string(static_cast<long long>(value));
}

void SetText(const engine::Handle<engine::Text>& text, const std::string& value) {
    if (text) {
        text->SetText(value);
    }
}

void SetShown(engine::GameObject* object, bool shown) {
    if (object != nullptr) {
        object->SetActive(shown);
    }
}

engine::GameObject* ObjectOf(const engine::Handle<engine::Image>& image) {
    return image ? image->GetGameObject() : nullptr;
}
}  // namespace

glm::vec3 AchieveUiItem::RewarBtnPos() const {
    // A row without a claim button reports its own position, so callers still get a usable point.
    return getRewarBtn ? getRewarBtn->GetTransform()->Position() : GetTransform()->Position();
}

void AchieveUiItem::SetClaimed() {
    // The flag alone already makes OnGetRewardBtnClick ignore further clicks; disabling the button
    // also covers its input and needs the button to exist.
    hasClaimed = true;
    if (getRewarBtn) {
        getRewarBtn->SetInteractable(false);
    }
}

void AchieveUiItem::Inite(const AchieveBaseData& achieveData) {
    // A second call is ignored, so a row stays bound to its first rung and showing the next rung
    // takes a new row.
    if (hasInite) {
        return;
    }
    achieveType = achieveData.type;
    SetText(rewardTxt, std::to_string(achieveData.Reward));
    if (typeImg) {
        // A negative kind turns into a huge unsigned value and fails the bounds test, so the icon
        // is then left as it was.
        const auto kind = static_cast<std::size_t>(achieveType);
        if (kind < typeSprites.size() && typeSprites[kind]) {
            typeImg->SetSprite(typeSprites[kind]);
        }
    }
    const int index = achieveData.GetIndex();
    const double target = achieveData.GetCurrentTarget();
    // The target is clamped before the cast because a double outside the int range has no defined
    // conversion. A target of 3000000000 becomes 2147483647 here, which is why the coin ladder
    // compares with targetCoin instead.
    targetCount = static_cast<int>(std::clamp(target, 0.0, 2147483647.0));
    switch (achieveType) {
        case ::AchieveType::LoadGame:
            // If the record is not a LoadGameAchieve, the clamped target from above stays in use.
            if (const auto* login = dynamic_cast<const LoadGameAchieve*>(&achieveData)) {
                targetCount = login->GetTargetCount(index);
            }
            SetText(achieveInforTxt, Format("Day {0} Login Bonus", std::to_string(targetCount)));
            SetText(targetTxt, std::to_string(targetCount));
            CheckLoadGameCount();
            break;
        case ::AchieveType::StageComplete:
            SetText(achieveInforTxt, Format("Clear {0} levels", std::to_string(targetCount)));
            SetText(targetTxt, std::to_string(targetCount));
            CheckStageCompleteCount();
            break;
        case ::AchieveType::BulletToHead:
            SetText(achieveInforTxt, Format("Headshot {0} criminals", std::to_string(targetCount)));
            SetText(targetTxt, std::to_string(targetCount));
            CheckBulletToHeadCount();
            break;
        case ::AchieveType::GetNewGun:
            if (const auto* guns = dynamic_cast<const GetNewGunAchieve*>(&achieveData)) {
                // The level has to be set before CheckWeaponCount runs, since that check returns
                // early for a level other than the row's own.
                weaponLevel = guns->GetCurrentGunLevel();
            }
            SetText(achieveInforTxt,
                    Format("Gain Lv.{0} guns {1}", std::to_string(weaponLevel), std::to_string(targetCount)));
            SetText(targetTxt, std::to_string(targetCount));
            CheckWeaponCount(weaponLevel);
            break;
        case ::AchieveType::GetAllCoin:
            // Keeps the full double, since coin targets may exceed what targetCount can hold.
            targetCoin = target;
            SetText(achieveInforTxt, Format("Earn {0} coins", Helper::DoubleConvertToString(targetCoin)));
            SetText(targetTxt, Helper::DoubleConvertToString(targetCoin));
            CheckAllCoinsCount();
            break;
        case ::AchieveType::VideoAds:
            SetText(achieveInforTxt, Format("Watch video {0} times", std::to_string(targetCount)));
            SetText(targetTxt, std::to_string(targetCount));
            CheckVideoAdsCount();
            break;
        default:
            break;
    }
    // Subscribing needs achieveType, which picks the event. hasInite is set last, so a rung
    // already met during the check above completes without the sort broadcast or the award sound.
    SetListening(true);
    hasInite = true;
}

void AchieveUiItem::CheckLoadGameCount() {
    const double current = DataManager::LoadGameCount();
    ShowCount(current, targetCount, Whole(current));
}

void AchieveUiItem::CheckStageCompleteCount() {
    // The stored value runs one ahead of the number shown as cleared: a stored 6 counts as 5
    // levels.
    const double current = static_cast<double>(DataManager::StageComplete()) - 1.0;
    ShowCount(current, targetCount, Whole(current));
}

void AchieveUiItem::CheckBulletToHeadCount() {
    const double current = DataManager::BulletToHead();
    ShowCount(current, targetCount, Whole(current));
}

void AchieveUiItem::CheckWeaponCount(int level) {
    // The event passes the level that changed, and a change at another level cannot move this
    // row's count.
    if (level != weaponLevel) {
        return;
    }
    const double current = DataManager::GetWeaponCount(weaponLevel);
    ShowCount(current, targetCount, Whole(current));
}

void AchieveUiItem::CheckAllCoinsCount() {
    const double current = DataManager::AllCoins();
    ShowCount(current, targetCoin, Helper::DoubleConvertToString(current, 0));
}

void AchieveUiItem::CheckVideoAdsCount() {
    const double current = DataManager::VideoAds();
    ShowCount(current, targetCount, Whole(current));
}

void AchieveUiItem::ShowCount(double current, double target, const std::string& currentText) {
    // Once the rung is met, later events leave the row alone, so OnComplete runs only once through
    // here even though the row remains subscribed.
    if (hasAchieveTarget) {
        return;
    }
    SetText(currentTxt, currentText);
    if (progressImg) {
        // 3 of 5 fills the bar to 0.6 and 7 of 5 stops at 1. A target of 0 would divide by zero,
        // so it shows a full bar, and a count of 0 then already meets it.
        progressImg->SetFillAmount(target > 0.0 ? static_cast<float>(std::clamp(current / target, 0.0, 1.0)) : 1.0f);
    }
    if (current >= target) {
        OnComplete();
    }
}

void AchieveUiItem::OnComplete() {
    // Set before the broadcast below, so a listener that re-sorts the list and asks
    // HasAchieveTarget already sees this row as met.
    hasAchieveTarget = true;
    SetShown(currentObj.Get(), false);
    if (getRewarBtn) {
        SetShown(getRewarBtn->GetGameObject(), true);
        // Zero means no click listener has been added yet; the test keeps a repeated call from
        // adding a second one, which would send the claim twice per click.
        if (claimListener == 0) {
            claimListener = getRewarBtn->AddListener([this] { OnGetRewardBtnClick(); });
        }
    }
    if (achieveInforTxt) {
        achieveInforTxt->SetColor(kMetInforColor);
        achieveInforTxt->SetFontSize(kMetInforFontSize);
    }
    SetShown(ObjectOf(noAchieveImg), false);
    SetShown(ObjectOf(AchieveImg), true);
    // True only for a completion that happens while the row is on show. During Inite the row is
    // still being built, so it neither asks for a sort nor plays a sound.
    if (hasInite) {
        EventCenter::Broadcast(GameEventType::UpdateAchieveSort);
        if (SoundManager* sound = SoundManager::Instance()) {
            sound->PlaySound(SoundType::Award);
        }
    }
}

void AchieveUiItem::OnGetRewardBtnClick() {
    // Clicks on an unmet row or one already paid are dropped, so neither can request a reward.
    if (!hasAchieveTarget || hasClaimed) {
        return;
    }
    // The message carries kind, object and place so the receiver can find the row; nothing is paid
    // or marked as claimed here.
    EventCenter::Broadcast(GameEventType::AchieveGetRewardBtnClick, achieveType, GetGameObject(), Index);
    if (SoundManager* sound = SoundManager::Instance()) {
        sound->PlaySound(SoundType::Collar);
    }
}

// The subscribed callbacks are bound to this object, so they must be removed before it goes away.
void AchieveUiItem::OnDestroy() { SetListening(false); }

void AchieveUiItem::SetListening(bool on) {
    // Asking for the current state does nothing, so the listener is neither added nor removed
    // twice.
    if (listening == on) {
        return;
    }
    listening = on;
    // Adding and removing go through the same switch, so both name the same event and method. This
    // holds only while achieveType stays unchanged between the two calls.
    const auto apply = [on](GameEventType event, auto callBack) {
        if (on) {
            EventCenter::AddListener(event, callBack);
        } else {
            EventCenter::RemoveListener(event, callBack);
        }
    };
    switch (achieveType) {
        case ::AchieveType::LoadGame:
            apply(GameEventType::UpdateLoadGameCount, CallBack<>(this, &AchieveUiItem::CheckLoadGameCount));
            break;
        case ::AchieveType::StageComplete:
            apply(GameEventType::UpdateStageCompleteCount, CallBack<>(this, &AchieveUiItem::CheckStageCompleteCount));
            break;
        case ::AchieveType::BulletToHead:
            apply(GameEventType::UpdateBulletToHeadCount, CallBack<>(this, &AchieveUiItem::CheckBulletToHeadCount));
            break;
        case ::AchieveType::GetNewGun:
            apply(GameEventType::UpdateWeaponCount, CallBack<int>(this, &AchieveUiItem::CheckWeaponCount));
            break;
        case ::AchieveType::GetAllCoin:
            apply(GameEventType::UpdateAllCoinsCount, CallBack<>(this, &AchieveUiItem::CheckAllCoinsCount));
            break;
        case ::AchieveType::VideoAds:
            apply(GameEventType::UpdateVideoAdsCount, CallBack<>(this, &AchieveUiItem::CheckVideoAdsCount));
            break;
        default:
            // A kind with no event subscribes to nothing, so the flag goes back to false.
            listening = false;
            break;
    }
}
