/*
 * Drives a spotlight opening by writing its centre and half-sizes to the cover image's material.
 * FocusOn measures the target, writes the centre once and widens the current size; Update then
 * damps that size toward the wanted one. Lengths are compared in the canvas rectangle's local
 * units, which WordToCanvasPos produces from screen points. The centre is not refreshed after
 * FocusOn, so a target that moves later needs another call.
 */
#include "game/tutorial/Guide.h"

#include <algorithm>
#include <cmath>

#include <glm/geometric.hpp>
#include <glm/vec4.hpp>

#include "engine/core/Mathf.h"
#include "engine/render/Camera.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/GameObject.h"
#include "engine/time/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace {
const bool guideRegistered = engine::ComponentRegistry::Register<Guide>("Guide");
}  // namespace

engine::Canvas* Guide::canvas() {
    if (!_canvas) {
        // A failed search leaves the handle empty, so the next call searches again.
        if (engine::GameObject* found = engine::GameObject::Find("Canvas")) {
            _canvas = found->GetComponent<engine::Canvas>();
        }
    }
    return _canvas.Get();
}

engine::Camera* Guide::UICamera() {
    engine::Canvas* c = canvas();
    return c != nullptr ? c->GetComponent<engine::Camera>() : nullptr;
}

glm::vec2 Guide::WordToCanvasPos(engine::Canvas* canvas, const glm::vec3& world) {
    if (canvas == nullptr) {
        return {world.x, world.y};
    }
    engine::Transform* rect = canvas->GetTransform();
    // This point, on the canvas's own depth, is the answer when the canvas has no camera or when
    // the ray runs parallel to the plane.
    glm::vec3 onPlane(world.x, world.y, rect->Position().z);
    if (engine::Camera* camera = UICamera()) {
        // A canvas drawn by a camera: the screen point's ray meets the canvas plane.
        const engine::Ray ray = camera->ScreenPointToRay({world.x, world.y});
        const glm::vec3 normal = rect->Forward();
        const float facing = glm::dot(ray.direction, normal);
        if (std::fabs(facing) > 1e-6f) {
            // Ray meets plane: with the canvas at z 100, normal (0, 0, 1), and a ray from z 0
            // along (0, 0, 1), the distance is 100 / 1 = 100. The check above keeps the division
            // away from zero.
            const float distance = glm::dot(rect->Position() - ray.origin, normal) / facing;
            onPlane = ray.GetPoint(distance);
        }
    }
    const glm::vec3 local = rect->InverseTransformPoint(onPlane);
    return {local.x, local.y};
}

void Guide::FocusOn(engine::Image* target) {
    _coverImage = GetComponent<engine::Image>();
    engine::RectTransform* targetRect = target != nullptr ? target->GetRectTransform() : nullptr;
    engine::Canvas* screen = canvas();
    if (targetRect == nullptr || !_coverImage || screen == nullptr) {
        return;
    }
    targetRect->GetWorldCorners(corners);
    // Corners 0 and 3 span the width, 0 and 1 the height. A target 200 by 100 in canvas units
    // gives offsetX 100 and offsetY 50.
    offsetX = glm::distance(WordToCanvasPos(screen, corners[0]), WordToCanvasPos(screen, corners[3])) / 2.0f;
    offsetY = glm::distance(WordToCanvasPos(screen, corners[0]), WordToCanvasPos(screen, corners[1])) / 2.0f;

    // The middle is taken from the corners rather than the target's position, so the pivot does
    // not matter. The zero depth passed on is harmless, as WordToCanvasPos reads only x and y.
    const float x = corners[0].x + (corners[3].x - corners[0].x) / 2.0f;
    const float y = corners[0].y + (corners[1].y - corners[0].y) / 2.0f;
    const glm::vec2 centre = WordToCanvasPos(screen, glm::vec3(x, y, 0.0f));
    _material = _coverImage->GetMaterial();
    if (!_material) {
        return;
    }
    _material->SetVector("_Center", glm::vec4(centre.x, centre.y, 0.0f, 0.0f));

    // Start wide enough to show the whole screen: as far as the canvas corner farthest away.
    auto* canvasRect = dynamic_cast<engine::RectTransform*>(screen->GetTransform());
    if (canvasRect != nullptr) {
        // Reuses the scratch array, so the target's size and centre must be worked out before this
        // point.
        canvasRect->GetWorldCorners(corners);
        for (int i = 0; i < 4; ++i) {
            const float distance = glm::distance(WordToCanvasPos(screen, corners[i]), centre);
            if (i == 0 || i == 2) {
                // Opposite corners feed one axis, and a larger size left from an earlier focus is
                // kept. On a 600 by 800 canvas with the centre in its middle, every corner is 500
                // away, so both half-sizes become at least 500.
                currentX = std::max(currentX, distance);
            } else {
                currentY = std::max(currentY, distance);
            }
        }
    }
    _material->SetFloat("_SliderX", currentX);
    _material->SetFloat("_SliderY", currentY);
}

void Guide::Update() {
    const float dt = engine::Time::DeltaTime();
    // The velocity lives in a member because the damping continues from it next frame. Once a step
    // no longer changes the value noticeably, the material is left alone.
    const float x = engine::Mathf::SmoothDamp(currentX, offsetX, xVelocity, kSmoothTime, dt);
    if (!engine::Mathf::Approximately(x, currentX)) {
        currentX = x;
        if (_material) {
            _material->SetFloat("_SliderX", currentX);
        }
    }
    const float y = engine::Mathf::SmoothDamp(currentY, offsetY, yVelocity, kSmoothTime, dt);
    if (!engine::Mathf::Approximately(y, currentY)) {
        currentY = y;
        if (_material) {
            _material->SetFloat("_SliderY", currentY);
        }
    }
}
