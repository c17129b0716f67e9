#pragma once
// The tutorial's dark cover with a spotlight opening. The cover is this object's own image; its
// material cuts an opening of half-width "_SliderX" and half-height "_SliderY" around "_Center"
// (canvas-local units). FocusOn aims the opening at a widget; it starts at least as large as
// the whole screen and shrinks smoothly onto the widget's rectangle, frame by frame.
#include <array>
#include <memory>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "engine/scene/Component.h"
#include "engine/core/Handle.h"
#include "engine/ui/Image.h"
#include "engine/ui/UIMaterial.h"

namespace engine {
class Camera;
class Canvas;
}  // namespace engine

class Guide : public engine::Component {
public:
    // Seconds the opening takes, roughly, to settle on its target.
    static constexpr float kSmoothTime = 0.3f;

    const char* TypeName() const override { return "Guide"; }

    // The screen canvas (the object named "Canvas"), found on first use and kept.
    engine::Canvas* canvas();
    // The camera on the canvas object, if any (none on a screen-space canvas).
    engine::Camera* UICamera();

    // Aims the opening at the target's rectangle; the opening never starts smaller than now.
    void FocusOn(engine::Image* target);
    // A widget's world position, taken as a screen point, in the canvas rectangle's local
    // coordinates.
    glm::vec2 WordToCanvasPos(engine::Canvas* canvas, const glm::vec3& world);

    // Moves the opening's size one smoothing step toward the target's.
    void Update() override;

    // The cover image's material (set by FocusOn).
    std::shared_ptr<engine::UIMaterial> _material;
    // The cover image (this object's own).
    engine::Handle<engine::Image> _coverImage;
    // Scratch for rectangle corners: bottom-left, top-left, top-right, bottom-right.
    std::array<glm::vec3, 4> corners{};
    engine::Handle<engine::Canvas> _canvas;
    // Wanted half-width and half-height of the opening.
    float offsetX = 0.0f;
    float offsetY = 0.0f;
    // Current half-width and half-height of the opening.
    float currentX = 0.0f;
    float currentY = 0.0f;
    // Smoothing velocities.
    float xVelocity = 0.0f;
    float yVelocity = 0.0f;
};
