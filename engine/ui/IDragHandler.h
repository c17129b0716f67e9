#pragma once
// Implemented by components that follow a pointer dragged from their object (a scroll view).
// Once the pointer has moved past the drag threshold the drag begins, the object that took
// the press is released without a click, and every later move is a drag step.
#include "engine/ui/PointerEventData.h"

namespace engine {

class IDragHandler {
public:
    virtual ~IDragHandler() = default;
    // The pointer moved far enough from the press for a drag to begin.
    virtual void OnBeginDrag(PointerEventData& /*eventData*/) {}
    // The pointer moved while dragging.
    virtual void OnDrag(PointerEventData& eventData) = 0;
    // The pointer was released (or lost) while dragging.
    virtual void OnEndDrag(PointerEventData& /*eventData*/) {}
};

}  // namespace engine
