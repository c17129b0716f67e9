#pragma once
// A scene's light and air. Ambient light is hemispheric: surfaces facing up get the sky's
// "ambient" colour, surfaces facing down the ground's bounce ("ambientGround", 55 % of the
// ambient unless set), and walls the mean of the two, which gives low-poly shapes soft
// shading on their unlit sides. At night (as the scene's Sky says; without a Sky, while no sun
// shines — a night mission switches it off) the night colours are used instead, when set. A linear distance fog blends surfaces
// toward the fog colour between fogStart and fogEnd (world units from the camera) — a day
// mission's haze; with a Sky in the scene the fog takes the sky's horizon colour, so the
// horizon reads as haze. The renderer uses the first active one of the scene, or the defaults
// below when none.
//
// Template fields: "ambient", "ambientGround", "nightAmbient", "nightAmbientGround", "fog",
// "fogColor", "fogStart", "fogEnd".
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
};

}  // namespace engine
