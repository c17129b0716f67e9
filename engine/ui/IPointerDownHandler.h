#pragma once
// Implemented by components that react when the pointer goes down on their object (or on a
// child that does not handle presses itself).
#include "engine/ui/PointerEventData.h"

namespace engine {

class IPointerDownHandler {
public:
    virtual ~IPointerDownHandler() = default;
    // The pointer went down on this object.
    virtual void OnPointerDown(PointerEventData& eventData) = 0;
};

}  // namespace engine
