#pragma once
// What a UI handler learns about the pointer: where it is and was pressed (screen pixels from
// the bottom-left), what the ray cast found under it now and at the press, and which objects
// took the press and the drag. The event system keeps one for the pointer across frames.
#include <glm/vec2.hpp>

#include "engine/core/Handle.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/RaycastResult.h"

namespace engine {

struct PointerEventData {
    int pointerId = 0;
    glm::vec2 position{0.0f};
    glm::vec2 delta{0.0f};
    glm::vec2 pressPosition{0.0f};
    // The front-most hit under the pointer for the event being handled.
    RaycastResult pointerCurrentRaycast;
    // The front-most hit when the pointer went down.
    RaycastResult pointerPressRaycast;
    // The object whose handler took the press (the one a click goes to).
    Handle<GameObject> pointerPress;
    // The object hit at the press, whether or not it handles presses.
    Handle<GameObject> rawPointerPress;
    // The object that will be (or is being) dragged.
    Handle<GameObject> pointerDrag;
    // A click may still follow (false once a drag took the pointer over).
    bool eligibleForClick = false;
    bool dragging = false;
    int clickCount = 0;
    // A handler may mark the event as used; the event system does not look at it.
    bool used = false;

    void Use() { used = true; }
};

}  // namespace engine
