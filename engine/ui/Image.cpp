#include "engine/ui/Image.h"

#include <algorithm>

namespace engine {

void Image::SetFillAmount(float amount) { fillAmount_ = std::clamp(amount, 0.0f, 1.0f); }

}  // namespace engine

#include "engine/scene/ComponentRegistry.h"

namespace engine {

bool EnumFromName(const std::string& name, FillMethod& out) {
    static const std::pair<const char*, FillMethod> kNames[] = {
        {"None", FillMethod::None}, {"Horizontal", FillMethod::Horizontal},
        {"Vertical", FillMethod::Vertical}, {"Radial", FillMethod::Radial}};
    for (const auto& [n, v] : kNames) {
        if (name == n) {
            out = v;
            return true;
        }
    }
    return false;
}

bool EnumFromName(const std::string& name, ImageType& out) {
    if (name == "Simple" || name == "Sliced") {
        out = name == "Simple" ? ImageType::Simple : ImageType::Sliced;
        return true;
    }
    return false;
}

namespace {
const bool registered = ComponentRegistry::Register<Image>("Image", [](auto& t) {
    t.Setter("sprite", &Image::SetSprite)
        .Setter("color", &Image::SetColor)
        .Setter("fillAmount", &Image::SetFillAmount)
        .Setter("fillMethod", &Image::SetFillMethod)
        .Setter("raycastTarget", &Image::SetRaycastTarget)
        .Setter("imageType", &Image::SetType)
        .Setter("preserveAspect", &Image::SetPreserveAspect);
});
}  // namespace

}  // namespace engine
