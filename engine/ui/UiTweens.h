#pragma once
// The widgets' tween creators: fades and colour blends of images and groups, scrolling of a
// scroll view and moves of a UI rectangle. Like every tween creator (see Tweens), each returns a
// TweenHandle for chaining settings; the tween is bound to the widget and dies with it; a null
// widget gives an empty, inactive handle.
#include <glm/vec2.hpp>

#include "engine/core/Color.h"
#include "engine/tween/TweenHandle.h"

namespace engine {

class Image;
class CanvasGroup;
class ScrollRect;
class RectTransform;

class UiTweens {
public:
    // Fades an image's colour alpha, or a group's alpha.
    static TweenHandle Fade(Image* image, float alphaEnd, float duration);
    static TweenHandle Fade(CanvasGroup* group, float alphaEnd, float duration);
    // Blends an image's colour (alpha included).
    static TweenHandle Color(Image* image, const engine::Color& end, float duration);
    // Scrolls a scroll view to a vertical normalised position (0 bottom, 1 top).
    static TweenHandle VerticalNormalizedPos(ScrollRect* scroll, float end, float duration);
    // Moves a UI rectangle's anchored position.
    static TweenHandle AnchorPos(RectTransform* rect, const glm::vec2& end, float duration);
};

}  // namespace engine
