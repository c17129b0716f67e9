#pragma once
// The transform of a UI object: a rectangle laid out inside its parent's rectangle by anchors
// (fractions of the parent's size), a pivot (fraction of its own size), an anchored position
// (pivot offset from the anchor point) and a size delta (size beyond the anchors' span). The
// lower-left and upper-right offsets are the same layout seen as edge distances from the
// anchors. A parent without a rectangle (a plain scene object) counts as an empty rectangle at
// its own position.
//
// The layout values are the truth; the local position is derived from them whenever they or
// the parent's rectangle change, so world positions, matrices and corners read from the plain
// Transform stay right. Setting the local or world position moves the anchored position.
// Under a Canvas, world space is screen pixels from the bottom-left corner.
#include <array>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "engine/scene/Transform.h"
#include "engine/ui/UIRect.h"

namespace engine {

class RectTransform : public Transform {
public:
    enum class Axis { Horizontal, Vertical };

    // "RectTransform".
    const char* TypeName() const override { return "RectTransform"; }

    // Lower-left and upper-right anchors, as fractions of the parent's rectangle.
    glm::vec2 AnchorMin() const { return anchorMin_; }
    glm::vec2 AnchorMax() const { return anchorMax_; }
    // The point of the rectangle that sits at the anchored position, as a fraction of its size.
    glm::vec2 Pivot() const { return pivot_; }
    // The pivot's offset from the anchor point (the pivot's place between the anchors).
    glm::vec2 AnchoredPosition() const { return anchoredPosition_; }
    // The size beyond the anchors' span (the plain size for point anchors).
    glm::vec2 SizeDelta() const { return sizeDelta_; }
    // Distance of the lower-left corner from the lower-left anchor.
    glm::vec2 OffsetMin() const { return anchoredPosition_ - sizeDelta_ * pivot_; }
    // Distance of the upper-right corner from the upper-right anchor.
    glm::vec2 OffsetMax() const { return anchoredPosition_ + sizeDelta_ * (glm::vec2(1.0f) - pivot_); }

    // Each setter lays the rectangle and its children out again at once.
    void SetAnchorMin(glm::vec2 v);
    void SetAnchorMax(glm::vec2 v);
    // Moves the pivot; the anchored position stays, so the rectangle moves.
    void SetPivot(glm::vec2 v);
    void SetAnchoredPosition(glm::vec2 v);
    void SetSizeDelta(glm::vec2 v);
    // Moves the lower-left corner, keeping the upper-right one.
    void SetOffsetMin(glm::vec2 v);
    // Moves the upper-right corner, keeping the lower-left one.
    void SetOffsetMax(glm::vec2 v);
    // Gives the rectangle this width or height whatever its anchors span (about the pivot).
    void SetSizeWithCurrentAnchors(Axis axis, float size);

    // The rectangle in local space, relative to the pivot (x and y are -pivot × size).
    UIRect Rect();
    // The rectangle as last laid out, without checking the tree (after UpdateLayout).
    UIRect CachedRect() const { return {-pivot_.x * size_.x, -pivot_.y * size_.y, size_.x, size_.y}; }
    // The four corners in world space: bottom-left, top-left, top-right, bottom-right.
    void GetWorldCorners(std::array<glm::vec3, 4>& corners);
    // The four corners in local space, same order.
    void GetLocalCorners(std::array<glm::vec3, 4>& corners);

    // Setting a position moves the anchored position to match (z is kept as given).
    void SetLocalPosition(const glm::vec3& p) override;
    // Re-derives the layout when the object changed parent without telling its transform.
    void Update() override;

    // True when the object has another parent than the layout was derived for.
    bool LayoutStale() const;
    // Brings this rectangle and the ones above it up to date (cheap when nothing changed).
    void UpdateLayout();

private:
    // The parent's rectangle (an empty one at the origin for a non-UI parent or none).
    UIRect ParentRect();
    // Recomputes the size and local position from the layout values and the parent.
    void Relayout();
    // After this rectangle changed shape, lays out the UI children again.
    void RelayoutChildren();

    glm::vec2 anchorMin_{0.5f};
    glm::vec2 anchorMax_{0.5f};
    glm::vec2 pivot_{0.5f};
    glm::vec2 anchoredPosition_{0.0f};
    glm::vec2 sizeDelta_{100.0f};

    // Derived: the size last laid out, and for which parent.
    glm::vec2 size_{100.0f};
    glm::vec2 pivotLaidOut_{0.5f};
    const void* layoutParent_ = nullptr;
    bool laidOut_ = false;
};

}  // namespace engine
