// The merge scene's flow: starting the board, the story and briefing hand-offs, the tutorial
// steps, starting and picking missions, the other screens and the rewarded-video rewards.
#include "engine/core/Random.h"
#include "engine/render/Camera.h"
#include "engine/time/Time.h"
#include "game/achieve/AchievePanel.h"
#include "game/audio/SoundManager.h"
#include "game/core/DataManager.h"
#include "game/core/EventCenter.h"
#include "game/core/Helper.h"
#include "game/merge/MergeGameManager.h"
#include "game/merge/screens/DailyPackagePanel.h"
#include "game/merge/screens/MergePanel.h"
#include "game/merge/screens/NodeGridComponent.h"
#include "game/sdk/Const.h"
#include "game/sdk/OrvaneManager.h"
#include "game/shoot/InforPanel.h"
#include "game/shoot/PlotPanel.h"
#include "game/shoot/SelectStagePanel.h"
#include "game/ui/UIManager.h"

namespace {
// Boost and gift amounts of the rewards.
constexpr int kFreeWeaponGift = 15;
// Added to the time left: with 60 seconds remaining, another video gives 240.
constexpr float kAutoMergeBoostSeconds = 180.0f;
constexpr float kMultiEarnSeconds = 200.0f;
// Replaces the current multiplier rather than multiplying it, so repeated videos extend the time
// but stay at 5.
constexpr int kMultiEarnFactor = 5;
// The mission whose story is shown only before the tutorial.
constexpr int kTutorialStage = 4;

void PlayFlowSound(SoundType type) {
    if (SoundManager* sound = SoundManager::Instance()) {
        sound->PlaySound(type);
    }
}

// Changes only the stored count; telling the UI is left to the caller, which has to broadcast
// after this call for listeners to read the new value.
void CountVideo() { DataManager::SetVideoAds(DataManager::SaturatedSum(DataManager::VideoAds(), 1)); }

// Relies on the pushed panel being on top of the stack right away. If the top panel is of another
// type, the mission data is not filled in.
void OpenBriefing(const BaseStage& stage) {
    UIManager::Instance()->PushPanel(UIPanelType::InforPanel);
    if (auto* infor = dynamic_cast<InforPanel*>(UIManager::Instance()->GetPeekPanel())) {
        infor->SetStageInfor(stage);
    }
}
}  // namespace

// Builds the board in a fixed order: panels first, then the cells, then the saved boosts, and only
// then the flags that let FixedUpdate and dragging run.
void MergeGameManager::IniteMergeGame() {
    if (hasInite) {
        return;  // the board starts once per scene
    }
    _MainCamera = engine::Camera::Main();
    _canvas = engine::GameObject::Find("Canvas");
    _canvasZ = _canvas ? _canvas->GetTransform()->Position().z : 0.0f;
    _deltaFixedTime = engine::Time::FixedDeltaTime();

    UIManager::Instance()->ClearPanelData();
    UIManager::Instance()->PushPanel(UIPanelType::MergePanel);
    touchScaleTweeners.clear();

    IniteGridLevel();
    UpdateQuiBuyLevel();

    // The saved multiplier is loaded after the grid was set up, so with a boost running the coin
    // texts and the speed are written again with it.
    _perSecondEarnMulti = DataManager::PerSecondEarnMulti();
    if (_perSecondEarnMulti != 1) {
        UpdateMiltiEarnUi(true);
    }
    _IsAutoMerge = DataManager::AutoMergeTime() > 0.0f;

    const auto best = _itemNodeData ? _itemNodeData->GetItemImage(DataManager::CurrentMaxItemLevel()) : nullptr;
    EventCenter::Broadcast(GameEventType::UpdateCurrentItemImage, best.get());
    EventCenter::Broadcast(GameEventType::UpdateAutoMergeTimeUi);

    // Has to come before GetLocalOffTime, which locks dragging again when it opens the offline
    // panel.
    _canDrag = true;
    hasInite = true;

    // Offline income is checked once, and clearing the flag keeps a later start of the scene from
    // checking again while nothing sets it. On a first run the tutorial flag is still false here,
    // because ClosePlotsAndIniteMerge calls IniteTutor only after this function.
    if (DataManager::canGetOffLine && DataManager::MergeTutorComplete()) {
        GetLocalOffTime();
        DataManager::canGetOffLine = false;
    }
}

// Second half of the path OnStartGameBtnClick takes for a mission with a story. The current
// mission is read again from the stage data, so it must not change while the story is shown.
void MergeGameManager::OnPlotsComplete() {
    PopPanelIf(UIPanelType::PlotPanel);
    if (_stagesData) {
        OpenBriefing(_stagesData->GetCurrentStage());
    }
}

// The board must exist before the tutorial starts: IniteMergeGame pushes the merge panel, whose
// quick buy button IniteTutor looks up and points at. It also unlocks dragging, which IniteTutor
// then locks.
void MergeGameManager::ClosePlotsAndIniteMerge() {
    PlayFlowSound(SoundType::MergeBg);
    PopPanelIf(UIPanelType::PlotPanel);
    IniteMergeGame();
    IniteTutor();
}

// Unlike ClosePlotsAndIniteMerge, this only returns to the board and starts neither the board nor
// the tutorial.
void MergeGameManager::PlotToBeContinueBtn() {
    PopPanelIf(UIPanelType::PlotPanel);
    _canDrag = true;
    PlayFlowSound(SoundType::MergeBg);
}

MergePanel* MergeGameManager::GetMergePanel() const {
    return dynamic_cast<MergePanel*>(UIManager::Instance()->GetPanel(UIPanelType::MergePanel));
}

// First of three steps: QuickBuy, Merge, StartGame. OnQuickBtnClick ends the first and
// NewItemGetDianmond the second. Dragging is allowed only in the Merge step, so the player cannot
// leave the guided path. The completion flag is stored here at the start, not after the last step.
void MergeGameManager::IniteTutor() {
    DataManager::SetMergeTutorComplete(true);
    _canDrag = false;
    tutorType = MergeTutorType::QuickBuy;
    UIManager::Instance()->PushPanel(UIPanelType::MergeTutorPanel);
    if (MergePanel* panel = GetMergePanel()) {
        EventCenter::Broadcast(GameEventType::ShowQuickBuyGuide, panel->GetQuiBuyBtn());
    }
}

void MergeGameManager::QuickBuyTutorComplete() {
    _canDrag = true;
    tutorType = MergeTutorType::Merge;
    EventCenter::Broadcast(GameEventType::HideQuickBuyGuide);
    // GetEmptyGrid hands out the last cell first, so on an empty board the weapon just bought sits
    // there and its image suits the merge guide.
    if (!_nodeGrids.empty() && _nodeGrids.back()) {
        EventCenter::Broadcast(GameEventType::ShowMergeGuide, _nodeGrids.back()->ItemImage());
    }
}

// Locks dragging again, so call it after any code that unlocks it.
void MergeGameManager::MergeTutorComplete() {
    _canDrag = false;
    tutorType = MergeTutorType::StartGame;
    EventCenter::Broadcast(GameEventType::HideMergeGuide);
    if (MergePanel* panel = GetMergePanel()) {
        EventCenter::Broadcast(GameEventType::ShowStartGameGuide, panel->GetStartBtn());
    }
}

// Settles which mission is current, then opens either its story or its briefing. A mission picked
// by hand keeps its number because isSelectStageLevel turns the random choice off.
void MergeGameManager::OnStartGameBtnClick() {
    if (!_stagesData) {
        return;
    }
    const int count = _stagesData->GetDatasLength();
    // Mission numbers start at 0, so with 10 missions the last is 9 and the random choice begins
    // once StageLevel reaches 9.
    if (DataManager::StageLevel() >= count - 1 && !isSelectStageLevel) {
        // Once the last mission is unlocked, the start button replays a random earlier one.
        DataManager::SetCurrentStageLevel(engine::Random::Range(1, count - 1));
    }
    _canDrag = false;
    PlayFlowSound(SoundType::InforBg);
    // Must be read after the random choice above, which changes the current mission.
    const BaseStage& stage = _stagesData->GetCurrentStage();
    // With a story the briefing waits for OnPlotsComplete; without one, and for the tutorial
    // mission, it opens at once.
    if (stage.HasPlot && DataManager::CurrentStageLevel() != kTutorialStage) {
        UIManager::Instance()->PushPanel(UIPanelType::PlotPanel);
        if (auto* plot = dynamic_cast<PlotPanel*>(UIManager::Instance()->GetPeekPanel())) {
            plot->SetPlot(stage.plots);
        }
    } else {
        OpenBriefing(stage);
    }
}

void MergeGameManager::OnStageSelectBtnClick(int stage) {
    if (stage > DataManager::StageLevel()) {
        return;  // a locked mission
    }
    // The flag and the number are both set before OnStartGameBtnClick, which could otherwise
    // replace the chosen mission with a random one.
    isSelectStageLevel = true;
    DataManager::SetCurrentStageLevel(stage);
    // Closed before the next panel is pushed, as PopPanelIf acts only on the top of the stack.
    PopPanelIf(UIPanelType::SelectStagePanel);
    OnStartGameBtnClick();
}

void MergeGameManager::ShowSelectStagePanel() {
    // Taken off first, so the option panel does not remain beneath the mission list.
    PopPanelIf(UIPanelType::OptionPanel);
    UIManager::Instance()->PushPanel(UIPanelType::SelectStagePanel);
    if (auto* panel = dynamic_cast<SelectStagePanel*>(UIManager::Instance()->GetPeekPanel()); panel && _stagesData) {
        panel->SetUi(*_stagesData);
    }
}

void MergeGameManager::ShowAchievePanel() {
    _canDrag = false;
    UIManager::Instance()->PushPanel(UIPanelType::AchievePanel);
    if (auto* panel = dynamic_cast<AchievePanel*>(UIManager::Instance()->GetPeekPanel())) {
        panel->SetInfor(DataManager::EarnMultiTime() > 0, Helper::DoubleConvertToString(earnSpeed * _perSecondEarnMulti));
    }
}

void MergeGameManager::ShowDailyPanel() {
    UIManager::Instance()->PushPanel(UIPanelType::DailyPackagePanel);
    if (auto* panel = dynamic_cast<DailyPackagePanel*>(UIManager::Instance()->GetPeekPanel())) {
        panel->SetInfor(DataManager::EarnMultiTime() > 0, Helper::DoubleConvertToString(earnSpeed * _perSecondEarnMulti));
    }
}

void MergeGameManager::SetCanDrag() { _canDrag = true; }

// Shared path of the rewards that need no argument: the given method runs from the video's
// callback, not from this call. The handle and the method pointer are captured by value because
// they outlive this function. Without an ads manager the click does nothing and no reward is
// given.
void MergeGameManager::ShowReward(const std::string& placement, void (MergeGameManager::*reward)()) {
    OrvaneManager* ads = OrvaneManager::Instance();
    if (ads == nullptr) {
        return;
    }
    engine::Handle<MergeGameManager> self(this);
    ads->ShowRewardVideo(placement, [self, reward]() {
        if (MergeGameManager* manager = self.Get()) {
            (manager->*reward)();
        }
    });
}

void MergeGameManager::OnFreeWeaponBtnClick() { ShowReward(Const::GiftBox, &MergeGameManager::GetFreeWeaponReward); }

void MergeGameManager::OnAutoMergeBtnClick() { ShowReward(Const::AutoMerge, &MergeGameManager::AddAutoMergeTime); }

void MergeGameManager::OnMultiEarnBtnClick() { ShowReward(Const::MultiSpeed, &MergeGameManager::GetMultiEarnReward); }

// Does not go through ShowReward, which can only pass on methods without arguments, while this
// reward needs the factor 2.
void MergeGameManager::OnNewItemDoubleBtnClick() {
    OrvaneManager* ads = OrvaneManager::Instance();
    if (ads == nullptr) {
        return;
    }
    engine::Handle<MergeGameManager> self(this);
    ads->ShowRewardVideo(Const::NewWeaponDoubleDiamond, [self]() {
        if (MergeGameManager* manager = self.Get()) {
            manager->NewItemGetDianmond(2);
        }
    });
}

void MergeGameManager::OnNewItemNormalBtnClick() { NewItemGetDianmond(1); }

void MergeGameManager::FreeUpgradeBtnClick() {
    ShowReward(Const::UpgradeWeaponLevel, &MergeGameManager::GetFreeUpgradeReward);
}

// The gift adds to what is left, so 3 remaining become 18. OnQuickBtnClick then spends these
// before coins.
void MergeGameManager::GetFreeWeaponReward() {
    PopPanelIf(UIPanelType::FreeWeaponPanel);
    DataManager::SetFreeWeaponCount(DataManager::SaturatedSum(DataManager::FreeWeaponCount(), kFreeWeaponGift));
    EventCenter::Broadcast(GameEventType::UpdateFreeWeaponTxt);
    CountVideo();
    EventCenter::Broadcast(GameEventType::UpdateVideoAdsCount);
    EventCenter::Broadcast(GameEventType::FixedGiftBox);
}

void MergeGameManager::AddAutoMergeTime() {
    DataManager::SetAutoMergeTime(DataManager::AutoMergeTime() + kAutoMergeBoostSeconds);
    // Needed as well as the time, since FixedUpdate looks only at this flag to decide whether to
    // merge.
    _IsAutoMerge = true;
    EventCenter::Broadcast(GameEventType::UpdateAutoMergeTimeUi);
    CountVideo();
    EventCenter::Broadcast(GameEventType::UpdateVideoAdsCount);
}

void MergeGameManager::GetMultiEarnReward() {
    // Set before UpdateMiltiEarnUi, which computes the new texts from it. The stored copy lets
    // IniteMergeGame restore the boost later.
    _perSecondEarnMulti = kMultiEarnFactor;
    DataManager::SetPerSecondEarnMulti(kMultiEarnFactor);
    DataManager::SetEarnMultiTime(DataManager::EarnMultiTime() + kMultiEarnSeconds);
    UpdateMiltiEarnUi(true);
    CountVideo();
    EventCenter::Broadcast(GameEventType::UpdateVideoAdsCount);
}

// Pays the first-time diamonds of the current best level times multi: 10 diamonds become 20 after
// a video. Without weapon data the reward is 0, but the panel still closes and dragging returns.
void MergeGameManager::NewItemGetDianmond(int multi) {
    const int first = _itemNodeData ? _itemNodeData->GetFirstDiamond(DataManager::CurrentMaxItemLevel()) : 0;
    // Widened to long long before multiplying, so the product cannot overflow an int.
    DataManager::SetDiamond(DataManager::SaturatedSum(DataManager::Diamond(), static_cast<long long>(multi) * first));
    PopPanelIf(UIPanelType::NewItemPanel);
    EventCenter::Broadcast(GameEventType::UpdateDiamondUi);
    _canDrag = true;
    // A factor of 2 comes only from the video button, so it also tells that a video was watched.
    if (multi == 2) {
        CountVideo();
    }
    // Comes last because MergeTutorComplete locks dragging, which the lines above have just
    // unlocked.
    if (tutorType == MergeTutorType::Merge) {
        MergeTutorComplete();
    }
}

// Raises the cell held in touchEndNode to one below the best level, so to 9 when the best is 10.
// If that cell is gone, the panel closes and nothing else changes.
void MergeGameManager::GetFreeUpgradeReward() {
    PopPanelIf(UIPanelType::WeaponFreeUpPanel);
    if (NodeGridComponent* cell = touchEndNode.Get()) {
        SetNodeGridLevel(cell, DataManager::CurrentMaxItemLevel() - 1);
        EventCenter::Broadcast(GameEventType::UpdateEarnSpeedUi, ReCaculateEarnSpeed());
    }
}

// Closes the panel only if it is on top, the last entry of the stack. Rewards arrive from video
// callbacks, when another panel may have come up; that one is then left alone, and so is a panel
// of this type further down.
void MergeGameManager::PopPanelIf(UIPanelType type) {
    UIManager* ui = UIManager::Instance();
    const auto stack = ui->StackTypes();
    if (!stack.empty() && stack.back() == type) {
        ui->PopPanel();
    }
}
