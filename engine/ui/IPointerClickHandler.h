#pragma once
// Implemented by components that react to a click: the pointer pressed and released over the
// same object, with no drag taking over in between.
#include "engine/ui/PointerEventData.h"

namespace engine {

class IPointerClickHandler {
public:
    virtual ~IPointerClickHandler() = default;
    // This object was clicked.
    virtual void OnPointerClick(PointerEventData& eventData) = 0;
};

}  // namespace engine
