#pragma once
// What Image and Text have in common: something drawn in the object's rectangle with a colour
// (its alpha is the opacity), an optional material, and a flag saying whether it takes part in
// UI ray casts. A button tints its target graphic through a separate multiplier and saturation,
// so the game's own colour and fades are left alone. The renderer draws with DrawColor() and
// Saturation().
#include <memory>

#include "engine/core/Color.h"
#include "engine/scene/Component.h"
#include "engine/ui/UIMaterial.h"

namespace engine {

class RectTransform;

class Graphic : public Component {
public:
    // The colour; its alpha is the opacity.
    Color GetColor() const { return color_; }
    void SetColor(const Color& color) { color_ = color; }
    // Whether the graphic takes part in UI ray casts.
    bool RaycastTarget() const { return raycastTarget_; }
    void SetRaycastTarget(bool on) { raycastTarget_ = on; }
    // The material set on the graphic; null means the default UI material.
    const std::shared_ptr<UIMaterial>& GetMaterial() const { return material_; }
    // Sets (or with null clears) the material.
    void SetMaterial(std::shared_ptr<UIMaterial> material) { material_ = std::move(material); }

    // The state tint a button puts on its target graphic (white when none).
    Color TintColor() const { return tint_; }
    // Set by the button that targets this graphic.
    void SetTintColor(const Color& tint) { tint_ = tint; }
    // 1 is full colour, 0 grey; buttons lower it while disabled.
    float Saturation() const { return saturation_; }
    // Set by the button that targets this graphic.
    void SetSaturation(float saturation) { saturation_ = saturation; }

    // Colour × tint, with the alpha also multiplied by the canvas groups above.
    Color DrawColor() const;
    // The object's rectangle transform, or null for an object without one.
    RectTransform* GetRectTransform() const;

protected:
    Graphic(const Color& color, bool raycastTarget) : color_(color), raycastTarget_(raycastTarget) {}

private:
    Color color_;
    bool raycastTarget_;
    std::shared_ptr<UIMaterial> material_;
    Color tint_{1.0f, 1.0f, 1.0f, 1.0f};
    float saturation_ = 1.0f;
};

}  // namespace engine
