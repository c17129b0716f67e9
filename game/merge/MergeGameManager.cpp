/*
 * Boots the merge scene's controller and ties it to the event bus. Awake sets up the screen; Start
 * copies the stage level, opens a story, a briefing or the board, and adds the listeners last;
 * OnDestroy takes them off again. After that, UI events sent through EventCenter drive the
 * controller, with members of the same class as handlers. A duplicate singleton leaves Awake and
 * Start early, and listenersAdded_ records whether there is anything to remove.
 */
#include "game/merge/MergeGameManager.h"

#include "engine/core/Screen.h"
#include "engine/scene/ComponentRegistry.h"
#include "game/audio/SoundManager.h"
#include "game/core/DataManager.h"
#include "game/core/EventCenter.h"
#include "game/shoot/InforPanel.h"
#include "game/shoot/PlotPanel.h"
#include "game/ui/UIManager.h"

namespace {
// Initialising this constant is what performs the registration. The strings are the names the
// component and its two data fields are looked up by, so they are separate from the C++
// identifiers and do not follow a rename.
const bool mergeGameManagerRegistered = engine::ComponentRegistry::Register<MergeGameManager>("MergeGameManager", [](auto& type) {
    MergeGameManager::SingletonFields(type);
    type.Field("_itemNodeData", &MergeGameManager::_itemNodeData)
        .Field("_stagesData", &MergeGameManager::_stagesData);
});

// The screen never dims while the game runs.
constexpr int kNeverSleep = -1;

// Without a SoundManager the call does nothing, so the scene's flow goes on in silence.
void PlayManagerSound(SoundType type) {
    if (SoundManager* sound = SoundManager::Instance()) {
        sound->PlaySound(type);
    }
}

// The story of the current mission, on a freshly pushed story panel.
void PushStory(const StagesData& stages) {
    // The panel has to be pushed before it is peeked, because the plots go to whatever is on top
    // of the stack. The cast gives null when the top panel is of another type, and then no plots
    // are set.
    UIManager::Instance()->PushPanel(UIPanelType::PlotPanel);
    if (auto* plot = dynamic_cast<PlotPanel*>(UIManager::Instance()->GetPeekPanel())) {
        plot->SetPlot(stages.GetCurrentStage().plots);
    }
}
}  // namespace

void MergeGameManager::Awake() {
    Singleton<MergeGameManager>::Awake();
    // The base Awake runs first; a duplicate then stops here, before it touches the screen
    // settings.
    if (IsDuplicate()) {
        return;
    }
    engine::Screen::SetResolution(DataManager::IniteScreenWidth(), DataManager::IniteScreenHeight());
    engine::Screen::SetSleepTimeout(kNeverSleep);
}

void MergeGameManager::Start() {
    // Tested again because the early return in Awake does not itself keep Start from running. A
    // duplicate must not open panels or add a second set of listeners.
    if (IsDuplicate()) {
        return;
    }
    // Must come before the branches, which read CurrentStageLevel and not StageLevel; a different
    // current stage left from before is overwritten here.
    DataManager::SetCurrentStageLevel(DataManager::StageLevel());
    UIManager::Instance()->ClearPanelData();
    canvas = engine::GameObject::Find("Canvas");

    const int stage = DataManager::CurrentStageLevel();
    // Stages 1 and 2 open with a story, and so does stage 4 until the merge tutorial is complete;
    // stage 3 opens with a briefing. Stage 4 with the tutorial done, or stage 7, falls through to
    // the board. Without _stagesData both conditions fail, so any stage opens the board.
    if (_stagesData && (stage == 1 || stage == 2 || (stage == 4 && !DataManager::MergeTutorComplete()))) {
        PushStory(*_stagesData);
    } else if (_stagesData && stage == 3) {
        UIManager::Instance()->PushPanel(UIPanelType::InforPanel);
        if (auto* infor = dynamic_cast<InforPanel*>(UIManager::Instance()->GetPeekPanel())) {
            infor->SetStageInfor(_stagesData->GetCurrentStage());
        }
    } else {
        // This branch alone starts the board and its music at once; after a story the board waits
        // for a later event such as ClosePlotsAndIniteMerge.
        PlayManagerSound(SoundType::MergeBg);
        IniteMergeGame();
    }
    // Reached from all three paths, because the story's buttons report back through these events
    // just as the board's do.
    AddListener();
}

void MergeGameManager::OnDestroy() {
    // The flag is still false for a duplicate, or for an object destroyed before Start, so neither
    // tries to remove handlers it never added.
    if (listenersAdded_) {
        RemoveListener();
    }
}

// The template arguments of each CallBack must fit the handler's parameters: ShopItemBuyClick and
// StageSelectBtnClick carry an int, ShowWarning a string, the others nothing. A listener added
// here needs its twin in RemoveListener, or its callback would still point at the controller after
// it is destroyed.
void MergeGameManager::AddListener() {
    using M = MergeGameManager;
    EventCenter::AddListener(GameEventType::ShopItemBuyClick, CallBack<int>(this, &M::OnShopItemBuyBtnClick));
    // SetCanDrag is overloaded; CallBack<> selects the version without parameters, not the setter
    // that takes a bool.
    EventCenter::AddListener(GameEventType::ShopPanelClosed, CallBack<>(this, &M::SetCanDrag));
    EventCenter::AddListener(GameEventType::OfflineGetBtnClick, CallBack<>(this, &M::OnOfflineGetBtnClick));
    EventCenter::AddListener(GameEventType::OfflineThreeBtnClick, CallBack<>(this, &M::OnOfflineThreeBtnClick));
    EventCenter::AddListener(GameEventType::MultiEarnBtnClick, CallBack<>(this, &M::OnMultiEarnBtnClick));
    EventCenter::AddListener(GameEventType::NewItemDoubleBtnClick, CallBack<>(this, &M::OnNewItemDoubleBtnClick));
    EventCenter::AddListener(GameEventType::NewItemNormalBtnClick, CallBack<>(this, &M::OnNewItemNormalBtnClick));
    EventCenter::AddListener(GameEventType::PlotsComplete, CallBack<>(this, &M::OnPlotsComplete));
    EventCenter::AddListener(GameEventType::ClosePlotsAndIniteMerge, CallBack<>(this, &M::ClosePlotsAndIniteMerge));
    EventCenter::AddListener(GameEventType::StartGameBtnClick, CallBack<>(this, &M::OnStartGameBtnClick));
    EventCenter::AddListener(GameEventType::FreeWeaponBtnClick, CallBack<>(this, &M::OnFreeWeaponBtnClick));
    EventCenter::AddListener(GameEventType::ShowWarning, CallBack<std::string>(this, &M::CreateWarning));
    EventCenter::AddListener(GameEventType::AutoMergeBtnClick, CallBack<>(this, &M::OnAutoMergeBtnClick));
    EventCenter::AddListener(GameEventType::StageSelectBtnClick, CallBack<int>(this, &M::OnStageSelectBtnClick));
    EventCenter::AddListener(GameEventType::ShowSelectStagePanelClick, CallBack<>(this, &M::ShowSelectStagePanel));
    EventCenter::AddListener(GameEventType::PlotToBeContinueBtn, CallBack<>(this, &M::PlotToBeContinueBtn));
    EventCenter::AddListener(GameEventType::ShowAchievePanel, CallBack<>(this, &M::ShowAchievePanel));
    EventCenter::AddListener(GameEventType::FreeUpBtnClick, CallBack<>(this, &M::FreeUpgradeBtnClick));
    EventCenter::AddListener(GameEventType::ShowDailyPanel, CallBack<>(this, &M::ShowDailyPanel));
    listenersAdded_ = true;
}

// Builds new CallBack objects instead of keeping the old ones, so each line has to repeat the
// event, object and method given in AddListener to identify the same handler.
void MergeGameManager::RemoveListener() {
    using M = MergeGameManager;
    EventCenter::RemoveListener(GameEventType::ShopItemBuyClick, CallBack<int>(this, &M::OnShopItemBuyBtnClick));
    EventCenter::RemoveListener(GameEventType::ShopPanelClosed, CallBack<>(this, &M::SetCanDrag));
    EventCenter::RemoveListener(GameEventType::OfflineGetBtnClick, CallBack<>(this, &M::OnOfflineGetBtnClick));
    EventCenter::RemoveListener(GameEventType::OfflineThreeBtnClick, CallBack<>(this, &M::OnOfflineThreeBtnClick));
    EventCenter::RemoveListener(GameEventType::MultiEarnBtnClick, CallBack<>(this, &M::OnMultiEarnBtnClick));
    EventCenter::RemoveListener(GameEventType::NewItemDoubleBtnClick, CallBack<>(this, &M::OnNewItemDoubleBtnClick));
    EventCenter::RemoveListener(GameEventType::NewItemNormalBtnClick, CallBack<>(this, &M::OnNewItemNormalBtnClick));
    EventCenter::RemoveListener(GameEventType::PlotsComplete, CallBack<>(this, &M::OnPlotsComplete));
    EventCenter::RemoveListener(GameEventType::ClosePlotsAndIniteMerge, CallBack<>(this, &M::ClosePlotsAndIniteMerge));
    EventCenter::RemoveListener(GameEventType::StartGameBtnClick, CallBack<>(this, &M::OnStartGameBtnClick));
    EventCenter::RemoveListener(GameEventType::FreeWeaponBtnClick, CallBack<>(this, &M::OnFreeWeaponBtnClick));
    EventCenter::RemoveListener(GameEventType::ShowWarning, CallBack<std::string>(this, &M::CreateWarning));
    EventCenter::RemoveListener(GameEventType::AutoMergeBtnClick, CallBack<>(this, &M::OnAutoMergeBtnClick));
    EventCenter::RemoveListener(GameEventType::StageSelectBtnClick, CallBack<int>(this, &M::OnStageSelectBtnClick));
    EventCenter::RemoveListener(GameEventType::ShowSelectStagePanelClick, CallBack<>(this, &M::ShowSelectStagePanel));
    EventCenter::RemoveListener(GameEventType::PlotToBeContinueBtn, CallBack<>(this, &M::PlotToBeContinueBtn));
    EventCenter::RemoveListener(GameEventType::ShowAchievePanel, CallBack<>(this, &M::ShowAchievePanel));
    EventCenter::RemoveListener(GameEventType::FreeUpBtnClick, CallBack<>(this, &M::FreeUpgradeBtnClick));
    EventCenter::RemoveListener(GameEventType::ShowDailyPanel, CallBack<>(this, &M::ShowDailyPanel));
    listenersAdded_ = false;
}
