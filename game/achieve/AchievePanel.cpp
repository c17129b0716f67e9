/*
 * Shows unfinished achievement ladders as rows and pays their rewards. OnInite measures the row
 * template; OnEnter builds the rows and subscribes to events, and OnExit undoes both. A single
 * claim and collect-all both go through ClaimRow, which pays, advances the ladder and slides the
 * row out, after which OnRowSlidOut removes it. Only a single claim brings in a row for the next
 * rung. The list achieveUiItems holds handles, which can go empty, so the code tests or prunes
 * them before use.
 */
#include "game/achieve/AchievePanel.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Prefab.h"
#include "engine/scene/Transform.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTweens.h"
#include "game/achieve/AchieveUiItem.h"
#include "game/achieve/GetRewardEffect.h"
#include "game/audio/SoundManager.h"
#include "game/core/DataManager.h"
#include "game/core/EventCenter.h"
#include "game/core/Helper.h"
#include "game/sdk/Const.h"
#include "game/sdk/OrvaneManager.h"
#include "game/ui/UIManager.h"

namespace {
// Initialising this constant performs the registration, so it happens without any call from
// elsewhere.
const bool achievePanelRegistered = engine::ComponentRegistry::Register<AchievePanel>("AchievePanel", [](auto& type) {
    type.Field("allCoinTxt", &AchievePanel::allCoinTxt)
        .Field("earnSpeedTxt", &AchievePanel::earnSpeedTxt)
        .Field("diamondTxt", &AchievePanel::diamondTxt)
        .Field("multiImageGo", &AchievePanel::multiImageGo)
        .Field("closeBtn", &AchievePanel::closeBtn)
        .Field("getAllBtn", &AchievePanel::getAllBtn)
        .Field("achieveDatas", &AchievePanel::achieveDatas)
        .Field("achieveParent", &AchievePanel::achieveParent)
        .Field("achieveItemPrefab", &AchievePanel::achieveItemPrefab)
        .Field("achieveItemSpace", &AchievePanel::achieveItemSpace)
        .Field("scrollRect", &AchievePanel::scrollRect);
});

// Seconds a claimed row takes to slide out, and the wait before collect-all re-sorts.
constexpr float kSlideSeconds = 0.2f;
// Longer than kSlideSeconds, so the claimed rows have normally left the list before the remaining
// ones are moved up.
constexpr float kSortAfterGetAllSeconds = 0.3f;
// The diamond counter's jump: its peak scale and the seconds up (as many down).
constexpr float kJumpScale = 1.2f;
constexpr float kJumpSeconds = 0.1f;
// Heights closer than this count as equal.
constexpr float kHeightTolerance = 0.01f;

// Diamonds after adding a reward, kept within the int range.
int AddDiamonds(int diamonds, long long reward) {
    // The sum is made in 64 bits before clamping: 2147483647 plus 50 stays at 2147483647 instead
    // of overflowing.
    const long long total = static_cast<long long>(diamonds) + reward;
    return static_cast<int>(std::clamp<long long>(total, std::numeric_limits<int>::min(),
                                                  std::numeric_limits<int>::max()));
}

// The claim handler of a panel.
CallBack<AchieveType, engine::GameObject*, int> ClaimHandler(AchievePanel* panel) {
    // Adding and removing both build the callback here, so the two always name the same object and
    // method.
    return {panel, &AchievePanel::OnGetRewardBtnClick};
}

void PlaySound(SoundType type) {
    if (SoundManager* sound = SoundManager::Instance()) {
        sound->PlaySound(type);
    }
}
}  // namespace

void AchievePanel::OnInite() {
    if (closeBtn) {
        closeBtn->AddListener([] { UIManager::Instance()->PopPanel(); });
    }
    if (getAllBtn) {
        getAllBtn->AddListener([this] { OnGetAllBtnClick(); });
    }
    // A data asset already assigned to the field wins; the resource is loaded only when there is
    // none.
    if (!achieveDatas) {
        achieveDatas = engine::DataAssets::Load<AchieveDatas>(AchieveDatas::ResourcePath);
    }
    // The row template's height, measured on a copy that is thrown away at once.
    engine::GameObject* probe = engine::Prefab::Instantiate(achieveItemPrefab, GetGameObject());
    probe->SetActive(false);
    // If the template has no RectTransform, the height keeps its earlier value.
    if (auto* rect = dynamic_cast<engine::RectTransform*>(probe->GetTransform())) {
        achieveItemHeight = rect->Rect().height;
    }
    engine::GameObject::Destroy(probe);
    if (achieveParent) {
        // Serves two purposes later: the width kept when the parent is resized, and the distance a
        // claimed row slides.
        achieveParentWidth = achieveParent->Rect().width;
    }
    achieveUiItems.clear();
}

void AchievePanel::OnEnter() {
    BasePanel::OnEnter();
    IniteAchieveList();
    if (scrollRect) {
        // 1 is the top; it is set after the rows exist and the parent has its new height.
        scrollRect->SetVerticalNormalizedPosition(1.0f);
    }
    if (getAllBtn) {
        const OrvaneManager* ads = OrvaneManager::Instance();
        // Needs a claimable rung as well as a ready video. This is decided on entry; GetAllReward
        // switches the button off after paying.
        getAllBtn->SetInteractable(achieveDatas && achieveDatas->HasDataAchieve() && ads != nullptr &&
                                   ads->RewardVideoIsReady());
    }
    AddListeners();
}

void AchievePanel::OnExit() {
    BasePanel::OnExit();
    RemoveListeners();
    // A row may still be sliding out here. Its tween is bound to it, and OnRowSlidOut ignores an
    // empty handle, so no replacement row appears after closing.
    for (const auto& item : achieveUiItems) {
        if (item) {
            engine::GameObject::Destroy(item->GetGameObject());
        }
    }
    achieveUiItems.clear();
}

// Covers a panel destroyed without OnExit; after a normal exit the listening flag makes this do
// nothing.
void AchievePanel::OnDestroy() { RemoveListeners(); }

void AchievePanel::AddListeners() {
    // Without this guard a second OnEnter would subscribe twice, and one event would run each
    // handler twice.
    if (listening) {
        return;
    }
    listening = true;
    EventCenter::AddListener(GameEventType::AchieveGetRewardBtnClick, ClaimHandler(this));
    EventCenter::AddListener(GameEventType::UpdateAchieveSort, CallBack<>(this, &AchievePanel::UpdateAchieveItemSort));
    EventCenter::AddListener(GameEventType::UpdateDiamondUi, CallBack<>(this, &AchievePanel::UpdateDiamondTxt));
    EventCenter::AddListener(GameEventType::UpdateMultiUi, CallBack<bool>(this, &AchievePanel::UpdateMultiUi));
    EventCenter::AddListener(GameEventType::UpdateCoinTxt, CallBack<>(this, &AchievePanel::UpdateCoinTxt));
    EventCenter::AddListener(GameEventType::UpdateEarnSpeedUi,
                             CallBack<std::string>(this, &AchievePanel::UpdateEarnSpeedTxt));
}

// Mirrors AddListeners: a listener added there needs a matching removal here with the same event,
// method and argument types, or the event centre would keep a callback to a panel that is gone.
void AchievePanel::RemoveListeners() {
    if (!listening) {
        return;
    }
    listening = false;
    EventCenter::RemoveListener(GameEventType::AchieveGetRewardBtnClick, ClaimHandler(this));
    EventCenter::RemoveListener(GameEventType::UpdateAchieveSort,
                                CallBack<>(this, &AchievePanel::UpdateAchieveItemSort));
    EventCenter::RemoveListener(GameEventType::UpdateDiamondUi, CallBack<>(this, &AchievePanel::UpdateDiamondTxt));
    EventCenter::RemoveListener(GameEventType::UpdateMultiUi, CallBack<bool>(this, &AchievePanel::UpdateMultiUi));
    EventCenter::RemoveListener(GameEventType::UpdateCoinTxt, CallBack<>(this, &AchievePanel::UpdateCoinTxt));
    EventCenter::RemoveListener(GameEventType::UpdateEarnSpeedUi,
                                CallBack<std::string>(this, &AchievePanel::UpdateEarnSpeedTxt));
}

void AchievePanel::SetInfor(bool isMulti, const std::string& str) {
    UpdateCoinTxt();
    UpdateDiamondTxt();
    UpdateMultiUi(isMulti);
    UpdateEarnSpeedTxt(str);
}

void AchievePanel::UpdateCoinTxt() {
    const double coins = DataManager::Coins();
    // Skips formatting when the amount equals the one last seen, which is remembered even if there
    // is no text to show it.
    if (coins == coin) {
        return;
    }
    coin = coins;
    if (allCoinTxt) {
        // 999 takes the form with 0 as second argument, 1000 the default form.
        allCoinTxt->SetText(coins < 1000.0 ? Helper::DoubleConvertToString(coins, 0)
                                           : Helper::DoubleConvertToString(coins));
    }
}

void AchievePanel::UpdateDiamondTxt() {
    if (!diamondTxt) {
        return;
    }
    const std::string text = std::to_string(DataManager::Diamond());
    // Compares with the text on show, so repeated update events with an unchanged total do not
    // restart the jump.
    if (text == diamondTxt->GetText()) {
        return;
    }
    diamondTxt->SetText(text);
    // The counter jumps when its number changes (a jump still running starts over).
    engine::Transform* counter = diamondTxt->GetTransform();
    diamondJump.Kill();
    // The scale must be reset after the kill: a jump stopped at 1.1 would otherwise make the next
    // one start from 1.1 and return to 1.1, leaving the counter enlarged.
    counter->SetLocalScale(glm::vec3(1.0f));
    diamondJump = engine::Tweens::Scale(counter, kJumpScale, kJumpSeconds);
    // Two yoyo loops are one trip up and one back: 1 to 1.2 in 0.1 seconds, then to 1 again in
    // another 0.1.
    diamondJump.SetLoops(2, engine::LoopType::Yoyo);
}

void AchievePanel::UpdateMultiUi(bool isMulti) {
    if (multiImageGo) {
        multiImageGo->SetActive(isMulti);
    }
}

void AchievePanel::UpdateEarnSpeedTxt(std::string str) {
    if (earnSpeedTxt) {
        earnSpeedTxt->SetText(str + speedUnit);
    }
}

// Walks the enum by number, so the kinds from LoadGame to VideoAds must stay consecutive. It adds
// to the list without clearing it; OnExit has to empty it between visits.
void AchievePanel::IniteAchieveList() {
    if (!achieveDatas) {
        return;
    }
    for (int kind = static_cast<int>(AchieveType::LoadGame); kind <= static_cast<int>(AchieveType::VideoAds); ++kind) {
        const auto type = static_cast<AchieveType>(kind);
        const AchieveBaseData* data = achieveDatas->GetData(type);
        if (data != nullptr && !data->IsFinished()) {
            CreateAchieveItem(type);
        }
    }
    UpdateAchieveParentHeight();
    UpdateAchieveItemSort();
}

// Gives null when there is no record or parent, or when the prefab lacks the row component, in
// which case the new object is destroyed again. The row is appended without a position; callers
// run UpdateAchieveItemSort to place it.
AchieveUiItem* AchievePanel::CreateAchieveItem(AchieveType type) {
    const AchieveBaseData* data = achieveDatas ? achieveDatas->GetData(type) : nullptr;
    if (data == nullptr || !achieveParent) {
        return nullptr;
    }
    engine::GameObject* row = engine::Prefab::Instantiate(achieveItemPrefab, achieveParent->GetGameObject());
    auto* item = row->GetComponent<AchieveUiItem>();
    if (item == nullptr) {
        engine::GameObject::Destroy(row);
        return nullptr;
    }
    item->Inite(*data);
    tempAchieveItem = item;
    achieveUiItems.emplace_back(item);
    return item;
}

void AchievePanel::UpdateAchieveParentHeight() {
    if (!achieveParent) {
        return;
    }
    int rows = 0;
    for (const auto& child : achieveParent->GetGameObject()->Children()) {
        // Destroyed rows can still be listed as children, so they are left out of the count.
        if (!child->IsDestroying()) {
            ++rows;
        }
    }
    // There is one gap fewer than rows: with height 100 and space 10, three rows need 300 + 20 =
    // 320. Without rows the sum would be -10, which the maximum raises to 0.
    const float wanted =
        std::max(0.0f, achieveItemHeight * static_cast<float>(rows) + achieveItemSpace * static_cast<float>(rows - 1));
    if (std::fabs(achieveParent->Rect().height - wanted) > kHeightTolerance) {
        Helper::SetRectTransformSize(achieveParent.Get(), {achieveParentWidth, wanted});
    }
}

void AchievePanel::UpdateAchieveItemSort() {
    // Empty handles go first because the test below and the loop dereference every entry.
    std::erase_if(achieveUiItems, [](const engine::Handle<AchieveUiItem>& item) { return !item; });
    ExchangeMetToFront(achieveUiItems,
                       [](const engine::Handle<AchieveUiItem>& item) { return item->HasAchieveTarget(); });
    for (std::size_t k = 0; k < achieveUiItems.size(); ++k) {
        AchieveUiItem* item = achieveUiItems[k].Get();
        // Claimed rows are renumbered too, since OnRowSlidOut hands this index to the replacement
        // row.
        item->Index = static_cast<int>(k);
        // A claimed row is sliding out; moving it would fight its slide.
        if (item->HasClaimed()) {
            continue;
        }
        if (auto* rect = dynamic_cast<engine::RectTransform*>(item->GetTransform())) {
            // Rows go downwards from 0: with height 100 and space 10, the row at k = 2 sits at y =
            // -220.
            rect->SetAnchoredPosition({0.0f, -(achieveItemHeight + achieveItemSpace) * static_cast<float>(k)});
        }
    }
}

void AchievePanel::OnGetRewardBtnClick(AchieveType type, engine::GameObject* row, int /*index*/) {
    // Only a met row of this list that has not been paid yet pays, whoever raised the event.
    AchieveUiItem* item = row != nullptr ? row->GetComponentInParent<AchieveUiItem>() : nullptr;
    const bool listed = std::any_of(achieveUiItems.begin(), achieveUiItems.end(),
                                    [item](const engine::Handle<AchieveUiItem>& h) { return h.Get() == item; });
    // The null test comes before the calls on item. The claimed test stops a second press during
    // the slide from paying again.
    if (item == nullptr || !listed || item->AchieveType() != type || !item->HasAchieveTarget() || item->HasClaimed()) {
        return;
    }
    ClaimRow(item, 1, true);
}

void AchievePanel::ClaimRow(AchieveUiItem* item, int multi, bool followUp) {
    const AchieveBaseData* data = achieveDatas ? achieveDatas->GetData(item->AchieveType()) : nullptr;
    if (data == nullptr) {
        return;
    }
    // Marked before anything is paid, so a repeated claim is turned away from this point on.
    item->SetClaimed();
    // The product is also 64-bit: a reward of 2000000000 doubled is 4000000000, which AddDiamonds
    // then limits to the int range.
    DataManager::SetDiamond(AddDiamonds(DataManager::Diamond(), static_cast<long long>(data->Reward) * multi));
    PlayRewardEffect(item->RewarBtnPos());
    // The ladder moves on now rather than at the end of the slide, so closing the panel halfway
    // cannot leave a paid rung claimable.
    data->Advance();
    const engine::Handle<AchieveUiItem> handle(item);
    auto* rect = dynamic_cast<engine::RectTransform*>(item->GetTransform());
    if (rect == nullptr) {
        // With nothing to slide, the row is finished at once. During collect-all this shrinks
        // achieveUiItems while GetAllReward is looping, which is why that loop uses a copy.
        OnRowSlidOut(handle, followUp);
        return;
    }
    // The slide ends later, when panel or row may be gone, so the callback holds handles instead
    // of pointers.
    const engine::Handle<AchievePanel> self(this);
    engine::UiTweens::AnchorPos(rect, {-achieveParentWidth, rect->AnchoredPosition().y}, kSlideSeconds)
        .OnComplete([self, handle, followUp] {
            if (self) {
                self->OnRowSlidOut(handle, followUp);
            }
        });
}

void AchievePanel::OnRowSlidOut(engine::Handle<AchieveUiItem> item, bool followUp) {
    if (!item) {
        return;
    }
    // Kind and index are read before the row is destroyed, as the replacement needs both.
    const AchieveType type = item->AchieveType();
    const int index = item->Index;
    std::erase_if(achieveUiItems, [&item](const engine::Handle<AchieveUiItem>& h) { return !h || h == item; });
    engine::GameObject::Destroy(item->GetGameObject());
    // Collect-all stops here: its rows just disappear, and the sort scheduled by GetAllReward
    // closes the gaps.
    if (!followUp) {
        return;
    }
    const AchieveBaseData* data = achieveDatas ? achieveDatas->GetData(type) : nullptr;
    // ClaimRow has already advanced the ladder, so this asks whether a next rung exists.
    if (data != nullptr && !data->IsFinished()) {
        CreateNewAchieveItem(type, index);
    } else {
        UpdateAchieveItemSort();
    }
}

void AchievePanel::CreateNewAchieveItem(AchieveType type, int index) {
    AchieveUiItem* item = CreateAchieveItem(type);
    if (item != nullptr) {
        item->Index = index;
        if (auto* rect = dynamic_cast<engine::RectTransform*>(item->GetTransform())) {
            rect->SetAnchoredPosition({0.0f, -(achieveItemHeight + achieveItemSpace) * static_cast<float>(index)});
        }
    }
    // The new row was appended at the end of the list, so the order has to be settled again. This
    // also runs when no row could be made, closing the gap the old one left.
    UpdateAchieveItemSort();
}

void AchievePanel::PlayRewardEffect(const glm::vec3& from) {
    engine::Transform* target = diamondTxt ? diamondTxt->GetTransform() : nullptr;
    // The callback captures nothing, so it does not depend on the panel still existing. Its
    // broadcast makes UpdateDiamondTxt show the new total, although the diamonds were stored
    // before the effect began.
    GetRewardEffect::Play(GetGameObject(), from, target, [] {
        EventCenter::Broadcast(GameEventType::UpdateDiamondUi);
        PlaySound(SoundType::Diamond);
    });
}

void AchievePanel::OnGetAllBtnClick() {
    OrvaneManager* ads = OrvaneManager::Instance();
    if (ads == nullptr) {
        return;
    }
    // The panel can be destroyed while the video plays; the handle then reads empty and nothing is
    // paid.
    const engine::Handle<AchievePanel> self(this);
    ads->ShowRewardVideo(Const::DoubleMissionReward, [self] {
        if (self) {
            self->GetAllReward();
        }
    });
}

void AchievePanel::GetAllReward() {
    // The reward may arrive after the panel was closed: there are no rows to pay then.
    if (!listening) {
        return;
    }
    // A copy, because ClaimRow can remove entries from achieveUiItems during the loop.
    const std::vector<engine::Handle<AchieveUiItem>> rows = achieveUiItems;
    for (const auto& item : rows) {
        if (item && item->HasAchieveTarget() && !item->HasClaimed()) {
            // Pays double and asks for no follow-up row: a ladder with reward 50 gives 100 and
            // advances by a single rung, even if its next one is already met.
            ClaimRow(item.Get(), 2, false);
        }
    }
    const engine::Handle<AchievePanel> self(this);
    Invoke("UpdateAchieveItemSort", kSortAfterGetAllSeconds, [self] {
        if (self) {
            self->UpdateAchieveItemSort();
        }
    });
    if (getAllBtn) {
        // Stays off until OnEnter decides again.
        getAllBtn->SetInteractable(false);
    }
}
