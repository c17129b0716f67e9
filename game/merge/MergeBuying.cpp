// Buying: quick buy, the shop, free weapons and the warning texts of refused purchases.
#include <limits>

#include "engine/scene/Prefab.h"
#include "engine/resources/Resources.h"
#include "game/audio/SoundManager.h"
#include "game/core/DataManager.h"
#include "game/core/EventCenter.h"
#include "game/core/Helper.h"
#include "game/merge/MergeGameManager.h"
#include "game/merge/ShopItemType.h"
#include "game/merge/ShopItemUiStruct.h"
#include "game/merge/screens/NodeGridComponent.h"
#include "game/merge/screens/ShopPanel.h"
#include "game/sdk/OrvaneManager.h"
#include "game/shoot/targets/WarningUi.h"
#include "game/ui/UIManager.h"

namespace {
// The template of the warning strip.
constexpr const char* kWarningPath = "UI/WarningUi";
// Below this best level quick buy always buys level 1 and only level 1 is sold for coins.
constexpr int kQuickBuyMinLevel = 6;

// Without an ads manager this is false, so BuyItem then shows only the warning and offers no
// panel.
bool VideoReady() {
    const OrvaneManager* ads = OrvaneManager::Instance();
    return ads != nullptr && ads->RewardVideoIsReady();
}

void PlayCollar() {
    if (SoundManager* sound = SoundManager::Instance()) {
        sound->PlaySound(SoundType::Collar);
    }
}

// Linear in the level: level 7 gives 20 * 7 + 40 = 180, level 8 gives 200.
int DiamondPrice(int level) { return 20 * level + 40; }
}  // namespace

// Searches from the last cell to the first, so purchases fill the board from its end;
// QuickBuyTutorComplete relies on this when it shows the last cell's image. A level of 0 or less
// marks an empty cell, and cells that no longer exist are skipped.
NodeGridComponent* MergeGameManager::GetEmptyGrid() const {
    for (auto it = _nodeGrids.rbegin(); it != _nodeGrids.rend(); ++it) {
        if (NodeGridComponent* cell = it->Get(); cell != nullptr && cell->Level() <= 0) {
            return cell;
        }
    }
    return nullptr;
}

// Returns true only once the weapon is paid for and placed. Each refusal leaves before money or
// cells change, so callers can use the result to decide whether to refresh prices or advance the
// tutorial.
bool MergeGameManager::BuyItem(int level) {
    // Only weapons of the catalogue can be bought.
    if (!_itemNodeData || level < 1 || level >= _itemNodeData->GetItemsLength()) {
        return false;
    }
    // The cell is found before the price is looked at, so a full board never costs the player
    // anything.
    NodeGridComponent* cell = GetEmptyGrid();
    if (cell == nullptr) {
        CreateWarning("No vacancies");
        return false;
    }
    const double price = _itemNodeData->GetItemPrice(level);
    const int max = DataManager::CurrentMaxItemLevel();
    // Level 1 and levels up to max - 4 cost coins, the rest diamonds. With max = 10, levels 1 to 6
    // take coins and 7 upwards diamonds; with max = 5 only level 1 takes coins. OnShopBtnClick
    // draws the same border, so change both together.
    if (level == 1 || level < max - 3) {
        if (price > DataManager::Coins()) {
            // The free weapon panel leads to a rewarded video, so it is opened only when one is
            // ready; the warning appears either way.
            if (VideoReady()) {
                UIManager::Instance()->PushPanel(UIPanelType::FreeWeaponPanel);
            }
            CreateWarning("Shortage of coins");
            return false;
        }
        DataManager::ChangeCoins(-price);
        EventCenter::Broadcast(GameEventType::UpdateCoinTxt);
    } else {
        if (price > DataManager::Diamond()) {
            if (VideoReady()) {
                ShowDailyPanel();
            }
            CreateWarning("Shortage of diamond");
            return false;
        }
        DataManager::SetDiamond(DataManager::Diamond() - static_cast<int>(price));
        EventCenter::Broadcast(GameEventType::UpdateDiamondUi);
    }
    PlayCollar();
    // The level must be in the cell before ReCaculateEarnSpeed below, which sums the levels on the
    // board.
    SetNodeGridLevel(cell, level);
    DataManager::AddWeaponCount(level, 1);
    DataManager::AddShopItemBuyCount(level);
    EventCenter::Broadcast(GameEventType::UpdateEarnSpeedUi, ReCaculateEarnSpeed());
    return true;
}

// Weighs one weapon of max - 4 against two of max - 5 and four of max - 6. With max = 10 and p4 =
// 1000, p5 = 450 picks level 5; p5 = 600 with p6 = 240 picks level 4; p5 = 600 with p6 = 300 stays
// at level 6. The max - 5 test comes first and wins when both hold.
int MergeGameManager::ChooseQuickBuyLevel(int max, double p4, double p5, double p6) {
    if (p5 < p4 * 0.5) {
        return max - 5;
    }
    if (p6 < p4 * 0.25) {
        return max - 6;
    }
    return max - 4;
}

// Stores the level that OnQuickBtnClick will buy and sends the same level and its price to the
// button, so what is shown and what is bought agree. Call it after anything that changes the best
// level or the prices.
void MergeGameManager::UpdateQuiBuyLevel() {
    const int max = DataManager::CurrentMaxItemLevel();
    int level = 1;
    if (max >= kQuickBuyMinLevel && _itemNodeData) {
        level = ChooseQuickBuyLevel(max, _itemNodeData->GetItemPrice(max - 4), _itemNodeData->GetItemPrice(max - 5),
                                    _itemNodeData->GetItemPrice(max - 6));
    }
    _quickBuyLevel = level;
    const double price = _itemNodeData ? _itemNodeData->GetItemPrice(level) : 0.0;
    EventCenter::Broadcast(GameEventType::UpdateQuickBuyBtnUi, level, Helper::DoubleConvertToString(price));
}

// Free weapons are used up before any coins are spent. Both branches return early when nothing was
// placed, so the quick buy level is recomputed only after a success.
void MergeGameManager::OnQuickBtnClick() {
    if (DataManager::FreeWeaponCount() <= 0) {
        if (!BuyItem(_quickBuyLevel)) {
            return;
        }
        if (tutorType == MergeTutorType::QuickBuy) {
            QuickBuyTutorComplete();
        }
    } else {
        NodeGridComponent* cell = GetEmptyGrid();
        if (cell == nullptr) {
            CreateWarning("No vacancies");
            return;
        }
        // Places the level chosen earlier, before UpdateQuiBuyLevel below can pick another one.
        SetNodeGridLevel(cell, _quickBuyLevel);
        DataManager::AddWeaponCount(_quickBuyLevel, 1);
        DataManager::SetFreeWeaponCount(DataManager::FreeWeaponCount() - 1);
        EventCenter::Broadcast(GameEventType::UpdateFreeWeaponTxt);
        EventCenter::Broadcast(GameEventType::UpdateEarnSpeedUi, ReCaculateEarnSpeed());
        PlayCollar();
    }
    UpdateQuiBuyLevel();
}

void MergeGameManager::OnShopItemBuyBtnClick(int level) {
    if (BuyItem(level)) {
        UpdateShopItemCanbuy();
        UpdateQuiBuyLevel();
    }
}

void MergeGameManager::OnShopBtnClick() {
    _canDrag = false;
    UIManager* ui = UIManager::Instance();
    ui->PushPanel(UIPanelType::ShopPanel);
    // The handle is filled from the top of the panel stack, which is why the push has to come
    // first; later calls and UpdateShopItemCanbuy reuse it.
    if (!shopPanel) {
        shopPanel = dynamic_cast<ShopPanel*>(ui->GetPeekPanel());
    }
    ShopPanel* shop = shopPanel.Get();
    if (shop == nullptr || !_itemNodeData) {
        return;
    }
    const int max = DataManager::CurrentMaxItemLevel();
    const double coins = DataManager::Coins();
    for (int level = 1; level < _itemNodeData->GetItemsLength(); ++level) {
        const auto image = _itemNodeData->GetItemImage(level);
        const std::string name = _itemNodeData->GetItemName(level);
        // Sorts the rows by best level. With max = 10, levels 1 to 6 are coin rows, 7 to 9 diamond
        // rows, 10 is Current and 11 upwards are locked. With max = 3, level 1 is a coin row, 2
        // and 3 are Current and the rest locked.
        const bool coinRow = max >= kQuickBuyMinLevel ? level <= max - 4 : level == 1;
        if (coinRow) {
            const double price = _itemNodeData->GetItemPrice(level);
            const ShopItemType type = price < coins ? ShopItemType::EnoughBuy : ShopItemType::NoEnoughBuy;
            shop->ShowItem(level, type, ShopItemUiStruct{image, name, Helper::DoubleConvertToString(price), price});
        } else if (max >= kQuickBuyMinLevel && level < max) {
            shop->ShowItem(level, ShopItemType::Diamond,
                           ShopItemUiStruct{image, name, std::to_string(DiamondPrice(level)), 0.0});
        } else if (level <= max) {
            shop->ShowItem(level, ShopItemType::Current, ShopItemUiStruct{image, name, "- -", 0.0});
        } else {
            shop->ShowItem(level, ShopItemType::Lock, ShopItemUiStruct{});
        }
    }
    shop->SetInite(true);
    shop->SetInfor(DataManager::EarnMultiTime() > 0, Helper::DoubleConvertToString(earnSpeed * _perSecondEarnMulti));
}

// Refreshes only the coin rows, as only they depend on the coin balance. Does nothing until the
// shop has been opened once, because shopPanel is empty before that.
void MergeGameManager::UpdateShopItemCanbuy() {
    ShopPanel* shop = shopPanel.Get();
    if (shop == nullptr || !_itemNodeData) {
        return;
    }
    const int max = DataManager::CurrentMaxItemLevel();
    const int last = max < kQuickBuyMinLevel ? 1 : max - 4;
    const double coins = DataManager::Coins();
    for (int level = 1; level <= last; ++level) {
        const double price = _itemNodeData->GetItemPrice(level);
        // A price equal to the balance counts as affordable, matching BuyItem, which refuses only
        // when the price is higher.
        shop->SetCanBuy(level, price <= coins, Helper::DoubleConvertToString(price));
    }
}

// The cheapest diamond row is the first above the coin rows: with max = 10 that is level 7, so
// 180. When max is 3 or less the result is the largest int, which no int balance can exceed.
int MergeGameManager::GetMinDiamondPrice() const {
    const int level = DataManager::CurrentMaxItemLevel() - 3;
    return level < 1 ? std::numeric_limits<int>::max() : DiamondPrice(level);
}

void MergeGameManager::CreateWarning(std::string str) {
    if (!warningUi) {
        warningUi = engine::Resources::LoadJson(kWarningPath);
    }
    // One strip at a time: while one is visible, a new text is dropped and the old one stays. A
    // strip already being destroyed does not count, so the next warning is not lost to it.
    if (WarningUi* shown = tempWarning.Get();
        shown != nullptr && shown->GetGameObject()->ActiveInHierarchy() && !shown->GetGameObject()->IsDestroying()) {
        return;
    }
    engine::GameObject* object = engine::Prefab::Instantiate(kWarningPath, canvas.Get());
    tempWarning = object->GetComponent<WarningUi>();
    if (WarningUi* warning = tempWarning.Get()) {
        warning->SetWarning(str);
    }
}
