#pragma once
// One cell of the merge board as the player sees it: the weapon picture with its level badge,
// a "+coins" text that pops up every three seconds while the cell holds a weapon, the x5
// badge while the earning boost runs and the equip label on the equipped weapon. The board
// controller decides what the cell holds and drives it through the operations below.
#include <string>

#include <glm/vec3.hpp>

#include "engine/resources/Sprite.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

class NodeGridComponent : public engine::Component {
public:
    // Fixed-step length the coin pop counts with (the nominal step, not the real one).
    static constexpr float deltaTime = 0.02f;

    const char* TypeName() const override { return "NodeGridComponent"; }

    // Takes the cell's coin-text layout, its board index, and starts following the boost badge.
    void Inite(int index);
    // Shows a weapon of level (0 empties the cell; below 0 is ignored); a null picture keeps
    // the current one.
    void SetLevel(int level, std::shared_ptr<engine::Sprite> sprite, const std::string& coinStr);
    // The pop-up text: "+" followed by coinStr.
    void SetCoinTxt(const std::string& coinStr);
    // Draws the weapon picture white with opacity a.
    void SetImageAlpha(float a);
    // Shows or hides the equip label.
    void SetEquiped(bool equiped);
    // Shows or hides the multiplier badge.
    void SetItemIsMulti(bool isMulti);

    // The weapon level held, 0 for an empty cell.
    int Level() const { return _level; }
    // The object of the weapon picture (what a drag lifts).
    engine::GameObject* Item() const;
    // The weapon picture.
    engine::Image* ItemImage() const { return _itemImage.Get(); }

    // Counts toward the next coin pop.
    void FixedUpdate() override;
    // Stops following the boost badge.
    void OnDestroy() override;

    // Layout, set in the scene data.
    engine::Handle<engine::Text> _levelTxt;
    engine::Handle<engine::Text> _coinTxt;
    engine::Handle<engine::Image> _itemImage;
    engine::Handle<engine::Image> _multiImage;
    engine::Handle<engine::GameObject> _equipTxtObj;

    // The cell's index on the board.
    int Index = 0;

private:
    // Shows the pop-up text, fades it out while it rises, then puts it back.
    void PopCoin();

    engine::Handle<engine::CanvasGroup> _coinGrop;
    engine::Handle<engine::RectTransform> _coinTrans;
    glm::vec3 _coinTxtPos{0.0f};
    int _level = 0;
    float timer = 0.0f;
    bool listening_ = false;
};
