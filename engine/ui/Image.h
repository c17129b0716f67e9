#pragma once
// A UI picture: a sprite drawn in the object's rectangle, tinted by a colour whose alpha is
// its opacity, optionally partly filled (horizontal, vertical or radial fill amount).
#include <memory>
#include <string>

#include "engine/core/Color.h"
#include "engine/resources/Sprite.h"
#include "engine/scene/Component.h"

namespace engine {

enum class FillMethod { None, Horizontal, Vertical, Radial };
// Simple stretches the sprite over the rectangle; Sliced keeps the sprite's border (from its
// meta file) unscaled and stretches the middle, for buttons and cards of any size.
enum class ImageType { Simple, Sliced };
bool EnumFromName(const std::string& name, ImageType& out);
// Reads a fill method by name ("Radial").
bool EnumFromName(const std::string& name, FillMethod& out);

class Image : public Component {
public:
    const char* TypeName() const override { return "Image"; }

    const std::shared_ptr<Sprite>& GetSprite() const { return sprite_; }
    void SetSprite(std::shared_ptr<Sprite> sprite) { sprite_ = std::move(sprite); }
    Color GetColor() const { return color_; }
    void SetColor(const Color& color) { color_ = color; }
    float FillAmount() const { return fillAmount_; }
    void SetFillAmount(float amount);
    FillMethod GetFillMethod() const { return fillMethod_; }
    void SetFillMethod(FillMethod method) { fillMethod_ = method; }
    ImageType Type() const { return type_; }
    void SetType(ImageType type) { type_ = type; }
    // Simple images keep the sprite's aspect ratio inside the rectangle.
    bool PreserveAspect() const { return preserveAspect_; }
    void SetPreserveAspect(bool on) { preserveAspect_ = on; }
    // Whether the image takes part in UI ray casts.
    bool RaycastTarget() const { return raycastTarget_; }
    void SetRaycastTarget(bool on) { raycastTarget_ = on; }

private:
    std::shared_ptr<Sprite> sprite_;
    Color color_{1.0f, 1.0f, 1.0f, 1.0f};
    float fillAmount_ = 1.0f;
    FillMethod fillMethod_ = FillMethod::None;
    ImageType type_ = ImageType::Simple;
    bool preserveAspect_ = false;
    bool raycastTarget_ = true;
};

}  // namespace engine
