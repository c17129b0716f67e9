#pragma once
// The camera's tween creator: a change of the field of view (a scope zooming in). Like every
// tween creator (see Tweens), it returns a TweenHandle for chaining settings; the tween is bound
// to the camera and dies with it; a null camera gives an empty, inactive handle.
#include "engine/tween/TweenHandle.h"

namespace engine {

class Camera;

class CameraTweens {
public:
    // Changes a camera's vertical field of view (degrees).
    static TweenHandle FieldOfView(Camera* camera, float end, float duration);
};

}  // namespace engine
