/*
 * Get loads the default on first use and keeps it; once Set has run, even with null, the default
 * path no longer counts.
 */
#include "game/world/MaterialSlot.h"

std::shared_ptr<engine::Material> MaterialSlot::Get() const {
    if (!set_ && !material_ && !defaultPath_.empty()) {
        material_ = engine::Material::Load(defaultPath_);
    }
    return material_;
}

// Answers without loading anything, so a generator can skip a part cheaply.
bool MaterialSlot::None() const { return set_ ? material_ == nullptr : defaultPath_.empty(); }

void MaterialSlot::Set(std::shared_ptr<engine::Material> material) {
    material_ = std::move(material);
    set_ = true;
}

void engine::FieldCodec<MaterialSlot>::Read(const nlohmann::json& j, MaterialSlot& out, LoadContext& ctx,
                                            const std::string& field) {
    std::shared_ptr<Material> material;
    FieldCodec<std::shared_ptr<Material>>::Read(j, material, ctx, field);
    out.Set(std::move(material));
}
