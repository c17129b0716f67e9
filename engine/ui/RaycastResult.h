#pragma once
// One UI element under a screen point, as a UI ray cast reports it: the object hit, the graphic
// that took the hit, and its place in the front-to-back order (0 is the front-most).
#include <glm/vec2.hpp>

#include "engine/core/Handle.h"
#include "engine/scene/GameObject.h"

namespace engine {

class Graphic;

struct RaycastResult {
    Handle<GameObject> gameObject;
    Handle<Graphic> graphic;
    int index = -1;
    glm::vec2 screenPosition{0.0f};

    // True when the result names a live object.
    bool IsValid() const { return static_cast<bool>(gameObject); }
};

}  // namespace engine
