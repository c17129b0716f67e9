#pragma once
// The tutorial's screen: one spotlight cover per step (buy with quick-buy, merge two weapons,
// start the mission), the hint and the pointing hands. The merge flow raises the Show and Hide
// events; a step's control is lifted above its cover so it stays lit and touchable, and goes
// back where it was when the step ends. The panel stays on the stack until the scene ends.
#include <glm/vec2.hpp>

#include "engine/scene/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/tween/TweenHandle.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/tutorial/Guide.h"
#include "game/ui/BasePanel.h"

class MergeTutorPanel : public BasePanel {
public:
    const char* TypeName() const override { return "MergeTutorPanel"; }

    // Listens to the tutorial's show and hide events.
    void OnInite() override;
    // Stops listening.
    void OnDestroy() override;

    // Step 1: spotlight on the quick-buy button, the hint a second later.
    void ShowQuickBuyGuide(engine::Image* target);
    // Shows and pulses the quick-buy hint, if the step is still shown.
    void ShowQuickBuyTxt();
    // Ends step 1: the button goes back, the hint and cover hide.
    void HideQuickBuyGuide();
    // Step 2: spotlight on a board cell, the sliding hand a second later.
    void ShowMergeGuide(engine::Image* target);
    // Shows the hand and the hint of step 2, if the step is still shown.
    void ShowMergeHand();
    // Ends step 2.
    void HideMergeGuide();
    // Step 3: spotlight on the start button, the bobbing hand a second later.
    void ShowStartGameGuide(engine::Image* target);
    // Shows and bobs the start hand, if the step is still shown.
    void ShowStartGameHand();
    // Ends step 3: the button goes back, the cover and hand hide.
    void HideStartGameGuide();

    // The three covers, hidden in the layout.
    engine::Handle<Guide> quickBuy;
    engine::Handle<Guide> merge;
    engine::Handle<Guide> startGame;
    // The quick-buy hint.
    engine::Handle<engine::RectTransform> quickBuyTxt;
    // The merge step's opening: placed over the cell, its size is the opening's.
    engine::Handle<engine::RectTransform> mergeSize;
    // The hands of the merge and start steps.
    engine::Handle<engine::Image> mergeHand;
    engine::Handle<engine::Image> startGameHand;
    // The merge step's hint.
    engine::Handle<engine::GameObject> mergeTxt;
    // The control lifted above the cover, and its parent before that.
    engine::Handle<engine::Image> oldTarget;
    engine::Handle<engine::Transform> oldParent;

private:
    // Remembers the target and moves it under this panel (last child, same place on screen).
    void LiftTarget(engine::Image* target);
    // Puts the lifted target back under its old parent (last child, same place on screen).
    void DropTarget();
    // Places a widget at the target's anchored position plus an offset (its pivot on the
    // target's, then moved by the offset).
    static void PlaceBeside(engine::RectTransform* widget, engine::RectTransform* target, glm::vec2 offset);
    // Whether a cover exists and is shown.
    static bool Shown(const engine::Handle<Guide>& cover);
    // Shows or hides a cover.
    static void SetShown(const engine::Handle<Guide>& cover, bool shown);

    bool listening_ = false;
    engine::TweenHandle quickBuyTxtTween_;
    engine::TweenHandle mergeHandTween_;
    engine::TweenHandle startGameHandTween_;
};
