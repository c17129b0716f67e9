/*
 * Picks the ground colour for night frames and registers the scene's light, fog and shadow
 * settings as template fields.
 */
#include "engine/render/RenderEnvironment.h"

#include "engine/scene/ComponentRegistry.h"

namespace engine {

// An explicit night ground wins. Otherwise a night ambient of 0.20 gives 0.20 × 0.55 = 0.11 per
// channel, with alpha 1.
Color RenderEnvironment::NightAmbientGround() const {
    if (nightAmbientGround_) {
        return *nightAmbientGround_;
    }
    // A night sky set alone bounces like the day's; nothing set at night is the day's ground.
    return nightAmbient_ ? GroundOf(*nightAmbient_) : AmbientGround();
}

namespace {
// Until its setter runs, an optional colour stays empty and is derived on each call, so a later
// SetAmbient still shifts an unset ground.
const bool renderEnvironmentRegistered = ComponentRegistry::Register<RenderEnvironment>("RenderEnvironment", [](auto& t) {
    t.Setter("ambient", &RenderEnvironment::SetAmbient)
        .Setter("ambientGround", &RenderEnvironment::SetAmbientGround)
        .Setter("nightAmbient", &RenderEnvironment::SetNightAmbient)
        .Setter("nightAmbientGround", &RenderEnvironment::SetNightAmbientGround)
        .Setter("fog", &RenderEnvironment::SetFog)
        .Setter("fogColor", &RenderEnvironment::SetFogColor)
        .Setter("fogStart", &RenderEnvironment::SetFogStart)
        .Setter("fogEnd", &RenderEnvironment::SetFogEnd)
        .Setter("shadows", &RenderEnvironment::SetShadows)
        .Setter("shadowDistance", &RenderEnvironment::SetShadowDistance)
        .Setter("shadowStrength", &RenderEnvironment::SetShadowStrength)
        .Setter("shadowResolution", &RenderEnvironment::SetShadowResolution);
});
}  // namespace
}  // namespace engine
