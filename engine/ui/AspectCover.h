#pragma once
// Makes its rectangle cover the parent at a fixed aspect ratio, centred: the picture is scaled
// until no edge of the parent shows and the overflow falls outside, so a background never
// stretches (the moon stays round) on any screen. The aspect is the Image's sprite's, or the
// "aspect" field (width / height) when set.
#include "engine/ui/ParentFit.h"

namespace engine {

class AspectCover : public ParentFit {
public:
    const char* TypeName() const override { return "AspectCover"; }

    // Width over height to keep; 0 takes the sprite's.
    float Aspect() const { return aspect_; }
    void SetAspect(float aspect);

protected:
    void Fit(RectTransform& rect, glm::vec2 parentSize) override;
    float SettingKey() const override { return CurrentAspect(); }

private:
    float CurrentAspect() const;

    float aspect_ = 0.0f;
};

}  // namespace engine
