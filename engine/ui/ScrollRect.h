#pragma once
// A scrolling view: a content rectangle moved inside a viewport (by default the scroll view's
// own rectangle). The vertical normalised position runs from 0 (bottom of the content shown)
// to 1 (top shown) and always agrees with where the content is: reading it measures the
// content against the viewport, setting it moves the content. Dragging the pointer on the view
// moves the content with the finger, clamped to its ends. Content shorter than the viewport
// sits where its pivot puts it and keeps the last position set.
#include "engine/core/Handle.h"
#include "engine/scene/Component.h"
#include "engine/ui/IDragHandler.h"

namespace engine {

class RectTransform;

class ScrollRect : public Component, public IDragHandler {
public:
    // "ScrollRect".
    const char* TypeName() const override { return "ScrollRect"; }

    // 0 shows the content's bottom, 1 its top.
    float VerticalNormalizedPosition() const;
    // Moves the content so that the position (clamped to 0..1) shows.
    void SetVerticalNormalizedPosition(float position);
    // 0 shows the content's left edge, 1 its right edge.
    float HorizontalNormalizedPosition() const;
    void SetHorizontalNormalizedPosition(float position);

    // The rectangle that moves (null: nothing scrolls).
    RectTransform* Content() const { return content_.Get(); }
    void SetContent(RectTransform* content) { content_ = content; }
    // The viewport set, or the scroll view's own rectangle.
    RectTransform* Viewport() const;
    void SetViewport(RectTransform* viewport) { viewport_ = viewport; }
    // Whether dragging scrolls along each axis (vertical on, horizontal off by default).
    bool Vertical() const { return vertical_; }
    void SetVertical(bool on) { vertical_ = on; }
    bool Horizontal() const { return horizontal_; }
    void SetHorizontal(bool on) { horizontal_ = on; }

    // Dragging moves the content with the pointer from where it was pressed.
    void OnBeginDrag(PointerEventData& eventData) override;
    void OnDrag(PointerEventData& eventData) override;
    void OnEndDrag(PointerEventData& eventData) override;

    // Registers the type and its template fields ("content", "viewport", "vertical", ...).
    static bool RegisterType();

private:
    float NormalizedPosition(int axis) const;
    void SetNormalizedPosition(int axis, float position);
    // Moves the content back inside its ends along the scrolled axes.
    void Clamp();

    Handle<RectTransform> content_;
    Handle<RectTransform> viewport_;
    bool vertical_ = true;
    bool horizontal_ = false;
    // The last positions set, reported while the content is too short to scroll.
    float normalized_[2] = {0.0f, 1.0f};
    bool dragging_ = false;
    glm::vec2 dragStartPointer_{0.0f};
    glm::vec2 dragStartContent_{0.0f};
};

}  // namespace engine
