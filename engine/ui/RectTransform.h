#pragma once
// The transform of a UI object: a rectangle laid out inside its parent's rectangle by anchors
// (fractions of the parent's size), a pivot (fraction of its own size), an anchored position
// (pivot offset from the anchor point) and a size delta (size beyond the anchors' span).
#include <glm/vec2.hpp>

#include "engine/scene/Transform.h"

namespace engine {

class RectTransform : public Transform {
public:
    const char* TypeName() const override { return "RectTransform"; }

    glm::vec2 AnchorMin() const { return anchorMin_; }
    glm::vec2 AnchorMax() const { return anchorMax_; }
    glm::vec2 Pivot() const { return pivot_; }
    glm::vec2 AnchoredPosition() const { return anchoredPosition_; }
    glm::vec2 SizeDelta() const { return sizeDelta_; }
    void SetAnchorMin(glm::vec2 v) { anchorMin_ = v; }
    void SetAnchorMax(glm::vec2 v) { anchorMax_ = v; }
    void SetPivot(glm::vec2 v) { pivot_ = v; }
    void SetAnchoredPosition(glm::vec2 v) { anchoredPosition_ = v; }
    void SetSizeDelta(glm::vec2 v) { sizeDelta_ = v; }

private:
    glm::vec2 anchorMin_{0.5f};
    glm::vec2 anchorMax_{0.5f};
    glm::vec2 pivot_{0.5f};
    glm::vec2 anchoredPosition_{0.0f};
    glm::vec2 sizeDelta_{100.0f};
};

}  // namespace engine
