/*
 * Turns a sky component's settings into the values that draw one frame. Enabled skies stand in a
 * shared set and Current picks the one at its front. Resolve then decides between day and night
 * and fills a Look from the matching group of fields, without changing the component.
 */
#include "engine/render/Sky.h"

#include <algorithm>
#include <cmath>

#include <glm/geometric.hpp>
#include <glm/trigonometric.hpp>

#include "engine/render/DirectionalLight.h"
#include "engine/render/EnabledSet.h"
#include "engine/scene/ComponentRegistry.h"

namespace engine {

// The set holds plain pointers, so a Sky leaves it here as well as on disable; otherwise Current
// could return a destroyed one.
Sky::~Sky() { EnabledSet<Sky>::Remove(this); }

void Sky::OnEnable() { EnabledSet<Sky>::Add(this); }

void Sky::OnDisable() { EnabledSet<Sky>::Remove(this); }

Sky* Sky::Current() {
    const auto& all = EnabledSet<Sky>::All();
    return all.empty() ? nullptr : all.front();
}

// The upper bound equals kStarField in SkyPass.cpp, the number of stars built there; 5000 becomes
// 2000 and -5 becomes 0.
void Sky::SetStars(int count) { stars_ = std::clamp(count, 0, 2000); }

glm::vec3 Sky::Direction(float elevation, float azimuth) {
    const float e = glm::radians(elevation);
    const float a = glm::radians(azimuth);
    // Elevation 0 with azimuth 90 gives (1, 0, 0), and elevation 90 gives (0, 1, 0) for every
    // azimuth.
    return {std::cos(e) * std::sin(a), std::sin(e), std::cos(e) * std::cos(a)};
}

Sky::Look Sky::Resolve(const DirectionalLight* sun) const {
    Look look;
    // Night ignores a shining sun, and Day without one stays day, so the day branch below must
    // cope with a null sun.
    look.night = mode_ == Mode::Night || (mode_ == Mode::Auto && sun == nullptr);
    if (look.night) {
        look.zenith = nightZenith_;
        look.horizon = nightHorizon_;
        look.ground = nightGround_;
        look.toLight = Direction(moonElevation_, moonAzimuth_);
        look.discColor = moonColor_;
        look.discRadius = glm::radians(std::max(moonSize_, 0.0f));
        look.glow = 0.12f;
        look.haze = glm::vec3(moonColor_) * 0.05f;
        look.stars = stars_;
        return look;
    }
    look.zenith = zenith_;
    look.horizon = horizon_;
    look.ground = ground_;
    // The sun stands where its light comes from: against the way the light travels.
    const glm::vec3 travel = sun ? sun->Direction() : glm::vec3(0.0f);
    // A missing sun or a near-zero direction, which cannot be normalized, falls back to the
    // configured angles.
    look.toLight = glm::dot(travel, travel) > 1e-8f ? -glm::normalize(travel) : Direction(sunElevation_, sunAzimuth_);
    look.discColor = glm::vec3(sunColor_) * 1.25f;
    look.discRadius = glm::radians(std::max(sunSize_, 0.0f));
    look.glow = std::clamp(sunGlow_, 0.0f, 2.0f);
    // Uses the clamped glow: the default 0.8 gives 0.24 of the sun colour, the maximum 2 gives
    // 0.6.
    look.haze = glm::vec3(sunColor_) * (0.3f * look.glow);
    return look;
}

// Names match by exact case; an unknown one returns false and leaves out untouched.
bool EnumFromName(const std::string& name, Sky::Mode& out) {
    if (name == "Auto") {
        out = Sky::Mode::Auto;
    } else if (name == "Day") {
        out = Sky::Mode::Day;
    } else if (name == "Night") {
        out = Sky::Mode::Night;
    } else {
        return false;
    }
    return true;
}

namespace {
const bool skyRegistered = ComponentRegistry::Register<Sky>("Sky", [](auto& t) {
    t.Setter("mode", &Sky::SetMode)
        .Setter("zenith", &Sky::SetZenith)
        .Setter("horizon", &Sky::SetHorizon)
        .Setter("ground", &Sky::SetGround)
        .Setter("sunColor", &Sky::SetSunColor)
        .Setter("sunSize", &Sky::SetSunSize)
        .Setter("sunGlow", &Sky::SetSunGlow)
        .Setter("sunElevation", &Sky::SetSunElevation)
        .Setter("sunAzimuth", &Sky::SetSunAzimuth)
        .Setter("nightZenith", &Sky::SetNightZenith)
        .Setter("nightHorizon", &Sky::SetNightHorizon)
        .Setter("nightGround", &Sky::SetNightGround)
        .Setter("moonColor", &Sky::SetMoonColor)
        .Setter("moonSize", &Sky::SetMoonSize)
        .Setter("moonElevation", &Sky::SetMoonElevation)
        .Setter("moonAzimuth", &Sky::SetMoonAzimuth)
        .Setter("stars", &Sky::SetStars)
        .Setter("fogFromSky", &Sky::SetFogFromSky);
});
}  // namespace

}  // namespace engine
