/*
 * Reads the light's direction from its object's transform on each call, and registers colour and
 * intensity as template fields.
 */
#include "engine/render/DirectionalLight.h"

#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Transform.h"

namespace engine {

glm::vec3 DirectionalLight::Direction() const { return GetTransform()->Forward(); }

namespace {
const bool directionalLightRegistered = ComponentRegistry::Register<DirectionalLight>("DirectionalLight", [](auto& t) {
    t.Setter("color", &DirectionalLight::SetColor).Setter("intensity", &DirectionalLight::SetIntensity);
});
}  // namespace

}  // namespace engine
