#pragma once
// A UI picture: a sprite drawn in the object's rectangle, tinted by a colour whose alpha is
// its opacity, optionally partly filled (horizontal, vertical or radial fill amount) and
// optionally drawn with a material. A disabled image is neither drawn nor hit.
#include <memory>
#include <string>

#include "engine/resources/Sprite.h"
#include "engine/ui/Graphic.h"

namespace engine {

enum class FillMethod { None, Horizontal, Vertical, Radial };
// Simple stretches the sprite over the rectangle; Sliced keeps the sprite's border (from its
// meta file) unscaled and stretches the middle, for buttons and cards of any size.
enum class ImageType { Simple, Sliced };
bool EnumFromName(const std::string& name, ImageType& out);
// Reads a fill method by name ("Radial").
bool EnumFromName(const std::string& name, FillMethod& out);

class Image : public Graphic {
public:
    // White, opaque and a ray-cast target.
    Image() : Graphic(Color{1.0f, 1.0f, 1.0f, 1.0f}, true) {}
    // "Image".
    const char* TypeName() const override { return "Image"; }

    // The picture (null draws a plain rectangle in the colour).
    const std::shared_ptr<Sprite>& GetSprite() const { return sprite_; }
    void SetSprite(std::shared_ptr<Sprite> sprite) { sprite_ = std::move(sprite); }
    // How much of the image shows, 0 to 1, along the fill method (clamped; NaN reads as 0).
    float FillAmount() const { return fillAmount_; }
    void SetFillAmount(float amount);
    FillMethod GetFillMethod() const { return fillMethod_; }
    void SetFillMethod(FillMethod method) { fillMethod_ = method; }
    // Simple or sliced drawing.
    ImageType Type() const { return type_; }
    void SetType(ImageType type) { type_ = type; }
    // Simple images keep the sprite's aspect ratio inside the rectangle.
    bool PreserveAspect() const { return preserveAspect_; }
    void SetPreserveAspect(bool on) { preserveAspect_ = on; }

private:
    std::shared_ptr<Sprite> sprite_;
    float fillAmount_ = 1.0f;
    FillMethod fillMethod_ = FillMethod::None;
    ImageType type_ = ImageType::Simple;
    bool preserveAspect_ = false;
};

}  // namespace engine
