#include "engine/render/RenderEnvironment.h"

#include "engine/scene/ComponentRegistry.h"

namespace engine {
namespace {
const bool registered = ComponentRegistry::Register<RenderEnvironment>("RenderEnvironment", [](auto& t) {
    t.Setter("ambient", &RenderEnvironment::SetAmbient)
        .Setter("fog", &RenderEnvironment::SetFog)
        .Setter("fogColor", &RenderEnvironment::SetFogColor)
        .Setter("fogStart", &RenderEnvironment::SetFogStart)
        .Setter("fogEnd", &RenderEnvironment::SetFogEnd);
});
}  // namespace
}  // namespace engine
