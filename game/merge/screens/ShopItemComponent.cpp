/*
 * Maps a level's shop state onto the row's visible widgets and texts. UpdateShopItemUi is the full
 * refresh, while SetCanbuy only flips a row between its buyable and greyed look and may replace
 * the price. Presses leave as events, with the purchase event carrying the level stored by the
 * last fill.
 */
#include "game/merge/screens/ShopItemComponent.h"

#include <type_traits>

#include "engine/scene/ComponentRegistry.h"
#include "game/core/DataManager.h"
#include "game/core/EventCenter.h"

namespace {
const bool shopItemComponentRegistered = engine::ComponentRegistry::Register<ShopItemComponent>("ShopItemComponent", [](auto& type) {
    type.Field("_itemImage", &ShopItemComponent::_itemImage)
        .Field("_levelTxt", &ShopItemComponent::_levelTxt)
        .Field("_nameTxt", &ShopItemComponent::_nameTxt)
        .Field("_enoughPriceTxt", &ShopItemComponent::_enoughPriceTxt)
        .Field("_notEnoughPriceTxt", &ShopItemComponent::_notEnoughPriceTxt)
        .Field("_buyBtn", &ShopItemComponent::_buyBtn)
        .Field("_canBuyBtn", &ShopItemComponent::_canBuyBtn)
        .Field("_coinImage", &ShopItemComponent::_coinImage)
        .Field("_diamondImage", &ShopItemComponent::_diamondImage)
        .Field("_cantBuyBtn", &ShopItemComponent::_cantBuyBtn)
        .Field("_lockBtn", &ShopItemComponent::_lockBtn)
        .Field("lockImg", &ShopItemComponent::lockImg)
        .Field("_currentMark", &ShopItemComponent::_currentMark);
});

// The best level reached must be above this for the greyed block to warn.
constexpr int kWarnAboveMaxLevel = 5;

void Show(engine::GameObject* object, bool shown) {
    if (object != nullptr) {
        object->SetActive(shown);
    }
}

// Accepts handles to components as well as to game objects; a component is shown through the
// object it sits on. The compile-time branch is needed so that each handle type compiles only the
// call that suits it. Empty handles are skipped, which lets optional widgets stay unset.
template <typename C>
void Show(const engine::Handle<C>& widget, bool shown) {
    if (C* c = widget.Get()) {
        if constexpr (std::is_same_v<C, engine::GameObject>) {
            Show(c, shown);
        } else {
            Show(c->GetGameObject(), shown);
        }
    }
}

void SetItemText(const engine::Handle<engine::Text>& text, const std::string& value) {
    if (engine::Text* t = text.Get()) {
        t->SetText(value);
    }
}
}  // namespace

void ShopItemComponent::UpdateShopItemUi(int level, ShopItemType shopItemType, const ShopItemUiStruct& shopItem) {
    // The level −1 marks a row that was never filled. Binding the buttons only then keeps a
    // refilled row from raising several events for one press, so real levels must never be −1.
    if (_level == -1) {
        if (engine::Button* buy = _buyBtn.Get()) {
            buy->AddListener([this] { OnBuyBtnClick(); });
        }
        if (engine::Button* greyed = _canBuyBtn.Get()) {
            greyed->AddListener([this] { OnCanBuyBtnClick(); });
        }
    }
    _level = level;
    SetItemText(_levelTxt, std::to_string(level));

    const bool locked = shopItemType == ShopItemType::Lock;
    const bool forSale = shopItemType == ShopItemType::Diamond || shopItemType == ShopItemType::EnoughBuy;
    Show(_itemImage, !locked);
    Show(lockImg, locked);
    Show(_buyBtn, forSale);
    // The best level reached shares the greyed block with a row whose price cannot be paid; only
    // the price text tells them apart.
    Show(_cantBuyBtn, shopItemType == ShopItemType::Current || shopItemType == ShopItemType::NoEnoughBuy);
    Show(_lockBtn, locked);
    // The best level is read at fill time, so the row must be filled again for the mark to follow
    // a change.
    Show(_currentMark, shopItemType == ShopItemType::Current && level == DataManager::CurrentMaxItemLevel());

    // A locked row returns before its record is read, so the record's name, picture and price are
    // not shown.
    if (locked) {
        SetItemText(_nameTxt, "???");
        return;
    }
    if (engine::Image* picture = _itemImage.Get()) {
        picture->SetSprite(shopItem.itemImage);
    }
    SetItemText(_nameTxt, shopItem.nameStr);
    switch (shopItemType) {
        case ShopItemType::Current:
            SetItemText(_notEnoughPriceTxt, "???");
            break;
        case ShopItemType::Diamond:
        case ShopItemType::EnoughBuy:
            SetItemText(_enoughPriceTxt, shopItem.priceStr);
            // Both icons are set every time, because a refilled row may change currency.
            Show(_coinImage, shopItemType == ShopItemType::EnoughBuy);
            Show(_diamondImage, shopItemType == ShopItemType::Diamond);
            break;
        case ShopItemType::NoEnoughBuy:
            SetItemText(_notEnoughPriceTxt, shopItem.priceStr);
            break;
        case ShopItemType::Lock:
            break;
    }
}

// Meant for coin rows: the buyable look always brings back the coin icon and hides the diamond.
// The level, name and picture stay as the last fill left them.
void ShopItemComponent::SetCanbuy(bool canbuy, const std::string& priceStr) {
    Show(_buyBtn, canbuy);
    Show(_cantBuyBtn, !canbuy);
    if (canbuy) {
        Show(_coinImage, true);
        Show(_diamondImage, false);
    }
    // An empty price keeps the texts already shown.
    if (priceStr.empty()) {
        return;
    }
    SetItemText(_enoughPriceTxt, priceStr);
    if (engine::GameObject* block = _cantBuyBtn.Get()) {
        // The greyed price is found by searching the block, not through _notEnoughPriceTxt, so the
        // price has to be the first text in it.
        if (engine::Text* first = block->GetComponentInChildren<engine::Text>(true)) {
            first->SetText(priceStr);
        }
    }
}

void ShopItemComponent::OnBuyBtnClick() { EventCenter::Broadcast(GameEventType::ShopItemBuyClick, _level); }

void ShopItemComponent::OnCanBuyBtnClick() {
    const int max = DataManager::CurrentMaxItemLevel();
    // With a best level of 8, row 5 warns and row 8 stays silent; with a best level of 5, no row
    // warns.
    if (_level < max && max > kWarnAboveMaxLevel) {
        EventCenter::Broadcast(GameEventType::ShowWarning, "Shortage of coins");
    }
}
