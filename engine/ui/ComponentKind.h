#pragma once
// Which UI roles a component plays (graphic, canvas group, mask, rectangle, event handler
// kinds), worked out once per concrete component type and then looked up by the type's
// identity. The UI walks whole trees for ray casts, drawing and group alphas; a dynamic_cast
// per component there costs more than the rest of the walk.
#include "engine/scene/Component.h"

namespace engine {

class ComponentKind {
public:
    enum Bits : unsigned {
        kRect = 1u << 0,
        kGraphic = 1u << 1,
        kCanvasGroup = 1u << 2,
        kRectMask = 1u << 3,
        kCanvas = 1u << 4,
        kPointerDown = 1u << 5,
        kPointerUp = 1u << 6,
        kPointerClick = 1u << 7,
        kSubmit = 1u << 8,
        kDrag = 1u << 9,
    };

    ComponentKind() = delete;

    // The roles of a component's concrete type (a set of Bits).
    static unsigned Of(const Component& component);

    // The first component of the object whose type has a role, cast to T (which must be the
    // class behind that role, derived from Component); null when none or no object.
    template <typename T>
    static T* Find(const GameObject* object, unsigned role) {
        if (object == nullptr) {
            return nullptr;
        }
        for (const auto& c : object->Components()) {
            if ((Of(*c) & role) != 0) {
                return static_cast<T*>(c.get());
            }
        }
        return nullptr;
    }
};

}  // namespace engine
