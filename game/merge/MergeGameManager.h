#pragma once
// The merge scene's controller. It runs the board (drags that merge, swap, move or sell
// weapons, the equip marker, automatic merging), buying (quick buy, the shop, warnings), the
// earnings (the one-second income tick, the two boosts, offline income) and the scene's flow:
// which screen the scene opens with, the tutorial hand-offs, starting and picking missions, and
// the rewards of the rewarded videos offered on the merge screens. One copy lives in the merge
// scene and goes with it.
#include <memory>
#include <string>
#include <vector>

#include <glm/vec3.hpp>
#include <nlohmann/json.hpp>

#include "engine/physics/RaycastHit.h"
#include "engine/render/Camera.h"
#include "engine/core/Ray.h"
#include "engine/scene/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/tween/TweenHandle.h"
#include "game/core/Singleton.h"
#include "game/merge/ItemNodeDatas.h"
#include "game/merge/MergeTutorType.h"
#include "game/shoot/StagesData.h"
#include "game/ui/UIPanelType.h"

class NodeGridComponent;
class ShopPanel;
class WarningUi;
class MergePanel;

class MergeGameManager : public Singleton<MergeGameManager> {
public:
    const char* TypeName() const override { return "MergeGameManager"; }

    // Creation: registers the controller, restores the native screen size, keeps the screen on.
    void Awake() override;
    // Scene start: opens the story, the briefing or the board by mission progress.
    void Start() override;
    // The board's touch handling.
    void Update() override;
    // The income tick, the boost countdowns and the automatic merge attempts.
    void FixedUpdate() override;
    // Removes the event handlers added at scene start.
    void OnDestroy() override;

    // Whether touches and automatic merges are allowed.
    bool canDrag() const { return _canDrag; }
    void SetCanDrag(bool value) { _canDrag = value; }

    // ---- Board ----
    // Starts the board: takes the cells, restores their levels and the equip marker.
    void IniteGridLevel();
    // Merges the weapon of beginNode into endNode and hides moveObj.
    void MergeObj(NodeGridComponent* beginNode, NodeGridComponent* endNode, engine::GameObject* moveObj);
    // Sets a cell's level, its display and its stored value (nothing when unchanged).
    void SetNodeGridLevel(NodeGridComponent* nodeGrid, int level);
    // One automatic merge attempt: the first equal pair in board order flies together.
    void AutoMerge();
    // Shows the drag image over a cell with the picture of its weapon.
    void CreateTempGridItem(NodeGridComponent* grid);
    // Flies the drag image back to the cell it was lifted from.
    void TouchObjBackToBegin();
    // Stops the pulsing of equal weapons (their pictures return to full size).
    void ClearScaleTween();
    // The touch point in world space at the canvas's depth.
    glm::vec3 ConvertScreenTouchToPosition() const;

    // ---- Buying ----
    // The cell a bought weapon goes to (the last empty one), or null on a full board.
    NodeGridComponent* GetEmptyGrid() const;
    // Pays for one weapon of level and places it; false when refused.
    bool BuyItem(int level);
    // Chooses the quick-buy level by price and announces it.
    void UpdateQuiBuyLevel();
    // The quick-buy level for the best level max, from the prices of levels max - 4, max - 5
    // and max - 6 (used only when max is 6 or more).
    static int ChooseQuickBuyLevel(int max, double p4, double p5, double p6);
    // The quick-buy button: places a free weapon if any are left, else buys one.
    void OnQuickBtnClick();
    // A shop row's buy button.
    void OnShopItemBuyBtnClick(int level);
    // Opens the shop and fills its rows.
    void OnShopBtnClick();
    // Refreshes which coin rows of the shop can be bought.
    void UpdateShopItemCanbuy();
    // The cheapest diamond price in the shop (the largest int when none is sold for diamonds).
    int GetMinDiamondPrice() const;
    // Shows a short warning text unless one is on screen already.
    void CreateWarning(std::string str);

    // ---- Earnings ----
    // Recomputes the board's income per second and returns its text (multiplier included).
    std::string ReCaculateEarnSpeed();
    // The coin text of a cell of level: three seconds of its income.
    std::string GetNodeGridEarnStr(int level) const;
    // Refreshes every display that depends on the earning multiplier.
    void UpdateMiltiEarnUi(bool isMulti);
    // Stores the wall clock as the time offline income counts from.
    void SaveLocalTime();
    // Measures the time away, offers offline income and counts the day's first start.
    void GetLocalOffTime();
    // Pays the offline income multi times and closes its pop-up.
    void GetOfflineEarn(int multi);
    // The offline pop-up's collect button.
    void OnOfflineGetBtnClick();
    // The offline pop-up's triple button (a rewarded video).
    void OnOfflineThreeBtnClick();

    // ---- Flow ----
    // Starts the board and its screen.
    void IniteMergeGame();
    // Adds the scene's event handlers.
    void AddListener();
    // Removes them.
    void RemoveListener();
    // A story button that leads to the mission briefing.
    void OnPlotsComplete();
    // A story button that opens the board with the tutorial.
    void ClosePlotsAndIniteMerge();
    // A story button that returns to the board.
    void PlotToBeContinueBtn();
    // The start button: opens the story or briefing of the mission to play.
    void OnStartGameBtnClick();
    // A mission picked in the selection panel.
    void OnStageSelectBtnClick(int stage);
    // Opens the mission selection from the options.
    void ShowSelectStagePanel();
    // Opens the achievements.
    void ShowAchievePanel();
    // Opens the daily diamond package.
    void ShowDailyPanel();
    // The shop was closed: touches are allowed again.
    void SetCanDrag();
    // The free-weapon offer's video button.
    void OnFreeWeaponBtnClick();
    // The auto-merge button's video.
    void OnAutoMergeBtnClick();
    // The earning boost offer's video button.
    void OnMultiEarnBtnClick();
    // The new-weapon pop-up's double button (a video).
    void OnNewItemDoubleBtnClick();
    // The new-weapon pop-up's collect button.
    void OnNewItemNormalBtnClick();
    // The free upgrade offer's video button.
    void FreeUpgradeBtnClick();

    // First tutorial step: buy a weapon with quick buy.
    void IniteTutor();
    // Second step: merge two weapons.
    void QuickBuyTutorComplete();
    // Last step: start the mission.
    void MergeTutorComplete();

    // Reward: 15 free weapons.
    void GetFreeWeaponReward();
    // Reward: 180 s of automatic merging.
    void AddAutoMergeTime();
    // Reward: five-fold income for 200 s more.
    void GetMultiEarnReward();
    // The new weapon's first-time diamonds, multi times.
    void NewItemGetDianmond(int multi);
    // Reward: the merged weapon raised to one level below the best.
    void GetFreeUpgradeReward();

    // ---- State (names as the scene's design uses them) ----
    engine::Handle<engine::Camera> _MainCamera;
    bool _IsBeginDrag = false;
    bool _AutoMergeTween = false;
    bool _IsAutoMerge = false;
    engine::Ray ray;
    engine::RaycastHit hit;
    engine::Handle<NodeGridComponent> touchBeganNode;
    engine::Handle<NodeGridComponent> touchEndNode;
    engine::Handle<engine::GameObject> tempTouchObj;
    engine::Handle<engine::GameObject> _canvas;
    float _canvasZ = 0.0f;
    std::shared_ptr<const ItemNodeDatas> _itemNodeData;
    std::shared_ptr<const StagesData> _stagesData;
    std::vector<engine::Handle<NodeGridComponent>> _nodeGrids;
    int _quickBuyLevel = 1;
    int _saveTimeCount = 0;
    int _perSecondEarnMulti = 1;
    engine::Handle<ShopPanel> shopPanel;
    bool _canDrag = false;
    bool hasInite = false;
    float _earnTimer = 0.0f;
    float _earnMultiTimer = 0.0f;
    float _autoMergeTimer = 0.0f;
    float _deltaFixedTime = 0.02f;
    double earnSpeed = 0.0;
    double offTime = 0.0;
    MergeTutorType tutorType = MergeTutorType::Null;
    std::vector<engine::TweenHandle> touchScaleTweeners;
    engine::Handle<engine::GameObject> canvas;
    std::shared_ptr<const nlohmann::json> warningUi;
    engine::Handle<WarningUi> tempWarning;
    bool isSelectStageLevel = false;

private:
    // The three touch phases of the board.
    void OnTouchDown();
    void OnTouchHeld();
    void OnTouchUp();
    // The cell under the touch point (ray from the main camera), or null; hit keeps the hit.
    NodeGridComponent* RaycastCell();
    // The rules of a drop outside the tutorial; true when the drop was used.
    bool DropOnBoard(NodeGridComponent* begin);
    // Moves the equip marker from one cell to another.
    void MoveEquip(NodeGridComponent* from, NodeGridComponent* to);
    // A picture object like the cell's weapon image, under the canvas at the image's place.
    engine::GameObject* CopyItemImage(NodeGridComponent* grid, const std::string& name);
    // Ends a drag that an automatic merge interrupts.
    void CancelDrag();
    // The free upgrade offer after a merge to level.
    void OfferFreeUpgrade(NodeGridComponent* endNode, int level);
    // The merge panel, when it exists.
    MergePanel* GetMergePanel() const;
    // Pops the top panel when it is of type (never another one).
    void PopPanelIf(UIPanelType type);
    // The board's weapon catalogue row count (0 without a catalogue).
    int ItemsLength() const;
    // Shows a rewarded video for placement and runs reward on this controller when it pays.
    void ShowReward(const std::string& placement, void (MergeGameManager::*reward)());

    // The fly-back move of the drag image, completed when a new drag starts.
    engine::TweenHandle backTween_;
    bool listenersAdded_ = false;
};
