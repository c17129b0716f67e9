#pragma once
// One row of the shop ("UI/ShopItemPrefab"): a weapon level with its picture, name, level and
// price, in one of five states (locked, best reached, for diamonds, for coins that can or
// cannot be paid). The row decides nothing: the shop panel fills it from the merge game's
// records, and its buttons only raise events (the merge game does the buying).
#include <string>

#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/merge/ShopItemType.h"
#include "game/merge/ShopItemUiStruct.h"

class ShopItemComponent : public engine::Component {
public:
    const char* TypeName() const override { return "ShopItemComponent"; }

    // Fills the row with a level, its state and its record; binds the buttons on the first fill.
    void UpdateShopItemUi(int level, ShopItemType shopItemType, const ShopItemUiStruct& shopItem);
    // Switches a coin row between buyable and greyed; a non-empty price replaces both price texts.
    void SetCanbuy(bool canbuy, const std::string& priceStr);

    // The level shown, −1 until the first fill.
    int Level() const { return _level; }

    // Layout fields (template references).
    engine::Handle<engine::Image> _itemImage;
    engine::Handle<engine::Text> _levelTxt;
    engine::Handle<engine::Text> _nameTxt;
    engine::Handle<engine::Text> _enoughPriceTxt;
    engine::Handle<engine::Text> _notEnoughPriceTxt;
    engine::Handle<engine::Button> _buyBtn;
    engine::Handle<engine::Button> _canBuyBtn;
    engine::Handle<engine::Image> _coinImage;
    engine::Handle<engine::Image> _diamondImage;
    engine::Handle<engine::GameObject> _cantBuyBtn;
    engine::Handle<engine::GameObject> _lockBtn;
    engine::Handle<engine::Image> lockImg;
    // Decoration: the gold frame and equip ribbon of the best level reached (optional).
    engine::Handle<engine::GameObject> _currentMark;

private:
    // Broadcasts the row's level for the merge game to buy.
    void OnBuyBtnClick();
    // The greyed block: a coin row below the best level warns that coins are short.
    void OnCanBuyBtnClick();

    int _level = -1;
};
