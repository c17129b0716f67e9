#pragma once
// Implemented by components that react when a pointer that went down on their object is
// released, wherever it is then.
#include "engine/ui/PointerEventData.h"

namespace engine {

class IPointerUpHandler {
public:
    virtual ~IPointerUpHandler() = default;
    // The pointer pressed on this object was released.
    virtual void OnPointerUp(PointerEventData& eventData) = 0;
};

}  // namespace engine
