#pragma once
// A light bulb: colour and intensity shining in every direction from its object, fading to
// nothing at its range (street lamps, car lights, muzzle flashes). The renderer uses the few
// strongest point lights near the camera each frame. A light tied to a material ("emissionOf")
// shines only while that shared material's "_EMISSION" keyword is on, so night lamps light up
// together with the glowing scenery.
//
// Template fields: "color", "intensity", "range" (metres), "emissionOf" (a material path).
#include <memory>
#include <vector>

#include "engine/core/Color.h"
#include "engine/scene/Component.h"

namespace engine {

class Material;

class PointLight : public Component {
public:
    const char* TypeName() const override { return "PointLight"; }
    ~PointLight() override;

    // The PointLight components enabled on active objects now.
    static const std::vector<PointLight*>& All();

    Color GetColor() const { return color_; }
    void SetColor(const Color& color) { color_ = color; }
    float Intensity() const { return intensity_; }
    void SetIntensity(float intensity) { intensity_ = intensity; }
    // Distance at which the light has faded to nothing.
    float Range() const { return range_; }
    void SetRange(float range) { range_ = range; }
    // The material whose "_EMISSION" keyword switches this light (null: always on).
    const std::shared_ptr<Material>& EmissionOf() const { return emissionOf_; }
    void SetEmissionOf(std::shared_ptr<Material> material) { emissionOf_ = std::move(material); }
    // Enabled, active, and (when tied to a material) that material glows now.
    bool Shining() const;

    // Joins and leaves the renderer's set.
    void OnEnable() override;
    void OnDisable() override;

private:
    Color color_{1.0f, 0.75f, 0.45f, 1.0f};
    float intensity_ = 1.0f;
    float range_ = 10.0f;
    std::shared_ptr<Material> emissionOf_;
};

}  // namespace engine
