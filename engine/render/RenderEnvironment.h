#pragma once
// A scene's light and air. Ambient light is hemispheric: surfaces facing up get the sky's
// "ambient" colour, surfaces facing down the ground's bounce ("ambientGround", 55 % of the
// ambient unless set), and walls the mean of the two, which gives low-poly shapes soft
// shading on their unlit sides. At night (as the scene's Sky says; without a Sky, while no sun
// shines — a night mission switches it off) the night colours are used instead, when set. A linear distance fog blends surfaces
// toward the fog colour between fogStart and fogEnd (world units from the camera) — a day
// mission's haze; with a Sky in the scene the fog takes the sky's horizon colour, so the
// horizon reads as haze. The sun casts shadows (a shadow map over what the camera sees up to
// "shadowDistance" metres; "shadowStrength" is how much of the sunlight a shadow takes away,
// so shadowed surfaces keep the ambient's cool light). The renderer uses the first active one
// of the scene, or the defaults below when none.
//
// Template fields: "ambient", "ambientGround", "nightAmbient", "nightAmbientGround", "fog",
// "fogColor", "fogStart", "fogEnd", "shadows", "shadowDistance", "shadowStrength",
// "shadowResolution" (texels across the shadow map, 256..4096).
#include <optional>

#include <glm/vec3.hpp>

#include "engine/core/Color.h"
#include "engine/scene/Component.h"

namespace engine {

class RenderEnvironment : public Component {
public:
    const char* TypeName() const override { return "RenderEnvironment"; }
    // The light from the sky side (upward-facing surfaces get all of it).
    Color Ambient() const { return ambient_; }
    void SetAmbient(const Color& color) { ambient_ = color; }
    // The light bounced up from the ground (downward-facing surfaces).
    Color AmbientGround() const { return ambientGround_ ? *ambientGround_ : GroundOf(ambient_); }
    void SetAmbientGround(const Color& color) { ambientGround_ = color; }
    // The ambient colours while no sun shines (the day ones when not set).
    Color NightAmbient() const { return nightAmbient_ ? *nightAmbient_ : Ambient(); }
    void SetNightAmbient(const Color& color) { nightAmbient_ = color; }
    Color NightAmbientGround() const;
    void SetNightAmbientGround(const Color& color) { nightAmbientGround_ = color; }
    // The sky-side and ground-side ambient for a day (sun shining) or a night frame.
    Color SkyLight(bool night) const { return night ? NightAmbient() : Ambient(); }
    Color GroundLight(bool night) const { return night ? NightAmbientGround() : AmbientGround(); }

    // The distance fog: on or off, its colour, and where it starts and becomes total.
    bool Fog() const { return fog_; }
    void SetFog(bool on) { fog_ = on; }
    Color FogColor() const { return fogColor_; }
    void SetFogColor(const Color& color) { fogColor_ = color; }
    float FogStart() const { return fogStart_; }
    void SetFogStart(float distance) { fogStart_ = distance; }
    float FogEnd() const { return fogEnd_; }
    void SetFogEnd(float distance) { fogEnd_ = distance; }

    // The sun's shadows: on or off, how far from the camera, how dark, how fine.
    bool Shadows() const { return shadows_; }
    void SetShadows(bool on) { shadows_ = on; }
    float ShadowDistance() const { return shadowDistance_; }
    void SetShadowDistance(float metres) { shadowDistance_ = metres; }
    float ShadowStrength() const { return shadowStrength_; }
    void SetShadowStrength(float strength) { shadowStrength_ = strength; }
    int ShadowResolution() const { return shadowResolution_; }
    void SetShadowResolution(int texels) { shadowResolution_ = texels; }

private:
    static Color GroundOf(const Color& sky) { return Color(glm::vec3(sky) * 0.55f, 1.0f); }

    Color ambient_{0.38f, 0.40f, 0.45f, 1.0f};
    std::optional<Color> ambientGround_;
    std::optional<Color> nightAmbient_;
    std::optional<Color> nightAmbientGround_;
    bool fog_ = false;
    Color fogColor_{0.75f, 0.84f, 0.93f, 1.0f};
    float fogStart_ = 30.0f;
    float fogEnd_ = 300.0f;
    bool shadows_ = true;
    float shadowDistance_ = 100.0f;
    float shadowStrength_ = 0.85f;
    int shadowResolution_ = 2048;
};

}  // namespace engine
