/*
 * Stores the named inputs of a surface, reads them from JSON and keeps one table of loaded
 * materials by resource path. The field codec takes one of three ways: null gives no material, a
 * string goes through Load and shares the cached object, and anything else is read by ReadJson
 * into a fresh object. Errors are raised through the LoadContext, with a field path that grows at
 * each level of nesting.
 */
#include "engine/render/Material.h"

#include "engine/resources/AssetError.h"
#include "engine/resources/Resources.h"

namespace engine {

namespace {
// The table is a function-local static, so it is built on first use and does not depend on the
// order in which other globals are initialised.
std::map<std::string, std::shared_ptr<Material>>& LoadedMaterials() {
    static std::map<std::string, std::shared_ptr<Material>> cache;
    return cache;
}
}  // namespace

float Material::GetFloat(const std::string& name, float fallback) const {
    const auto it = floats_.find(name);
    return it == floats_.end() ? fallback : it->second;
}

glm::vec4 Material::GetVector(const std::string& name, const glm::vec4& fallback) const {
    const auto it = vectors_.find(name);
    return it == vectors_.end() ? fallback : it->second;
}

// Matches the exact spelling, case included; an unknown name returns false and leaves out
// untouched.
bool EnumFromName(const std::string& name, Material::RenderMode& out) {
    if (name == "Opaque") {
        out = Material::RenderMode::Opaque;
    } else if (name == "Cutout") {
        out = Material::RenderMode::Cutout;
    } else if (name == "Transparent") {
        out = Material::RenderMode::Transparent;
    } else {
        return false;
    }
    return true;
}

// The copy has its own inputs and keywords but points at the same textures. Its path is cleared
// because it is not the object that Load returns for that path.
std::shared_ptr<Material> Material::Clone() const {
    auto copy = std::make_shared<Material>(*this);
    copy->resourcePath_.clear();
    return copy;
}

// Compares stored values, not effective ones: a material with "_Color" set to white differs from
// one that never set it, though GetColor is equal for both. Textures match only when they are the
// same object, and resourcePath_ is left out since it does not affect drawing.
bool Material::SameLook(const Material& other) const {
    return shader_ == other.shader_ && floats_ == other.floats_ && vectors_ == other.vectors_ &&
           keywords_ == other.keywords_ && renderMode_ == other.renderMode_ && cutoff_ == other.cutoff_ &&
           mainTexture_ == other.mainTexture_ && tiling_ == other.tiling_ && offset_ == other.offset_ &&
           emissionTexture_ == other.emissionTexture_;
}

bool Material::HasProperty(const std::string& name) const {
    return floats_.count(name) != 0 || vectors_.count(name) != 0;
}

// Overlays the description on the current state: keys that are absent keep their values, and
// "floats" and "vectors" add to the existing maps, while "keywords" replaces the whole set. An
// error thrown midway leaves the fields read so far in place.
void Material::ReadJson(const nlohmann::json& json, LoadContext& ctx, const std::string& field) {
    if (!json.is_object()) {
        ctx.Fail(field, "expected a material: a resource path or an object with \"shader\", \"color\", ...");
    }
    for (const auto& [key, value] : json.items()) {
        // The path names the nested field in errors: "color" inside the field "material" becomes
        // "material.color", while Load passes an empty field and gets plain "color".
        const std::string path = field.empty() ? key : field + "." + key;
        if (key == "shader") {
            FieldCodec<std::string>::Read(value, shader_, ctx, path);
        } else if (key == "color") {
            Color c;
            FieldCodec<glm::vec4>::Read(value, c, ctx, path);
            // Stored as the vector "_Color", the same entry that "vectors" can write. The JSON
            // library iterates object keys in sorted order, so a "_Color" under "vectors" is read
            // later and wins.
            SetColor(c);
        } else if (key == "emission") {
            Color c;
            FieldCodec<glm::vec4>::Read(value, c, ctx, path);
            SetEmissionColor(c);
        } else if (key == "keywords") {
            std::vector<std::string> words;
            FieldCodec<std::vector<std::string>>::Read(value, words, ctx, path);
            keywords_ = std::set<std::string>(words.begin(), words.end());
        } else if (key == "floats" || key == "vectors") {
            if (!value.is_object()) {
                ctx.Fail(path, "expected an object of named inputs");
            }
            for (const auto& [name, input] : value.items()) {
                if (key == "floats") {
                    FieldCodec<float>::Read(input, floats_[name], ctx, path + "." + name);
                } else {
                    FieldCodec<glm::vec4>::Read(input, vectors_[name], ctx, path + "." + name);
                }
            }
        } else if (key == "texture") {
            FieldCodec<std::shared_ptr<Sprite>>::Read(value, mainTexture_, ctx, path);
        } else if (key == "emissionTexture") {
            FieldCodec<std::shared_ptr<Sprite>>::Read(value, emissionTexture_, ctx, path);
        } else if (key == "tiling") {
            FieldCodec<glm::vec2>::Read(value, tiling_, ctx, path);
        } else if (key == "offset") {
            FieldCodec<glm::vec2>::Read(value, offset_, ctx, path);
        } else if (key == "cutoff") {
            FieldCodec<float>::Read(value, cutoff_, ctx, path);
        } else if (key == "renderMode") {
            FieldCodec<RenderMode>::Read(value, renderMode_, ctx, path);
        } else {
            ctx.Fail(path, "unknown material field");
        }
    }
}

// Every caller with the same path gets the same object, so a change made through one pointer is
// seen by all of them.
std::shared_ptr<Material> Material::Load(const std::string& resourcePath) {
    auto& cache = LoadedMaterials();
    if (auto it = cache.find(resourcePath); it != cache.end()) {
        return it->second;
    }
    const auto json = Resources::LoadJson(resourcePath);
    LoadContext ctx;
    ctx.file = Resources::DisplayName(resourcePath);
    auto material = std::make_shared<Material>();
    material->ReadJson(*json, ctx, "");
    material->resourcePath_ = resourcePath;
    // Stored only after reading succeeded, so a malformed file leaves no half-read material behind
    // and the next call tries again.
    cache[resourcePath] = material;
    return material;
}

// Materials still held elsewhere stay alive through their shared pointers, but a later Load of the
// same path makes a separate object.
void Material::ClearCache() { LoadedMaterials().clear(); }

void FieldCodec<std::shared_ptr<Material>>::Read(const nlohmann::json& j, std::shared_ptr<Material>& out,
                                                 LoadContext& ctx, const std::string& field) {
    if (j.is_null()) {
        out = nullptr;
        return;
    }
    if (j.is_string()) {
        try {
            out = Material::Load(j.get<std::string>());
        } catch (const AssetError& e) {
            // Reports the failure again under the field that named the path, so the message shows
            // who asked for the material as well as what was wrong in it.
            ctx.Fail(field, e.what());
        }
        return;
    }
    // Not entered in the cache and left without a resource path, so two identical inline
    // descriptions give two separate materials.
    auto material = std::make_shared<Material>();
    material->ReadJson(j, ctx, field);
    out = material;
}

}  // namespace engine
