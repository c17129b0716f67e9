#pragma once
// Keeps its rectangle clear of a phone's notch and home bar: it spans its parent minus a band
// at the top and at the bottom, each a fraction of the parent's height (4 % by default, set
// per template). Widgets that must stay reachable sit under a safe area; backgrounds do not.
#include "engine/ui/ParentFit.h"

namespace engine {

class SafeArea : public ParentFit {
public:
    const char* TypeName() const override { return "SafeArea"; }

    // The bands kept free, as fractions of the parent's height (clamped to 0..0.25).
    float Top() const { return top_; }
    void SetTop(float fraction);
    float Bottom() const { return bottom_; }
    void SetBottom(float fraction);

protected:
    void Fit(RectTransform& rect, glm::vec2 parentSize) override;

private:
    float top_ = 0.04f;
    float bottom_ = 0.04f;
};

}  // namespace engine
