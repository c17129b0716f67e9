#pragma once
// The shop: one row per weapon level of the catalogue, from level 1 down a scrolling list,
// with the coin, diamond and earning-speed counters. The panel decides nothing about prices or
// what is for sale: the merge game hands it one record per level with the row's state, then
// tells coin rows when they become affordable. The first fill creates the rows; later fills
// update the same rows in place. Rows are stacked top-down in the order they are created.
#include <map>
#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/scene/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "game/merge/ShopItemType.h"
#include "game/merge/ShopItemUiStruct.h"
#include "game/merge/screens/ShopItemComponent.h"
#include "game/ui/BasePanel.h"

class ShopPanel : public BasePanel {
public:
    // The row template.
    static constexpr const char* ShopItemPrefabPath = "UI/ShopItemPrefab";

    const char* TypeName() const override { return "ShopPanel"; }

    // Binds the close button and starts listening to the counter events (until destroyed).
    void OnInite() override;
    // Shows the panel with its list scrolled to the top.
    void OnEnter() override;
    // Stops listening.
    void OnDestroy() override;

    // Creates the level's row before the first full fill, updates it afterwards.
    void ShowItem(int level, ShopItemType type, const ShopItemUiStruct& item);
    // Creates a row for the level as the last one of the list and fills it.
    void AddShopItem(int level, ShopItemType type, const ShopItemUiStruct& item);
    // Refills the level's row; a level without a row is ignored.
    void UpdateShopItemUi(int level, ShopItemType type, const ShopItemUiStruct& item);
    // After the first full fill (true), fills update rows instead of creating them.
    void SetInite(bool inite);
    // Tells a coin row whether it can be paid now; a level without a row is ignored.
    void SetCanBuy(int level, bool canbuy, const std::string& price);
    // Refreshes the coin and diamond counters, the boost badge and the earning speed.
    void SetInfor(bool isMulti, const std::string& str);

    // Counter refreshes, also the handlers of the events of the same names.
    void UpdateCoinTxt();
    void UpdateDiamondUi();
    void UpdateMultiUi(bool running);
    void UpdateEarnSpeedUi(std::string str);

    // The row of a level, or null.
    ShopItemComponent* ItemOf(int level) const;
    bool Inite() const { return _inite; }

    // Layout fields.
    engine::Handle<engine::RectTransform> _shopItemParent;
    engine::Handle<engine::Button> closeBtn;
    engine::Handle<engine::Text> _coinTxt;
    engine::Handle<engine::Text> _diamondTxt;
    engine::Handle<engine::Text> _earnSpeedTxt;
    engine::Handle<engine::GameObject> multiImageGo;
    // The list's scroll view (optional): opening scrolls it so the best row shows.
    engine::Handle<engine::ScrollRect> scrollView;
    // Gap between rows and space above the first and below the last, in reference pixels.
    float itemSpacing = 12.0f;
    float itemPadding = 6.0f;

    // Runtime state.
    std::shared_ptr<const nlohmann::json> _shopItemPrefab;
    engine::Handle<ShopItemComponent> tempItem;
    std::map<int, engine::Handle<ShopItemComponent>> shopItems;
    bool _inite = false;
    const std::string speedUnit = "/s";
    double coin = 0.0;

private:
    // Pops the panel and lets the board take drags again.
    void OnCloseBtnClick();
    // Places a new row under the ones before it and grows the container to hold them all.
    void PlaceRow(ShopItemComponent* row);
    // Scrolls just far enough that a row's bottom edge shows (never up).
    void RevealRow(ShopItemComponent* row);

    bool listening_ = false;
    int rowCount_ = 0;
    float rowsBottom_ = 0.0f;
};
