#pragma once
// The sky behind everything, on the camera or on any scene object: a vertical gradient from
// the zenith down to the horizon and on to the ground colour below it, with the sun by day
// (a disc and its glow, in the direction the scene's sun light comes from) or the moon and a
// few stars by night. With "mode" "Auto" it is night while the scene has no shining sun (a
// night mission switches its sun off); "Day" and "Night" force one. The distance fog takes
// the horizon colour (and the sun's glow toward the sun), so the horizon reads as haze.
// The renderer uses the first enabled Sky; a scene without one shows the camera's background.
//
// Template fields (colours as "#RRGGBB"; angles in degrees; elevation above the horizon,
// azimuth clockwise from +z toward +x):
//     "mode": "Auto" | "Day" | "Night",
//     "zenith", "horizon", "ground", "sunColor", "sunSize" (disc radius), "sunGlow" (0..2),
//     "sunElevation", "sunAzimuth" (only when the scene has no sun light),
//     "nightZenith", "nightHorizon", "nightGround", "moonColor", "moonSize",
//     "moonElevation", "moonAzimuth", "stars" (how many, 0..2000), "fogFromSky" (true).
#include <vector>

#include <glm/vec3.hpp>

#include "engine/core/Color.h"
#include "engine/scene/Component.h"

namespace engine {

class DirectionalLight;

class Sky : public Component {
public:
    enum class Mode { Auto, Day, Night };

    // What one frame's sky looks like once day or night is decided.
    struct Look {
        bool night = false;
        glm::vec3 zenith{0.0f};
        glm::vec3 horizon{0.0f};
        glm::vec3 ground{0.0f};
        glm::vec3 toLight{0.0f, 1.0f, 0.0f};  // unit, toward the sun or the moon
        glm::vec3 discColor{1.0f};
        float discRadius = 0.0f;  // radians
        float glow = 0.0f;        // strength of the glow around the disc
        glm::vec3 haze{0.0f};     // the light's glow in the haze at the horizon (and fog)
        int stars = 0;
    };

    const char* TypeName() const override { return "Sky"; }
    ~Sky() override;

    // The sky for a frame lit by a sun light (null: no sun shines).
    Look Resolve(const DirectionalLight* sun) const;
    // The first enabled Sky on an active object, or null.
    static Sky* Current();

    Mode GetMode() const { return mode_; }
    void SetMode(Mode mode) { mode_ = mode; }
    // Day colours.
    void SetZenith(const Color& c) { zenith_ = c; }
    void SetHorizon(const Color& c) { horizon_ = c; }
    void SetGround(const Color& c) { ground_ = c; }
    void SetSunColor(const Color& c) { sunColor_ = c; }
    void SetSunSize(float degrees) { sunSize_ = degrees; }
    void SetSunGlow(float strength) { sunGlow_ = strength; }
    void SetSunElevation(float degrees) { sunElevation_ = degrees; }
    void SetSunAzimuth(float degrees) { sunAzimuth_ = degrees; }
    // Night colours.
    void SetNightZenith(const Color& c) { nightZenith_ = c; }
    void SetNightHorizon(const Color& c) { nightHorizon_ = c; }
    void SetNightGround(const Color& c) { nightGround_ = c; }
    void SetMoonColor(const Color& c) { moonColor_ = c; }
    void SetMoonSize(float degrees) { moonSize_ = degrees; }
    void SetMoonElevation(float degrees) { moonElevation_ = degrees; }
    void SetMoonAzimuth(float degrees) { moonAzimuth_ = degrees; }
    void SetStars(int count);
    // Whether the distance fog takes the horizon colour.
    bool FogFromSky() const { return fogFromSky_; }
    void SetFogFromSky(bool on) { fogFromSky_ = on; }

    // Joins and leaves the renderer's set of skies.
    void OnEnable() override;
    void OnDisable() override;

    // A unit direction from an elevation and an azimuth in degrees.
    static glm::vec3 Direction(float elevation, float azimuth);

private:
    Mode mode_ = Mode::Auto;
    Color zenith_{0.36f, 0.60f, 0.86f, 1.0f};
    Color horizon_{0.80f, 0.88f, 0.94f, 1.0f};
    Color ground_{0.46f, 0.48f, 0.50f, 1.0f};
    Color sunColor_{1.0f, 0.93f, 0.78f, 1.0f};
    float sunSize_ = 1.6f;
    float sunGlow_ = 0.8f;
    float sunElevation_ = 40.0f;
    float sunAzimuth_ = 200.0f;
    Color nightZenith_{0.02f, 0.04f, 0.12f, 1.0f};
    Color nightHorizon_{0.10f, 0.14f, 0.27f, 1.0f};
    Color nightGround_{0.04f, 0.05f, 0.08f, 1.0f};
    Color moonColor_{0.92f, 0.94f, 1.0f, 1.0f};
    float moonSize_ = 1.8f;
    float moonElevation_ = 32.0f;
    float moonAzimuth_ = 25.0f;
    int stars_ = 600;
    bool fogFromSky_ = true;
};

// Reads a sky mode by name ("Auto", "Day", "Night").
bool EnumFromName(const std::string& name, Sky::Mode& out);

}  // namespace engine
