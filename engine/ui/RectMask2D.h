#pragma once
// Clips a UI subtree to its object's rectangle: the renderer draws the children only inside it
// and UI ray casts miss the children outside it (rows scrolled out of a list's viewport).
#include "engine/scene/Component.h"

namespace engine {

class RectMask2D : public Component {
public:
    // "RectMask2D".
    const char* TypeName() const override { return "RectMask2D"; }
};

}  // namespace engine
