/*
 * Runs three spotlight steps from six events: a Show handler activates a Guide cover, aims it and
 * schedules the step's hint or hand, and the matching Hide handler deactivates them. No Hide
 * handler cancels the scheduled call; the call itself checks that its cover is still active and
 * otherwise does nothing. The quick-buy and start steps move the real control under this panel and
 * share oldTarget and oldParent, so only one control can be remembered at a time. The merge step
 * moves no control and aims at its own mergeSize rectangle, laid over the cell.
 */
#include "game/tutorial/MergeTutorPanel.h"

#include <cmath>

#include "engine/render/Camera.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Canvas.h"
#include "game/core/EventCenter.h"

namespace {
// Names the handles that are fields of the panel; oldTarget, oldParent and the tweens are left out
// because they are filled while the panel runs.
const bool mergeTutorPanelRegistered = engine::ComponentRegistry::Register<MergeTutorPanel>("MergeTutorPanel", [](auto& type) {
    type.Field("quickBuy", &MergeTutorPanel::quickBuy)
        .Field("merge", &MergeTutorPanel::merge)
        .Field("startGame", &MergeTutorPanel::startGame)
        .Field("quickBuyTxt", &MergeTutorPanel::quickBuyTxt)
        .Field("mergeSize", &MergeTutorPanel::mergeSize)
        .Field("mergeHand", &MergeTutorPanel::mergeHand)
        .Field("startGameHand", &MergeTutorPanel::startGameHand)
        .Field("mergeTxt", &MergeTutorPanel::mergeTxt);
});

// Where the hint and the hands sit beside their targets, how far the merge hand slides, and
// the delay before they appear.
constexpr glm::vec2 kQuickBuyTxtOffset{300.0f, 0.0f};
constexpr glm::vec2 kMergeSizeOffset{120.0f, 0.0f};
constexpr glm::vec2 kStartGameHandOffset{350.0f, -20.0f};
// Subtracted from the hand's starting x, so a positive value slides it toward smaller x.
constexpr float kMergeHandSlide = 240.0f;
constexpr float kHintDelay = 1.0f;
// The pulse of the hint and the start hand: scale to 0.9 and back, 0.4 s each way.
constexpr float kHandPulseScale = 0.9f;
constexpr float kHandPulseSeconds = 0.4f;
constexpr float kMergeHandSeconds = 1.0f;

// Shows or hides a widget object.
void SetObjectShown(engine::Component* widget, bool shown) {
    // Accepting null lets callers pass the contents of an empty handle straight in.
    if (widget != nullptr) {
        widget->GetGameObject()->SetActive(shown);
    }
}

// Starts the endless pulse of a widget, replacing a pulse already running.
void Pulse(engine::TweenHandle& tween, engine::Transform* transform) {
    // Killed before the handle is overwritten; an endless tween whose handle is lost could not be
    // stopped from here and would go on scaling the widget beside the new one.
    tween.Kill();
    tween = engine::Tweens::Scale(transform, kHandPulseScale, kHandPulseSeconds).SetLoops(-1, engine::LoopType::Yoyo);
}
}  // namespace

void MergeTutorPanel::OnInite() {
    BasePanel::OnInite();
    // Show events carry the target image and Hide events carry nothing, so the callback types
    // differ. OnDestroy has to name the same event and method pairs; a listener added here needs
    // its removal there.
    EventCenter::AddListener(GameEventType::ShowQuickBuyGuide,
                             CallBack<engine::Image*>(this, &MergeTutorPanel::ShowQuickBuyGuide));
    EventCenter::AddListener(GameEventType::ShowMergeGuide, CallBack<engine::Image*>(this, &MergeTutorPanel::ShowMergeGuide));
    EventCenter::AddListener(GameEventType::ShowStartGameGuide,
                             CallBack<engine::Image*>(this, &MergeTutorPanel::ShowStartGameGuide));
    EventCenter::AddListener(GameEventType::HideQuickBuyGuide, CallBack<>(this, &MergeTutorPanel::HideQuickBuyGuide));
    EventCenter::AddListener(GameEventType::HideMergeGuide, CallBack<>(this, &MergeTutorPanel::HideMergeGuide));
    EventCenter::AddListener(GameEventType::HideStartGameGuide, CallBack<>(this, &MergeTutorPanel::HideStartGameGuide));
    listening_ = true;
}

void MergeTutorPanel::OnDestroy() {
    // Nothing is removed if OnInite never ran, and a second call finds the flag already cleared.
    if (!listening_) {
        return;
    }
    listening_ = false;
    EventCenter::RemoveListener(GameEventType::ShowQuickBuyGuide,
                                CallBack<engine::Image*>(this, &MergeTutorPanel::ShowQuickBuyGuide));
    EventCenter::RemoveListener(GameEventType::ShowMergeGuide,
                                CallBack<engine::Image*>(this, &MergeTutorPanel::ShowMergeGuide));
    EventCenter::RemoveListener(GameEventType::ShowStartGameGuide,
                                CallBack<engine::Image*>(this, &MergeTutorPanel::ShowStartGameGuide));
    EventCenter::RemoveListener(GameEventType::HideQuickBuyGuide, CallBack<>(this, &MergeTutorPanel::HideQuickBuyGuide));
    EventCenter::RemoveListener(GameEventType::HideMergeGuide, CallBack<>(this, &MergeTutorPanel::HideMergeGuide));
    EventCenter::RemoveListener(GameEventType::HideStartGameGuide,
                                CallBack<>(this, &MergeTutorPanel::HideStartGameGuide));
}

void MergeTutorPanel::ShowQuickBuyGuide(engine::Image* target) {
    if (target == nullptr) {
        return;
    }
    // The control is lifted first; its place on screen is kept, so the hint and the opening
    // measured afterwards still match it.
    LiftTarget(target);
    Invoke("ShowQuickBuyTxt", kHintDelay, [this] { ShowQuickBuyTxt(); });
    // The hint is placed while the step starts, although it is shown only after the delay, so it
    // appears already in position.
    PlaceBeside(quickBuyTxt.Get(), target->GetRectTransform(), kQuickBuyTxtOffset);
    SetShown(quickBuy, true);
    if (quickBuy) {
        quickBuy->FocusOn(target);
    }
}

void MergeTutorPanel::ShowQuickBuyTxt() {
    engine::RectTransform* hint = quickBuyTxt.Get();
    // The step may have ended during the delay; without this test the hint would appear with no
    // cover behind it.
    if (!Shown(quickBuy) || hint == nullptr) {
        return;
    }
    // Lifting made the control a last child, so the hint is moved to the end of its own siblings
    // to be drawn after them.
    hint->SetAsLastSibling();
    Pulse(quickBuyTxtTween_, hint);
    SetObjectShown(hint, true);
}

void MergeTutorPanel::HideQuickBuyGuide() {
    DropTarget();
    SetObjectShown(quickBuyTxt.Get(), false);
    SetShown(quickBuy, false);
}

void MergeTutorPanel::ShowMergeGuide(engine::Image* target) {
    if (target == nullptr) {
        return;
    }
    // The cover comes up even when mergeSize is empty; in that case nothing is aimed and no hand
    // is scheduled.
    SetShown(merge, true);
    engine::RectTransform* size = mergeSize.Get();
    if (size == nullptr) {
        return;
    }
    // The cell's position on screen: a widget of the screen canvas is already there; a scene
    // object is seen through the main camera.
    glm::vec3 screen = target->GetTransform()->Position();
    engine::Camera* mainCamera = engine::Camera::Main();
    if (engine::Canvas::Of(target->GetGameObject()) == nullptr && mainCamera != nullptr) {
        screen = mainCamera->WorldToScreenPoint(screen);
    }
    // The same point on this panel's plane: the screen point itself on a screen-space canvas,
    // or the canvas camera's world point at the panel's depth.
    const float panelZ = GetTransform()->Position().z;
    glm::vec3 place(screen.x, screen.y, panelZ);
    engine::Canvas* screenCanvas = engine::Canvas::Of(GetGameObject());
    if (engine::Camera* canvasCamera = screenCanvas != nullptr ? screenCanvas->GetComponent<engine::Camera>() : nullptr) {
        // ScreenToWorldPoint needs the distance in front of the camera. With the camera at z -100
        // and the panel at z 0 the depth is 100. Using the difference in z alone relies on the
        // camera looking along the Z axis.
        const float depth = std::fabs(canvasCamera->GetTransform()->Position().z - panelZ);
        place = canvasCamera->ScreenToWorldPoint(glm::vec3(screen.x, screen.y, depth));
    }
    size->SetPosition(place);
    // Shifted in anchored units after the world placement, so the 120 units follow the canvas's
    // scale rather than world or screen units.
    size->SetAnchoredPosition(size->AnchoredPosition() + kMergeSizeOffset);
    if (merge) {
        // Must follow the placement, because FocusOn reads the rectangle's corners at once. If
        // mergeSize has no Image, FocusOn receives null and returns without aiming.
        merge->FocusOn(size->GetComponent<engine::Image>());
    }
    Invoke("ShowMergeHand", kHintDelay, [this] { ShowMergeHand(); });
}

void MergeTutorPanel::ShowMergeHand() {
    if (!Shown(merge)) {
        return;
    }
    SetObjectShown(mergeHand.Get(), true);
    if (mergeTxt) {
        mergeTxt->SetActive(true);
    }
    engine::RectTransform* hand = mergeHand ? mergeHand->GetRectTransform() : nullptr;
    if (hand == nullptr) {
        return;
    }
    // The tween's callbacks hold a handle instead of the raw pointer, so a step that runs once the
    // handle is empty reads 0 and writes nothing.
    const engine::Handle<engine::RectTransform> rect(hand);
    const float startX = hand->AnchoredPosition().x;
    mergeHandTween_.Kill();
    // Only x is animated; y is read back at each step and kept. A hand starting at x 100 slides to
    // -140 in one second, then jumps back to 100 and repeats.
    mergeHandTween_ = engine::Tweens::To(
                          hand, [rect] { return rect ? rect->AnchoredPosition().x : 0.0f; },
                          [rect](float x) {
                              if (rect) {
                                  rect->SetAnchoredPosition({x, rect->AnchoredPosition().y});
                              }
                          },
                          startX - kMergeHandSlide, kMergeHandSeconds)
                          .SetLoops(-1, engine::LoopType::Restart);
}

// No DropTarget here, since this step never lifted a control.
void MergeTutorPanel::HideMergeGuide() {
    SetShown(merge, false);
    SetObjectShown(mergeHand.Get(), false);
    if (mergeTxt) {
        mergeTxt->SetActive(false);
    }
}

void MergeTutorPanel::ShowStartGameGuide(engine::Image* target) {
    if (target == nullptr) {
        return;
    }
    LiftTarget(target);
    SetShown(startGame, true);
    // Placed after the lift and before the delayed show: the hand's pivot goes to the button's
    // pivot, then moves by (350, -20).
    PlaceBeside(startGameHand ? startGameHand->GetRectTransform() : nullptr, target->GetRectTransform(),
                kStartGameHandOffset);
    if (startGame) {
        startGame->FocusOn(target);
    }
    Invoke("ShowStartGameHand", kHintDelay, [this] { ShowStartGameHand(); });
}

void MergeTutorPanel::ShowStartGameHand() {
    engine::Image* hand = startGameHand.Get();
    if (!Shown(startGame) || hand == nullptr) {
        return;
    }
    SetObjectShown(hand, true);
    // Puts the hand after its siblings, so that it is drawn over those it overlaps.
    hand->GetTransform()->SetAsLastSibling();
    Pulse(startGameHandTween_, hand->GetTransform());
}

void MergeTutorPanel::HideStartGameGuide() {
    DropTarget();
    SetShown(startGame, false);
    SetObjectShown(startGameHand.Get(), false);
}

void MergeTutorPanel::LiftTarget(engine::Image* target) {
    oldTarget = target;
    // The parent must be read before SetParent replaces it. An earlier control has to be dropped
    // before this runs, because both handles are overwritten and its old parent would be
    // forgotten.
    oldParent = target->GetTransform()->Parent();
    target->GetTransform()->SetParent(GetTransform(), true);
}

void MergeTutorPanel::DropTarget() {
    // Nothing moves unless both handles are filled, which covers a Hide event that arrives before
    // any Show.
    if (oldTarget && oldParent) {
        oldTarget->GetTransform()->SetParent(oldParent.Get(), true);
    }
}

void MergeTutorPanel::PlaceBeside(engine::RectTransform* widget, engine::RectTransform* target, glm::vec2 offset) {
    if (widget == nullptr || target == nullptr) {
        return;
    }
    // The widget's pivot on the target's, then the offset in anchored units: the target's
    // anchored position plus the offset when both count from the same anchors, and the same
    // place on screen when the layout gives them different anchors.
    const glm::vec3 pivot = target->Position();
    // The widget keeps its own depth. For a target pivot at (500, 800) and an offset of (300, 0),
    // the widget first lands on (500, 800) and its anchored x then grows by 300.
    widget->SetPosition({pivot.x, pivot.y, widget->Position().z});
    widget->SetAnchoredPosition(widget->AnchoredPosition() + offset);
}

bool MergeTutorPanel::Shown(const engine::Handle<Guide>& cover) {
    return cover && cover->GetGameObject()->ActiveSelf();
}

void MergeTutorPanel::SetShown(const engine::Handle<Guide>& cover, bool shown) {
    if (cover) {
        cover->GetGameObject()->SetActive(shown);
    }
}
