/*
 * Registers the light's template fields and keeps the shared set of enabled lights that All()
 * returns, while Shining() is worked out afresh on each call from the active state and the tied
 * material's keyword.
 */
#include "engine/render/PointLight.h"

#include "engine/render/Material.h"
#include "engine/render/EnabledSet.h"
#include "engine/scene/ComponentRegistry.h"

namespace engine {

namespace {
const bool pointLightRegistered = ComponentRegistry::Register<PointLight>("PointLight", [](auto& t) {
    t.Setter("color", &PointLight::SetColor)
        .Setter("intensity", &PointLight::SetIntensity)
        .Setter("range", &PointLight::SetRange)
        .Custom("emissionOf", [](PointLight& light, const nlohmann::json& j, LoadContext& ctx, const std::string& field) {
            std::shared_ptr<Material> material;
            FieldCodec<std::shared_ptr<Material>>::Read(j, material, ctx, field);
            // A material left null here unties the light, which then shines whenever it is
            // enabled.
            light.SetEmissionOf(std::move(material));
        });
});
}  // namespace

bool PointLight::Shining() const {
    if (!IsActiveAndEnabled()) {
        return false;
    }
    return emissionOf_ == nullptr || emissionOf_->IsKeywordEnabled("_EMISSION");
}

// The set holds raw pointers, so removing here too keeps a destroyed light from staying in it.
PointLight::~PointLight() { EnabledSet<PointLight>::Remove(this); }

const std::vector<PointLight*>& PointLight::All() { return EnabledSet<PointLight>::All(); }

void PointLight::OnEnable() { EnabledSet<PointLight>::Add(this); }

void PointLight::OnDisable() { EnabledSet<PointLight>::Remove(this); }

}  // namespace engine
