#pragma once
// Implemented by components that can be activated without a pointer click (a submit: keyboard
// or pad confirm, or the tutorial passing a click through its cover).
#include "engine/ui/PointerEventData.h"

namespace engine {

class ISubmitHandler {
public:
    virtual ~ISubmitHandler() = default;
    // This object was submitted.
    virtual void OnSubmit(PointerEventData& eventData) = 0;
};

}  // namespace engine
