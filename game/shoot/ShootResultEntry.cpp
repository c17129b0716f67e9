/*
 * Plays the result panels' entry by moving each block to a start pose and tweening it back to the
 * pose stored by Capture, which must therefore run before the first Play.
 */
#include "game/shoot/ShootResultEntry.h"

#include "engine/tween/Tweens.h"
#include "engine/ui/UiTweens.h"

void ShootResultEntry::Capture(const engine::Handle<engine::RectTransform>& left,
                               const engine::Handle<engine::RectTransform>& right,
                               const engine::Handle<engine::RectTransform>& win) {
    // Later calls are ignored, because by then Play may have moved the blocks and their current
    // places would no longer be the laid-out ones.
    if (captured_) {
        return;
    }
    captured_ = true;
    if (const engine::RectTransform* rect = left.Get()) {
        leftPos_ = rect->AnchoredPosition();
    }
    if (const engine::RectTransform* rect = right.Get()) {
        rightPos_ = rect->AnchoredPosition();
    }
    if (const engine::RectTransform* rect = win.Get()) {
        winScale_ = rect->LocalScale();
    }
}

void ShootResultEntry::Play(const engine::Handle<engine::RectTransform>& left,
                            const engine::Handle<engine::RectTransform>& right,
                            const engine::Handle<engine::RectTransform>& win) const {
    if (engine::RectTransform* rect = left.Get()) {
        // Only x is displaced: a block laid out at (-200, 50) starts at (-900, 50) and slides 700
        // units.
        rect->SetAnchoredPosition({-SlideFrom, leftPos_.y});
        engine::UiTweens::AnchorPos(rect, leftPos_, SlideTime);
    }
    if (engine::RectTransform* rect = right.Get()) {
        rect->SetAnchoredPosition({SlideFrom, rightPos_.y});
        engine::UiTweens::AnchorPos(rect, rightPos_, SlideTime);
    }
    if (engine::RectTransform* rect = win.Get()) {
        rect->SetLocalScale(glm::vec3(DropFromScale));
        engine::Tweens::Scale(rect, winScale_, DropTime).SetEase(engine::Ease::OutBounce);
    }
}
