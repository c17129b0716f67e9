#pragma once
// Shrinks a block laid out at a fixed design size (its rectangle's size) uniformly until it
// fits inside its parent, never stretching it and never growing it beyond its design size, so
// a board keeps its proportions on short, tall and wide screens alike. Centre the block in its
// parent with anchors and pivot at 0.5 for the usual effect.
#include "engine/ui/ParentFit.h"

namespace engine {

class ScaleToFit : public ParentFit {
public:
    const char* TypeName() const override { return "ScaleToFit"; }

    // The largest scale allowed (1: never larger than designed).
    float MaxScale() const { return maxScale_; }
    void SetMaxScale(float scale);

protected:
    void Fit(RectTransform& rect, glm::vec2 parentSize) override;

private:
    float maxScale_ = 1.0f;
};

}  // namespace engine
