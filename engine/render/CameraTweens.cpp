/*
 * Builds the field-of-view tween by handing ComponentTween a getter and a setter, with the end
 * value and duration passed through.
 */
#include "engine/render/CameraTweens.h"

#include "engine/render/Camera.h"
#include "engine/tween/ComponentTween.h"

namespace engine {

TweenHandle CameraTweens::FieldOfView(Camera* camera, float end, float duration) {
    return ComponentTween::Value(
        camera, [](const Camera& c) { return c.FieldOfView(); }, [](Camera& c, float v) { c.SetFieldOfView(v); },
        end, duration);
}

}  // namespace engine
