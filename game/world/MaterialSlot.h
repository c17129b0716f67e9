#pragma once
// A generator's choice of material: a shared material by resource path (every user glows
// together when its "_EMISSION" keyword is switched), an inline description, or none (JSON
// null: the part is left out). Until a template sets it, the slot holds the kit's default path,
// loaded when the piece is built.
#include <memory>
#include <string>

#include "engine/render/Material.h"
#include "engine/scene/FieldCodec.h"

class MaterialSlot {
public:
    MaterialSlot() = default;
    // A slot whose default is the material at a resource path ("" for none).
    explicit MaterialSlot(std::string defaultPath) : defaultPath_(std::move(defaultPath)) {}

    // The material: the one set, or the default (loaded on first use); null for none.
    std::shared_ptr<engine::Material> Get() const;
    // True when the slot leaves its part out.
    bool None() const;
    // Chooses a material (null for none).
    void Set(std::shared_ptr<engine::Material> material);

private:
    std::string defaultPath_;
    mutable std::shared_ptr<engine::Material> material_;
    bool set_ = false;
};

// Template fields of material slots: a resource path, an inline material or null.
template <>
struct engine::FieldCodec<MaterialSlot> {
    static void Read(const nlohmann::json& j, MaterialSlot& out, LoadContext& ctx, const std::string& field);
};
