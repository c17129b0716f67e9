/*
 * Clamps an image's fill amount and registers the type so that its fields can be set from JSON.
 * Plain fields go straight to Image or Graphic setters, and the two EnumFromName overloads turn
 * names into enum values. The material field goes through ReadMaterial instead, because it accepts
 * null, a string or an object.
 */
#include "engine/ui/Image.h"

#include <algorithm>
#include <cmath>

namespace engine {

// NaN is tested first because std::clamp would hand it back unchanged: both of its comparisons are
// false.
void Image::SetFillAmount(float amount) { fillAmount_ = std::isnan(amount) ? 0.0f : std::clamp(amount, 0.0f, 1.0f); }

}  // namespace engine

#include "engine/scene/ComponentRegistry.h"

namespace engine {

// The match is exact and case-sensitive; an unknown name returns false and leaves out untouched.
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

// A material by shared name ("Spotlight"), or a fresh one: {"name": "Spotlight", "inputs":
// {"_SliderX": 0, "_Center": [0, 0, 0, 0]}}. null clears it.
void ReadMaterial(Graphic& graphic, const nlohmann::json& j, LoadContext& ctx, const std::string& field) {
    if (j.is_null()) {
        graphic.SetMaterial(nullptr);
        return;
    }
    if (j.is_string()) {
        graphic.SetMaterial(UIMaterial::Shared(j.get<std::string>()));
        return;
    }
    if (!j.is_object() || !j.contains("name") || !j.at("name").is_string()) {
        ctx.Fail(field, "expected a material name or {\"name\": ..., \"inputs\": {...}}");
    }
    // A new instance, so the inputs set below do not reach graphics that hold the shared material.
    auto material = std::make_shared<UIMaterial>(j.at("name").get<std::string>());
    for (const auto& [key, value] : j.items()) {
        if (key == "name") {
            continue;
        }
        // With name skipped above, inputs is the one other key accepted, and it must be an object.
        if (key != "inputs" || !value.is_object()) {
            ctx.Fail(field + "." + key, "unknown material field");
        }
        for (const auto& [input, v] : value.items()) {
            // A number becomes a float input; anything else has to read as a four-component
            // vector.
            if (v.is_number()) {
                float number = 0.0f;
                FieldCodec<float>::Read(v, number, ctx, field + ".inputs." + input);
                material->SetFloat(input, number);
            } else {
                glm::vec4 vector;
                FieldCodec<glm::vec4>::Read(v, vector, ctx, field + ".inputs." + input);
                material->SetVector(input, vector);
            }
        }
    }
    // Attached only after the inputs have been read, so the graphic does not hold a half-filled
    // material meanwhile.
    graphic.SetMaterial(std::move(material));
}

const bool imageRegistered = ComponentRegistry::Register<Image>("Image", [](auto& t) {
    t.Setter("sprite", &Image::SetSprite)
        .Setter("color", &Image::SetColor)
        .Setter("fillAmount", &Image::SetFillAmount)
        .Setter("fillMethod", &Image::SetFillMethod)
        .Setter("raycastTarget", &Image::SetRaycastTarget)
        .Setter("imageType", &Image::SetType)
        .Setter("preserveAspect", &Image::SetPreserveAspect)
        .Custom("material", [](Image& image, const nlohmann::json& j, LoadContext& ctx, const std::string& field) {
            ReadMaterial(image, j, ctx, field);
        });
});
}  // namespace

}  // namespace engine
