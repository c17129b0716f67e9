#pragma once
// How a surface is drawn: the name of its shader, a colour ("_Color"), an emission colour
// ("_EmissionColor", added to the lit colour while the keyword "_EMISSION" is on), and named
// float and 4-vector shader inputs. The renderer hands every input to the shader's uniform of
// the same name, so a new shader only declares the inputs it reads.
//
// Materials are shared by pointer: a material loaded by resource path (assets/Materials/X.json)
// is one object for every renderer that uses it, so switching a keyword on it lights every
// user at once. Clone gives a renderer its own copy.
//
// Material files (and inline "material" fields of templates) look like
//     { "shader": "Standard", "color": "#C04030", "emission": "#FF8A1F",
//       "keywords": ["_EMISSION"], "floats": { "_Glossiness": 0.3 },
//       "vectors": { "_Center": [540, 960, 0, 0] },
//       "texture": "Sprites/World/FacadeBrick", "tiling": [4, 8], "offset": [0, 0],
//       "emissionTexture": "Sprites/World/FacadeBrickLit", "renderMode": "Cutout", "cutoff": 0.5 }
// The main texture is tinted by the colour; the emission texture (white when none) is tinted
// by the emission colour. Tiling and offset map mesh texture coordinates to texture ones.
// Render modes: "Opaque" (default), "Cutout" (fragments below cutoff alpha are dropped) and
// "Transparent" (blended, drawn after the opaque surfaces from far to near).
#include <map>
#include <memory>
#include <set>
#include <string>

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>
#include <nlohmann/json.hpp>

#include "engine/core/Color.h"
#include "engine/scene/FieldCodec.h"

namespace engine {

class Material {
public:
    // The lit shader of 3D meshes.
    static constexpr const char* kStandardShader = "Standard";
    // The plain shader of UI images.
    static constexpr const char* kUiDefaultShader = "UI/Default";

    // A white material of the standard shader, or of a named one.
    Material() = default;
    explicit Material(std::string shaderName) : shader_(std::move(shaderName)) {}

    // The shader's registered name ("Standard", "Unlit", "UI/Default", "UI/Spotlight", ...).
    const std::string& ShaderName() const { return shader_; }
    void SetShaderName(const std::string& name) { shader_ = name; }

    // The main colour, "_Color" (white unless set).
    Color GetColor() const { return GetVector("_Color", Color(1.0f)); }
    void SetColor(const Color& color) { SetVector("_Color", color); }
    // The glow colour, "_EmissionColor" (black unless set); drawn while "_EMISSION" is on.
    Color EmissionColor() const { return GetVector("_EmissionColor", Color(0.0f, 0.0f, 0.0f, 1.0f)); }
    void SetEmissionColor(const Color& color) { SetVector("_EmissionColor", color); }

    // Named float inputs.
    void SetFloat(const std::string& name, float value) { floats_[name] = value; }
    float GetFloat(const std::string& name, float fallback = 0.0f) const;
    // Named 4-vector (and colour) inputs.
    void SetVector(const std::string& name, const glm::vec4& value) { vectors_[name] = value; }
    glm::vec4 GetVector(const std::string& name, const glm::vec4& fallback = glm::vec4(0.0f)) const;
    // True when a float or vector input of this name was set.
    bool HasProperty(const std::string& name) const;
    const std::map<std::string, float>& Floats() const { return floats_; }
    const std::map<std::string, glm::vec4>& Vectors() const { return vectors_; }

    // Shader keywords, such as "_EMISSION".
    void EnableKeyword(const std::string& keyword) { keywords_.insert(keyword); }
    void DisableKeyword(const std::string& keyword) { keywords_.erase(keyword); }
    bool IsKeywordEnabled(const std::string& keyword) const { return keywords_.count(keyword) != 0; }
    const std::set<std::string>& Keywords() const { return keywords_; }

    // How the surface covers what lies behind it.
    enum class RenderMode { Opaque, Cutout, Transparent };
    RenderMode GetRenderMode() const { return renderMode_; }
    void SetRenderMode(RenderMode mode) { renderMode_ = mode; }
    // Alpha below which a Cutout surface is not drawn.
    float Cutoff() const { return cutoff_; }
    void SetCutoff(float cutoff) { cutoff_ = cutoff; }
    // The main texture ("_MainTex"), its tiling and offset, and the emission texture
    // ("_EmissionMap"); null for none.
    const std::shared_ptr<Sprite>& MainTexture() const { return mainTexture_; }
    void SetMainTexture(std::shared_ptr<Sprite> texture) { mainTexture_ = std::move(texture); }
    glm::vec2 Tiling() const { return tiling_; }
    void SetTiling(const glm::vec2& tiling) { tiling_ = tiling; }
    glm::vec2 Offset() const { return offset_; }
    void SetOffset(const glm::vec2& offset) { offset_ = offset; }
    const std::shared_ptr<Sprite>& EmissionTexture() const { return emissionTexture_; }
    void SetEmissionTexture(std::shared_ptr<Sprite> texture) { emissionTexture_ = std::move(texture); }

    // A copy of this material that can be changed alone.
    std::shared_ptr<Material> Clone() const;
    // The resource path this material was loaded from (shared by every user of the path), or
    // empty for an inline description or a clone.
    const std::string& ResourcePath() const { return resourcePath_; }
    // True when both draw alike: same shader, inputs, keywords, textures and render mode.
    bool SameLook(const Material& other) const;

    // The shared material of a resource path (assets/<path>.json), loaded once; throws
    // AssetError naming the file and field when it is malformed.
    static std::shared_ptr<Material> Load(const std::string& resourcePath);
    // Reads a material description (see above) into this material; throws AssetError through
    // the context, naming the field.
    void ReadJson(const nlohmann::json& json, LoadContext& ctx, const std::string& field);
    // Forgets the loaded materials (a new assets folder).
    static void ClearCache();

private:
    std::string shader_ = kStandardShader;
    std::map<std::string, float> floats_;
    std::map<std::string, glm::vec4> vectors_;
    std::set<std::string> keywords_;
    RenderMode renderMode_ = RenderMode::Opaque;
    float cutoff_ = 0.5f;
    std::shared_ptr<Sprite> mainTexture_;
    glm::vec2 tiling_{1.0f, 1.0f};
    glm::vec2 offset_{0.0f, 0.0f};
    std::shared_ptr<Sprite> emissionTexture_;
    std::string resourcePath_;
};

// Reads a render mode by name ("Opaque", "Cutout", "Transparent").
bool EnumFromName(const std::string& name, Material::RenderMode& out);

// Template fields holding a material: a resource path (shared) or an inline description
// (owned by that component); null for none.
template <>
struct FieldCodec<std::shared_ptr<Material>> {
    static void Read(const nlohmann::json& j, std::shared_ptr<Material>& out, LoadContext& ctx,
                     const std::string& field);
};

}  // namespace engine
