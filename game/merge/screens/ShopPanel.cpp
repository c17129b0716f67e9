/*
 * Keeps a scrolling list of shop rows keyed by level, under a header with coins, diamonds, earning
 * speed and the boost badge. ShowItem creates rows until SetInite(true), and from then on only
 * refreshes existing ones. PlaceRow stacks each new row and grows the container, and RevealRow
 * scrolls a Current row into view. The header is filled by SetInfor and by events heard from
 * OnInite until OnDestroy, so it does not depend on the panel being open.
 */
#include "game/merge/screens/ShopPanel.h"

#include <algorithm>

#include "engine/resources/Resources.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Prefab.h"
#include "game/core/DataManager.h"
#include "game/core/EventCenter.h"
#include "game/core/Helper.h"
#include "game/ui/UIManager.h"

namespace {
const bool shopPanelRegistered = engine::ComponentRegistry::Register<ShopPanel>("ShopPanel", [](auto& type) {
    type.Field("_shopItemParent", &ShopPanel::_shopItemParent)
        .Field("closeBtn", &ShopPanel::closeBtn)
        .Field("_coinTxt", &ShopPanel::_coinTxt)
        .Field("_diamondTxt", &ShopPanel::_diamondTxt)
        .Field("_earnSpeedTxt", &ShopPanel::_earnSpeedTxt)
        .Field("multiImageGo", &ShopPanel::multiImageGo)
        .Field("scrollView", &ShopPanel::scrollView)
        .Field("itemSpacing", &ShopPanel::itemSpacing)
        .Field("itemPadding", &ShopPanel::itemPadding);
});

// Coins from this value up are written with the formatter's default digits.
constexpr double kShopCoinDigitsFrom = 1000.0;

// Gives null for a null component and for one whose transform is not a RectTransform, so callers
// need a single check.
engine::RectTransform* RectOf(const engine::Component* component) {
    return component != nullptr ? dynamic_cast<engine::RectTransform*>(component->GetTransform()) : nullptr;
}
}  // namespace

void ShopPanel::OnInite() {
    if (engine::Button* button = closeBtn.Get()) {
        button->AddListener([this] { OnCloseBtnClick(); });
    }
    EventCenter::AddListener(GameEventType::UpdateDiamondUi, CallBack<>(this, &ShopPanel::UpdateDiamondUi));
    EventCenter::AddListener(GameEventType::UpdateMultiUi, CallBack<bool>(this, &ShopPanel::UpdateMultiUi));
    EventCenter::AddListener(GameEventType::UpdateCoinTxt, CallBack<>(this, &ShopPanel::UpdateCoinTxt));
    EventCenter::AddListener(GameEventType::UpdateEarnSpeedUi, CallBack<std::string>(this, &ShopPanel::UpdateEarnSpeedUi));
    // Lets OnDestroy skip the removal when OnInite never ran.
    listening_ = true;
}

void ShopPanel::OnEnter() {
    BasePanel::OnEnter();
    // Position 1 is the top of the list. A Current row filled after this can still scroll it down.
    if (engine::ScrollRect* view = scrollView.Get()) {
        view->SetVerticalNormalizedPosition(1.0f);
    }
}

void ShopPanel::OnDestroy() {
    if (!listening_) {
        return;
    }
    listening_ = false;
    // These repeat the event, object and method pairs added in OnInite; a listener added there
    // needs its removal here.
    EventCenter::RemoveListener(GameEventType::UpdateDiamondUi, CallBack<>(this, &ShopPanel::UpdateDiamondUi));
    EventCenter::RemoveListener(GameEventType::UpdateMultiUi, CallBack<bool>(this, &ShopPanel::UpdateMultiUi));
    EventCenter::RemoveListener(GameEventType::UpdateCoinTxt, CallBack<>(this, &ShopPanel::UpdateCoinTxt));
    EventCenter::RemoveListener(GameEventType::UpdateEarnSpeedUi, CallBack<std::string>(this, &ShopPanel::UpdateEarnSpeedUi));
}

void ShopPanel::ShowItem(int level, ShopItemType type, const ShopItemUiStruct& item) {
    // After the first fill, a level without a row is ignored rather than added.
    if (!_inite) {
        AddShopItem(level, type, item);
    } else {
        UpdateShopItemUi(level, type, item);
    }
}

void ShopPanel::AddShopItem(int level, ShopItemType type, const ShopItemUiStruct& item) {
    // A second record for a level before the first fill ends refills its row instead of
    // leaving an orphan row in the list.
    if (ItemOf(level) != nullptr) {
        UpdateShopItemUi(level, type, item);
        return;
    }
    if (!_shopItemPrefab) {
        _shopItemPrefab = engine::Resources::LoadJson(ShopItemPrefabPath);
    }
    engine::RectTransform* parent = _shopItemParent.Get();
    // Without a container the row is created under the panel itself, and PlaceRow then leaves its
    // layout alone.
    engine::GameObject* holder = parent != nullptr ? parent->GetGameObject() : GetGameObject();
    engine::GameObject* copy = engine::Prefab::Instantiate(ShopItemPrefabPath, holder);
    ShopItemComponent* row = copy->GetComponent<ShopItemComponent>();
    // A copy without the row component could never be filled, so it is removed before it takes a
    // place in the list.
    if (row == nullptr) {
        engine::GameObject::Destroy(copy);
        return;
    }
    tempItem = row;
    // Must come before RevealRow, which reads the row's position and the container's new height.
    PlaceRow(row);
    row->UpdateShopItemUi(level, type, item);
    shopItems[level] = row;
    if (type == ShopItemType::Current) {
        RevealRow(row);
    }
}

void ShopPanel::UpdateShopItemUi(int level, ShopItemType type, const ShopItemUiStruct& item) {
    ShopItemComponent* row = ItemOf(level);
    if (row == nullptr) {
        return;
    }
    row->UpdateShopItemUi(level, type, item);
    if (type == ShopItemType::Current) {
        RevealRow(row);
    }
}

void ShopPanel::SetInite(bool inite) { _inite = inite; }

void ShopPanel::SetCanBuy(int level, bool canbuy, const std::string& price) {
    if (ShopItemComponent* row = ItemOf(level)) {
        row->SetCanbuy(canbuy, price);
    }
}

void ShopPanel::SetInfor(bool isMulti, const std::string& str) {
    UpdateCoinTxt();
    UpdateDiamondUi();
    UpdateMultiUi(isMulti);
    UpdateEarnSpeedUi(str);
}

void ShopPanel::UpdateCoinTxt() {
    const double coins = DataManager::Coins();
    // Every coin pop on the board broadcasts this event, so an unchanged amount skips the
    // formatting and the text update.
    if (coins == coin) {
        return;
    }
    coin = coins;
    if (engine::Text* text = _coinTxt.Get()) {
        text->SetText(coins < kShopCoinDigitsFrom ? Helper::DoubleConvertToString(coins, 0) : Helper::DoubleConvertToString(coins));
    }
}

void ShopPanel::UpdateDiamondUi() {
    if (engine::Text* text = _diamondTxt.Get()) {
        text->SetText(std::to_string(DataManager::Diamond()));
    }
}

void ShopPanel::UpdateMultiUi(bool running) {
    if (engine::GameObject* badge = multiImageGo.Get()) {
        badge->SetActive(running);
    }
}

void ShopPanel::UpdateEarnSpeedUi(std::string str) {
    if (engine::Text* text = _earnSpeedTxt.Get()) {
        // The speed arrives already formatted; only the unit is added.
        text->SetText(str + speedUnit);
    }
}

ShopItemComponent* ShopPanel::ItemOf(int level) const {
    const auto found = shopItems.find(level);
    // An unknown level and a handle that no longer resolves both give null, so callers check once.
    return found != shopItems.end() ? found->second.Get() : nullptr;
}

void ShopPanel::OnCloseBtnClick() {
    // The panel is popped before the event goes out, so listeners to ShopPanelClosed run after
    // that call.
    UIManager::Instance()->PopPanel();
    EventCenter::Broadcast(GameEventType::ShopPanelClosed);
}

void ShopPanel::PlaceRow(ShopItemComponent* row) {
    engine::RectTransform* rect = RectOf(row);
    engine::RectTransform* container = _shopItemParent.Get();
    if (rect == nullptr || container == nullptr) {
        return;
    }
    // Example with padding 10, spacing 5 and rows 100 high: the first row spans 10 to 110 and the
    // container becomes 120 high; the second spans 115 to 215 and the container becomes 225. Rows
    // stack in call order, so they have to be added in the order they should appear.
    const float top = rowCount_ == 0 ? itemPadding : rowsBottom_ + itemSpacing;
    const float height = rect->Rect().height;
    // With the anchors and pivot at the top centre, the anchored y is minus the distance from the
    // container's top; RevealRow relies on this when it negates it.
    rect->SetAnchorMin({0.5f, 1.0f});
    rect->SetAnchorMax({0.5f, 1.0f});
    rect->SetPivot({0.5f, 1.0f});
    rect->SetAnchoredPosition({0.0f, -top});
    ++rowCount_;
    rowsBottom_ = top + height;
    container->SetSizeWithCurrentAnchors(engine::RectTransform::Axis::Vertical, rowsBottom_ + itemPadding);
}

// Scrolls down just far enough to bring the row's bottom edge and the padding into view, and
// leaves the list alone when they are already above the lower edge of the viewport.
void ShopPanel::RevealRow(ShopItemComponent* row) {
    engine::ScrollRect* view = scrollView.Get();
    engine::RectTransform* rect = RectOf(row);
    engine::RectTransform* content = _shopItemParent.Get();
    engine::RectTransform* viewport = view != nullptr ? view->Viewport() : nullptr;
    if (rect == nullptr || content == nullptr || viewport == nullptr) {
        return;
    }
    const float viewHeight = viewport->Rect().height;
    // The height that does not fit the viewport. At zero or less there is nothing to scroll, and
    // the early return also protects the division below.
    const float range = content->Rect().height - viewHeight;
    if (range <= 0.0f) {
        return;
    }
    // Distances from the content's top edge.
    const float shownFrom = (1.0f - view->VerticalNormalizedPosition()) * range;
    const float rowBottom = -rect->AnchoredPosition().y + rect->Rect().height + itemPadding;
    // Example: content 1000 and viewport 400 give a range of 600. A row 100 high at 700 with
    // padding 10 ends at 810, so 410 is needed and the position becomes 1 - 410 / 600, about 0.32.
    // The cap at range keeps the position from going below 0.
    const float needed = std::min(rowBottom - viewHeight, range);
    if (needed > shownFrom) {
        view->SetVerticalNormalizedPosition(1.0f - needed / range);
    }
}
