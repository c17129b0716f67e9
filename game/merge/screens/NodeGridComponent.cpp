/*
 * Draws what one board cell holds and runs its timed coin pop. Inite caches the coin text's parts
 * and rest position and subscribes to the multiplier event; until it has run, a pop shows the text
 * without fading or moving it. SetLevel stores the level that lets FixedUpdate count, and each
 * elapsed interval plays PopCoin and broadcasts UpdateCoinTxt.
 */
#include "game/merge/screens/NodeGridComponent.h"

#include "engine/scene/ComponentRegistry.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/UiTweens.h"
#include "game/core/EventCenter.h"

namespace {
const bool nodeGridComponentRegistered = engine::ComponentRegistry::Register<NodeGridComponent>("NodeGridComponent", [](auto& type) {
    type.Field("_levelTxt", &NodeGridComponent::_levelTxt)
        .Field("_coinTxt", &NodeGridComponent::_coinTxt)
        .Field("_itemImage", &NodeGridComponent::_itemImage)
        .Field("_multiImage", &NodeGridComponent::_multiImage)
        .Field("_equipTxtObj", &NodeGridComponent::_equipTxtObj);
});

// Seconds between two coin pops, the rise height of the pop and its duration.
constexpr float kPopInterval = 3.0f;
constexpr float kPopRiseY = 90.0f;
constexpr float kGridPopSeconds = 1.0f;
}  // namespace

void NodeGridComponent::Inite(int index) {
    if (engine::Text* coin = _coinTxt.Get()) {
        _coinTrans = dynamic_cast<engine::RectTransform*>(coin->GetTransform());
        // This is where each finished pop puts the text back, so Inite has to run while the text
        // is at rest.
        _coinTxtPos = coin->GetTransform()->LocalPosition();
        _coinGrop = coin->GetComponent<engine::CanvasGroup>();
    }
    Index = index;
    // A repeated Inite refreshes the layout and index but does not subscribe twice.
    if (!listening_) {
        EventCenter::AddListener(GameEventType::UpdateMultiUi, CallBack<bool>(this, &NodeGridComponent::SetItemIsMulti));
        listening_ = true;
    }
}

void NodeGridComponent::SetLevel(int level, std::shared_ptr<engine::Sprite> sprite, const std::string& coinStr) {
    if (level < 0) {
        return;
    }
    // A newly set weapon waits a full interval before its first pop. A negative level has already
    // returned, leaving the running count alone.
    timer = 0.0f;
    _level = level;
    engine::Image* image = _itemImage.Get();
    // Emptying the cell clears both texts and hides the picture; the stored level 0 then stops
    // FixedUpdate from counting.
    if (level == 0) {
        if (engine::Text* text = _levelTxt.Get()) {
            text->SetText("");
        }
        if (engine::Text* text = _coinTxt.Get()) {
            text->SetText("");
        }
        if (image != nullptr) {
            image->GetGameObject()->SetActive(false);
        }
        return;
    }
    if (engine::Text* text = _levelTxt.Get()) {
        text->SetText(std::to_string(level));
    }
    if (image != nullptr) {
        if (!image->GetGameObject()->ActiveSelf()) {
            image->GetGameObject()->SetActive(true);
        }
        if (sprite) {
            image->SetSprite(std::move(sprite));
        }
        // Undoes an earlier SetImageAlpha, so a newly set weapon is opaque. Only the alpha changes
        // here; the tint is kept.
        engine::Color color = image->GetColor();
        color.a = 1.0f;
        image->SetColor(color);
    }
    SetCoinTxt(coinStr);
}

void NodeGridComponent::SetCoinTxt(const std::string& coinStr) {
    if (engine::Text* text = _coinTxt.Get()) {
        text->SetText("+" + coinStr);
    }
}

void NodeGridComponent::SetImageAlpha(float a) {
    if (engine::Image* image = _itemImage.Get()) {
        image->SetColor(engine::Color{1.0f, 1.0f, 1.0f, a});
    }
}

void NodeGridComponent::SetEquiped(bool equiped) {
    if (engine::GameObject* label = _equipTxtObj.Get()) {
        label->SetActive(equiped);
    }
}

void NodeGridComponent::SetItemIsMulti(bool isMulti) {
    if (engine::Image* badge = _multiImage.Get()) {
        badge->GetGameObject()->SetActive(isMulti);
    }
}

engine::GameObject* NodeGridComponent::Item() const {
    engine::Image* image = _itemImage.Get();
    return image != nullptr ? image->GetGameObject() : nullptr;
}

void NodeGridComponent::FixedUpdate() {
    if (_level <= 0) {
        return;
    }
    // At 0.02 a step, it takes about 150 fixed steps to pass 3 seconds.
    timer += deltaTime;
    if (timer > kPopInterval) {
        PopCoin();
        // Sent by each filled cell on its own timer; ShopPanel refreshes its coin amount on this
        // event.
        EventCenter::Broadcast(GameEventType::UpdateCoinTxt);
        timer = 0.0f;
    }
}

// Fade and rise last one second and the pops are nominally three seconds apart, so one pop is over
// before the next begins.
void NodeGridComponent::PopCoin() {
    engine::Text* coin = _coinTxt.Get();
    if (coin == nullptr) {
        return;
    }
    coin->GetGameObject()->SetActive(true);
    if (engine::CanvasGroup* group = _coinGrop.Get()) {
        engine::UiTweens::Fade(group, 0.0f, kGridPopSeconds).SetEase(engine::Ease::Linear);
    }
    if (engine::RectTransform* rect = _coinTrans.Get()) {
        // The callback holds a handle rather than this, because the cell may be gone by the time
        // the tween completes.
        engine::Handle<NodeGridComponent> self(this);
        engine::Tweens::LocalMoveY(rect, kPopRiseY, kGridPopSeconds).OnComplete([self]() {
            NodeGridComponent* cell = self.Get();
            if (cell == nullptr) {
                return;
            }
            // Restores opacity, visibility and position together, so the next pop starts fully
            // opaque from the rest position.
            if (engine::CanvasGroup* group = cell->_coinGrop.Get()) {
                group->SetAlpha(1.0f);
            }
            if (engine::Text* text = cell->_coinTxt.Get()) {
                text->GetGameObject()->SetActive(false);
            }
            if (engine::RectTransform* trans = cell->_coinTrans.Get()) {
                trans->SetLocalPosition(cell->_coinTxtPos);
            }
        });
    }
}

void NodeGridComponent::OnDestroy() {
    // Otherwise the event centre would keep a callback bound to a destroyed cell.
    if (listening_) {
        EventCenter::RemoveListener(GameEventType::UpdateMultiUi, CallBack<bool>(this, &NodeGridComponent::SetItemIsMulti));
        listening_ = false;
    }
}
