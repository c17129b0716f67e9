/*
 * Each creator passes ComponentTween::Value a widget, a getter, a setter, the end value and the
 * duration. The lambdas capture nothing and work on the component handed to them, so no widget
 * pointer is stored in them.
 */
#include "engine/ui/UiTweens.h"

#include "engine/tween/ComponentTween.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"

namespace engine {

TweenHandle UiTweens::Fade(Image* image, float alphaEnd, float duration) {
    return ComponentTween::Value(
        image, [](const Image& i) { return i.GetColor().a; },
        [](Image& i, float a) {
            // Only alpha is replaced on a fresh copy, so red, green and blue changed by other code
            // during the fade are kept.
            engine::Color c = i.GetColor();
            c.a = a;
            i.SetColor(c);
        },
        alphaEnd, duration);
}

TweenHandle UiTweens::Fade(CanvasGroup* group, float alphaEnd, float duration) {
    return ComponentTween::Value(
        group, [](const CanvasGroup& g) { return g.Alpha(); }, [](CanvasGroup& g, float a) { g.SetAlpha(a); },
        alphaEnd, duration);
}

// Within this class the plain name Color finds this function, so the colour type has to be written
// engine::Color.
TweenHandle UiTweens::Color(Image* image, const engine::Color& end, float duration) {
    return ComponentTween::Value(
        image, [](const Image& i) { return i.GetColor(); }, [](Image& i, const engine::Color& c) { i.SetColor(c); },
        end, duration);
}

TweenHandle UiTweens::VerticalNormalizedPos(ScrollRect* scroll, float end, float duration) {
    return ComponentTween::Value(
        scroll, [](const ScrollRect& s) { return s.VerticalNormalizedPosition(); },
        [](ScrollRect& s, float v) { s.SetVerticalNormalizedPosition(v); }, end, duration);
}

TweenHandle UiTweens::AnchorPos(RectTransform* rect, const glm::vec2& end, float duration) {
    return ComponentTween::Value(
        rect, [](const RectTransform& r) { return r.AnchoredPosition(); },
        [](RectTransform& r, const glm::vec2& v) { r.SetAnchoredPosition(v); }, end, duration);
}

}  // namespace engine
