#pragma once
// Makes its rectangle cover the parent at a fixed aspect ratio, centred: the picture is scaled
// until no edge of the parent shows and the overflow falls outside, so a background never
// stretches (the moon stays round) on any screen. The aspect is the Image's sprite's, or the
// "aspect" field (width / height) when set.
#include <glm/vec2.hpp>

#include "engine/scene/Component.h"

namespace engine {

class AspectCover : public Component {
public:
    const char* TypeName() const override { return "AspectCover"; }

    // Width over height to keep; 0 takes the sprite's.
    float Aspect() const { return aspect_; }
    void SetAspect(float aspect);

    void Awake() override { Apply(); }
    void OnEnable() override { Apply(); }
    void Update() override { Apply(); }
    // Lays the rectangle out for the parent's size now (cheap when nothing changed).
    void Apply();

private:
    float CurrentAspect() const;

    float aspect_ = 0.0f;
    glm::vec2 applied_{-1.0f, -1.0f};
    float appliedAspect_ = -1.0f;
};

}  // namespace engine
