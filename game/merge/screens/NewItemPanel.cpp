/*
 * Fills the pop-up from one ItemNodeData row and forwards its two buttons as events. InitePanel
 * sets the texts, picture and bars, then uses the diamond count to choose between the two-button
 * layout and a lone centred button. The rays turn through a looping tween whose handle is held
 * from OnEnter to OnExit.
 */
#include "game/merge/screens/NewItemPanel.h"

#include <algorithm>
#include <string>

#include "engine/core/Random.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/RectTransform.h"
#include "game/core/EventCenter.h"

namespace {
const bool newItemPanelRegistered = engine::ComponentRegistry::Register<NewItemPanel>("NewItemPanel", [](auto& type) {
    type.Field("itemNameTxt", &NewItemPanel::itemNameTxt)
        .Field("getDianmondTxt", &NewItemPanel::getDianmondTxt)
        .Field("doubleBtn", &NewItemPanel::doubleBtn)
        .Field("normalBtn", &NewItemPanel::normalBtn)
        .Field("itemSprite", &NewItemPanel::itemSprite)
        .Field("power", &NewItemPanel::power)
        .Field("loadingTime", &NewItemPanel::loadingTime)
        .Field("capacity", &NewItemPanel::capacity)
        .Field("rays", &NewItemPanel::rays)
        .Field("rewardRow", &NewItemPanel::rewardRow);
});

// Seconds for one full turn of the rays.
constexpr float kRaysTurnTime = 12.0f;
}  // namespace

void NewItemPanel::OnInite() {
    if (doubleBtn) {
        doubleBtn->AddListener([] { EventCenter::Broadcast(GameEventType::NewItemDoubleBtnClick); });
    }
    if (normalBtn) {
        normalBtn->AddListener([] { EventCenter::Broadcast(GameEventType::NewItemNormalBtnClick); });
    }
}

void NewItemPanel::OnEnter() {
    BasePanel::OnEnter();
    // The activity check keeps a second OnEnter from starting another loop on the same rays.
    if (rays && !raysTween_.IsActive()) {
        rays->SetLocalEulerAngles({0.0f, 0.0f, 0.0f});
        // A turn of 360 degrees ends in the orientation it began with, so with linear easing the
        // loop repeats without a visible jump.
        raysTween_ = engine::Tweens::LocalRotate(rays.Get(), {0.0f, 0.0f, -360.0f}, kRaysTurnTime,
                                                 engine::RotateMode::FastBeyond360)
                         .SetEase(engine::Ease::Linear)
                         .SetLoops(-1);
    }
}

void NewItemPanel::OnExit() {
    // The loop has no end of its own, so it has to be stopped here.
    raysTween_.Kill();
    BasePanel::OnExit();
}

void NewItemPanel::InitePanel(const ItemNodeData& data, int allItemCount) {
    if (itemNameTxt) {
        itemNameTxt->SetText(data.itemName);
    }
    for (const auto& bar : {power, loadingTime, capacity}) {
        // Every bar draws even when its widget is missing, so the draws stay in step.
        const float fill = BarFill(data.level, allItemCount);
        if (bar) {
            bar->SetFillAmount(fill);
        }
    }
    // Read once so that the amount, the reward row and the button layout all follow the same
    // number.
    const int diamonds = data.FirstGetDiamond();
    if (getDianmondTxt) {
        getDianmondTxt->SetText(std::to_string(diamonds));
    }
    if (itemSprite) {
        itemSprite->SetSprite(data.itemImage);
    }
    if (doubleBtn) {
        doubleBtn->GetGameObject()->SetActive(diamonds > 0);
    }
    // Nothing to give: no "0" reward row, and the collect button alone sits in the middle.
    if (engine::GameObject* row = rewardRow.Get()) {
        row->SetActive(diamonds > 0);
    }
    if (normalBtn) {
        auto* rect = dynamic_cast<engine::RectTransform*>(normalBtn->GetTransform());
        auto* card = rect ? dynamic_cast<engine::RectTransform*>(rect->Parent()) : nullptr;
        if (rect != nullptr && card != nullptr) {
            // The template's x is recorded on the first call only, before the button can be moved
            // below. Reading it again later could pick up the centred x instead.
            if (!normalBtnXKnown_) {
                normalBtnX_ = rect->AnchoredPosition().x;
                normalBtnXKnown_ = true;
            }
            // Distance from the button's anchor to the middle of the card: on a card 600 wide with
            // the anchor at 0.25, it is 600 * 0.25 = 150.
            const float centre = card->Rect().width * (0.5f - rect->AnchorMin().x);
            rect->SetAnchoredPosition({diamonds > 0 ? normalBtnX_ : centre, rect->AnchoredPosition().y});
        }
    }
}

float NewItemPanel::BarFill(int level, int allItemCount) {
    const float spread = engine::Random::Range(0.0f, 0.2f);
    const int share = engine::Random::Range(allItemCount, 2 * allItemCount);
    // An empty catalogue would divide by zero: the bar then shows only its random part.
    const float byLevel = share > 0 ? static_cast<float>(level) / static_cast<float>(share) : 0.0f;
    return std::clamp(spread + byLevel, 0.0f, 1.0f);
}
