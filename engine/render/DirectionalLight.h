#pragma once
// The sun: light of one colour and intensity arriving from far away along its object's forward
// axis (+z). The renderer uses the first active, enabled one of the scene, which also casts
// the scene's shadows (see RenderEnvironment); a scene without one is lit by the ambient
// colour alone (a night scene switches its sun off).
#include <glm/vec3.hpp>

#include "engine/core/Color.h"
#include "engine/scene/Component.h"

namespace engine {

class DirectionalLight : public Component {
public:
    const char* TypeName() const override { return "DirectionalLight"; }
    // The light's colour and its strength (the colour is multiplied by the intensity).
    Color GetColor() const { return color_; }
    void SetColor(const Color& color) { color_ = color; }
    float Intensity() const { return intensity_; }
    void SetIntensity(float intensity) { intensity_ = intensity; }
    // The world direction the light travels in (toward the surfaces it lights).
    glm::vec3 Direction() const;

private:
    Color color_{1.0f, 0.96f, 0.88f, 1.0f};
    float intensity_ = 1.0f;
};

}  // namespace engine
