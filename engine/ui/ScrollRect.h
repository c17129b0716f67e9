#pragma once
// A scrolling view: a content rectangle moved inside a viewport. The vertical normalised
// position runs from 0 (bottom of the content shown) to 1 (top shown).
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

namespace engine {

class RectTransform;

class ScrollRect : public Component {
public:
    const char* TypeName() const override { return "ScrollRect"; }
    float VerticalNormalizedPosition() const { return verticalNormalizedPosition_; }
    void SetVerticalNormalizedPosition(float position);
    RectTransform* Content() const { return content_.Get(); }
    void SetContent(RectTransform* content) { content_ = content; }

private:
    Handle<RectTransform> content_;
    float verticalNormalizedPosition_ = 1.0f;
};

}  // namespace engine
