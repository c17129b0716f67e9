#pragma once
// Runs UI event handlers on objects. Execute runs one kind of handler on one object alone (its
// own active and enabled components, not its parents): the tutorial passes events through its
// cover that way. ExecuteHierarchy and GetEventHandler look for the first object, from the one
// hit up its parents, that handles the kind, which is how normal pointer dispatch finds the
// button behind a picture or caption.
#include "engine/ui/PointerEventData.h"

namespace engine {

class GameObject;

// The kinds of UI handler (Drag covers the three drag steps of IDragHandler).
enum class HandlerKind { PointerDown, PointerUp, PointerClick, Submit, BeginDrag, Drag, EndDrag };

class ExecuteEvents {
public:
    ExecuteEvents() = delete;

    // Runs the handlers of one kind on the object's own components; true when any ran.
    static bool Execute(GameObject* target, PointerEventData& eventData, HandlerKind kind);
    // Runs them on the first object from root up its parents that handles the kind; returns
    // that object, or null when none does.
    static GameObject* ExecuteHierarchy(GameObject* root, PointerEventData& eventData, HandlerKind kind);
    // The first object from root up its parents that handles the kind, or null.
    static GameObject* GetEventHandler(GameObject* root, HandlerKind kind);
    // Whether one of the object's active and enabled components handles the kind.
    static bool CanHandle(const GameObject* object, HandlerKind kind);
};

}  // namespace engine
