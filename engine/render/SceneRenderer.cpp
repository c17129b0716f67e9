/*
 * Draws the 3D part of a frame, for the main camera or for cameras with a texture target. Each
 * pass gathers its shared values into a Frame, turns the visible renderers into Items, and draws
 * opaque surfaces, sky, contact shadows and blended surfaces in that order, after an optional sun
 * shadow map. Programs, mesh buffers and texture targets are made on first use and kept. Uniforms
 * and texture bindings are cached between draws, so code that changes GL state behind DrawItem has
 * to reset the matching cache.
 */
#include "engine/render/SceneRenderer.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <functional>

#include <glm/gtc/matrix_inverse.hpp>
#include <glm/gtc/type_ptr.hpp>

#include "engine/core/Log.h"
#include "engine/render/Camera.h"
#include "engine/render/ContactShadow.h"
#include "engine/render/DirectionalLight.h"
#include "engine/render/Frustum.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/PointLight.h"
#include "engine/render/RenderEnvironment.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Sky.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

namespace engine {

// One surface waiting to be drawn in the current pass. The shared mesh pointer keeps the geometry
// alive until then, while material and program are borrowed. The distance runs to the nearest
// point of the box for opaque surfaces and to its centre for blended ones. Bit i of lightMask
// refers to entry i of the Frame's point light arrays.
struct SceneRenderer::Item {
    std::shared_ptr<const Mesh> mesh;
    const Material* material;
    Program* program;
    glm::mat4 model;
    float distance;
    unsigned lightMask;
};

// What every surface of one pass shares: the camera, the sun, the ambient, the fog and the
// point lights chosen for the pass.
struct SceneRenderer::Frame {
    glm::mat4 viewProjection{1.0f};
    glm::vec3 cameraPosition{0.0f};
    glm::vec3 lightDirection{0.0f, -1.0f, 0.0f};
    glm::vec3 lightColor{0.0f};
    glm::vec3 ambientSky{0.0f};
    glm::vec3 ambientGround{0.0f};
    bool fog = false;
    glm::vec3 fogColor{0.0f};
    glm::vec2 fogRange{0.0f, 1.0f};
    glm::vec3 hazeDirection{0.0f, 1.0f, 0.0f};
    glm::vec3 hazeColor{0.0f};
    int pointCount = 0;
    std::array<glm::vec4, kMaxPointLights> pointPosition{};  // xyz, w = 1 / range²
    std::array<glm::vec3, kMaxPointLights> pointColor{};
    std::array<float, kMaxPointLights> pointRange{};
    glm::mat4 shadowMatrix{1.0f};
    // Stays all zero unless DrawSunShadow succeeds, and Draw reads x to decide whether to bind the
    // shadow map.
    glm::vec4 shadow{0.0f};  // on, strength, normal offset, texel
    // The program DrawItem last made current. It has to be null after another pass has drawn, or
    // DrawItem would skip Use() and set uniforms on the wrong program.
    GlProgram* current = nullptr;
};

namespace {

// Which of the pass's point lights reach a world box (bit i for light i).
unsigned LightsReaching(const glm::vec3& centre, const glm::vec3& half, const std::array<glm::vec4, 8>& positions,
                        const std::array<float, 8>& ranges, int count) {
    unsigned mask = 0;
    for (int i = 0; i < count; ++i) {
        const glm::vec3 p(positions[static_cast<size_t>(i)]);
        // Clamping the light's position to the box gives the box's nearest point. For a box of
        // half size 1 at the origin and a light at (3, 0, 0), that is (1, 0, 0), at distance 2: a
        // range of 2.5 reaches it (4 < 6.25), a range of 1.5 does not (4 > 2.25).
        const glm::vec3 nearest = glm::clamp(p, centre - half, centre + half);
        const glm::vec3 d = p - nearest;
        const float r = ranges[static_cast<size_t>(i)];
        if (glm::dot(d, d) < r * r) {
            mask |= 1u << i;
        }
    }
    return mask;
}

// Distance from a point to a box (0 inside it).
float DistanceToBox(const glm::vec3& p, const glm::vec3& centre, const glm::vec3& half) {
    // On each axis, only the part beyond the half size counts. With the centre at 0, half size 1
    // and p = (4, 5, 0), the excess is (3, 4, 0) and the distance 5.
    return glm::length(glm::max(glm::abs(p - centre) - half, glm::vec3(0.0f)));
}

}  // namespace

SceneRenderer::SceneRenderer(TextureCache& textures)
    : textures_(textures), defaultMaterial_(std::make_shared<Material>()) {}

SceneRenderer::~SceneRenderer() {
    for (auto& [id, m] : meshes_) {
        glDeleteVertexArrays(1, &m.vao);
        glDeleteBuffers(1, &m.vbo);
        glDeleteBuffers(1, &m.ibo);
    }
    // Release removes the texture from targets_, which is what ends this loop. It does so only for
    // textures owned by this renderer, as EnsureTarget makes all those it lists.
    while (!targets_.empty()) {
        Release(*targets_.back());
    }
    if (repeatSampler_ != 0) {
        glDeleteSamplers(1, &repeatSampler_);
    }
}

// Returns the buffers of a mesh, making them on the first request. They are found by the mesh's id
// alone, so a known id gets its existing buffers without any comparison of the vertices.
const SceneRenderer::GpuMesh& SceneRenderer::Upload(const std::shared_ptr<const Mesh>& mesh) {
    if (auto it = meshes_.find(mesh->Id()); it != meshes_.end()) {
        return it->second;
    }
    // Meshes built in code come and go; forget the buffers of the ones that went.
    for (auto it = meshes_.begin(); it != meshes_.end();) {
        // The entry holds the mesh weakly, so the cache does not keep it alive. The sweep runs
        // only when a new mesh arrives, not on each draw.
        if (it->second.mesh.expired()) {
            glDeleteVertexArrays(1, &it->second.vao);
            glDeleteBuffers(1, &it->second.vbo);
            glDeleteBuffers(1, &it->second.ibo);
            it = meshes_.erase(it);
        } else {
            ++it;
        }
    }
    GpuMesh g;
    g.mesh = mesh;
    g.count = static_cast<GLsizei>(mesh->Indices().size());
    glGenVertexArrays(1, &g.vao);
    // The vertex array records the index buffer and the attribute layout bound while it is
    // current, so it is bound before them and unbound as soon as they are set.
    glBindVertexArray(g.vao);
    glGenBuffers(1, &g.vbo);
    glBindBuffer(GL_ARRAY_BUFFER, g.vbo);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(mesh->Vertices().size() * sizeof(Mesh::Vertex)),
                 mesh->Vertices().data(), GL_STATIC_DRAW);
    glGenBuffers(1, &g.ibo);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, g.ibo);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(mesh->Indices().size() * sizeof(std::uint32_t)),
                 mesh->Indices().data(), GL_STATIC_DRAW);
    const auto stride = static_cast<GLsizei>(sizeof(Mesh::Vertex));
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(Mesh::Vertex, position)));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(Mesh::Vertex, normal)));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(Mesh::Vertex, uv)));
    glBindVertexArray(0);
    return meshes_[mesh->Id()] = g;
}

// Finds the program for a material in two steps: by shader name and mode in variants_, then by the
// GL program in byProgram_. Names that fall back to the default shader therefore share one record
// of locations and cached state. variants_ and the Items keep pointers to these records, so
// byProgram_ must not move its entries when it grows.
SceneRenderer::Program& SceneRenderer::ProgramFor(const Material& material, bool blended) {
    Material::RenderMode mode = material.GetRenderMode();
    if (blended && mode == Material::RenderMode::Opaque) {
        mode = Material::RenderMode::Transparent;  // an opaque material with a see-through colour
    }
    // The key takes the adjusted mode but the material's own shader name, so an unknown name is
    // also resolved just once per mode.
    const auto key = std::make_pair(material.ShaderName(), static_cast<int>(mode));
    if (const auto known = variants_.find(key); known != variants_.end()) {
        return *known->second;
    }
    std::string base = material.ShaderName();
    if (ShaderLibrary::Find(ShaderLibrary::Kind::Mesh, base) == nullptr) {
        // insert reports true only the first time, so each unknown name is logged once and not
        // every frame.
        if (unknownShaders_.insert(base).second) {
            Log::Write("no mesh shader named \"" + base + "\"; drawing with the default");
        }
        base = ShaderLibrary::DefaultName(ShaderLibrary::Kind::Mesh);
    }
    GlProgram& gl = programs_.Get(ShaderLibrary::VariantName(base, mode));
    auto [it, added] = byProgram_.try_emplace(&gl);
    Program& p = it->second;
    // Locations are looked up once per program. A uniform the shader lacks has location -1, which
    // GL ignores on upload.
    if (added) {
        p.gl = &gl;
        p.model = gl.Location("u_model");
        p.normalMatrix = gl.Location("u_normalMatrix");
        p.viewProjection = gl.Location("u_viewProjection");
        p.lightDirection = gl.Location("u_lightDirection");
        p.lightColor = gl.Location("u_lightColor");
        p.ambientSky = gl.Location("u_ambientSky");
        p.ambientGround = gl.Location("u_ambientGround");
        p.pointCount = gl.Location("u_pointCount");
        p.pointPosition = gl.Location("u_pointPosition");
        p.pointColor = gl.Location("u_pointColor");
        p.cameraPosition = gl.Location("u_cameraPosition");
        p.fog = gl.Location("u_fog");
        p.fogColor = gl.Location("u_fogColor");
        p.fogRange = gl.Location("u_fogRange");
        p.hazeDirection = gl.Location("u_hazeDirection");
        p.hazeColor = gl.Location("u_hazeColor");
        p.cutoff = gl.Location("u_cutoff");
        p.mainTexST = gl.Location("_MainTex_ST");
        p.mainTexture = gl.Location("u_mainTexture");
        p.emissionTexture = gl.Location("u_emissionTexture");
        p.shadowMatrix = gl.Location("u_shadowMatrix");
        p.shadow = gl.Location("u_shadow");
        for (const auto& [name, type] : gl.Uniforms()) {
            // The prefix has 9 characters, so "u_keyword_GLOW" becomes the keyword "_GLOW". Other
            // floats and vec4s with a leading underscore are read from the material under their
            // own name; _MainTex_ST is left out because SetMaterial builds it from tiling and
            // offset.
            if (name.rfind("u_keyword", 0) == 0) {
                p.inputs.push_back({name.substr(9), gl.Location(name), type, true});
            } else if (!name.empty() && name[0] == '_' && name != "_MainTex_ST" &&
                       (type == GL_FLOAT || type == GL_FLOAT_VEC4)) {
                p.inputs.push_back({name, gl.Location(name), type, false});
            }
        }
        // Sampler units are part of the program's state and need setting only once, with the
        // program in use. Draw calls this while gathering surfaces, before the first DrawItem, so
        // changing the program here does not upset frame.current.
        if (gl.Ok()) {
            gl.Use();
            gl.Set("_MainTex", 0);
            gl.Set("_EmissionMap", 1);
            gl.Set("u_shadowMap", 2);
        }
    }
    variants_[key] = &p;
    return p;
}

// Skips the GL calls when the unit already holds the texture. Code that binds to units 0 or 1
// directly has to bring boundTextures_ back in step, as Draw does at its start and end.
void SceneRenderer::BindTexture(int unit, GLuint texture) {
    if (boundTextures_[unit] != texture) {
        glActiveTexture(static_cast<GLenum>(GL_TEXTURE0 + unit));
        glBindTexture(GL_TEXTURE_2D, texture);
        boundTextures_[unit] = texture;
    }
}

void SceneRenderer::SetMaterial(Program& p, const Material& material) {
    // Compares addresses, not contents: a material changed in the middle of a pass is not uploaded
    // again until DrawItem clears this pointer in the next pass.
    if (p.material == &material) {
        return;
    }
    p.material = &material;
    for (const Program::Input& input : p.inputs) {
        if (input.keyword) {
            glUniform1f(input.location, material.IsKeywordEnabled(input.name) ? 1.0f : 0.0f);
        } else if (input.type == GL_FLOAT) {
            glUniform1f(input.location, material.GetFloat(input.name));
        } else {
            // A material without a _Color is drawn white, so its texture shows unchanged; other
            // missing vectors become opaque black.
            const glm::vec4 fallback = input.name == "_Color" ? glm::vec4(1.0f) : glm::vec4(0.0f, 0.0f, 0.0f, 1.0f);
            glUniform4fv(input.location, 1, glm::value_ptr(material.GetVector(input.name, fallback)));
        }
    }
    if (p.mainTexST >= 0) {
        // Tiling goes in xy and offset in zw: tiling (2, 2) with offset (0.5, 0) is sent as (2, 2,
        // 0.5, 0).
        const glm::vec4 st(material.Tiling(), material.Offset());
        glUniform4fv(p.mainTexST, 1, glm::value_ptr(st));
    }
    if (p.cutoff >= 0) {
        glUniform1f(p.cutoff, material.Cutoff());
    }
    glUniform1f(p.mainTexture, material.MainTexture() ? 1.0f : 0.0f);
    glUniform1f(p.emissionTexture, material.EmissionTexture() ? 1.0f : 0.0f);
    // Units 0 and 1 match the sampler numbers ProgramFor gave _MainTex and _EmissionMap.
    BindTexture(0, textures_.Get(material.MainTexture()));
    BindTexture(1, textures_.Get(material.EmissionTexture()));
}

// Draws one surface, uploading only what changed since the program's last draw: the Frame's values
// once per pass, then the material, then the set of lights. The matrices go up every time. A
// program that failed to build draws nothing.
void SceneRenderer::DrawItem(const Item& item, Frame& frame) {
    Program& p = *item.program;
    if (!p.gl->Ok()) {
        return;
    }
    if (frame.current != p.gl) {
        p.gl->Use();
        frame.current = p.gl;
    }
    // Draw raises pass_ each time, so the first use of a program in a pass refreshes everything.
    // Real light masks use only the low eight bits, so ~0u can't match one and forces the lights
    // to be sent, even when there are none.
    if (p.frame != pass_) {
        p.frame = pass_;
        p.material = nullptr;
        p.lightMask = ~0u;
        glUniformMatrix4fv(p.viewProjection, 1, GL_FALSE, glm::value_ptr(frame.viewProjection));
        glUniform3fv(p.lightDirection, 1, glm::value_ptr(frame.lightDirection));
        glUniform3fv(p.lightColor, 1, glm::value_ptr(frame.lightColor));
        glUniform3fv(p.ambientSky, 1, glm::value_ptr(frame.ambientSky));
        glUniform3fv(p.ambientGround, 1, glm::value_ptr(frame.ambientGround));
        glUniform3fv(p.cameraPosition, 1, glm::value_ptr(frame.cameraPosition));
        glUniform1f(p.fog, frame.fog ? 1.0f : 0.0f);
        glUniform3fv(p.fogColor, 1, glm::value_ptr(frame.fogColor));
        glUniform2fv(p.fogRange, 1, glm::value_ptr(frame.fogRange));
        glUniform3fv(p.hazeDirection, 1, glm::value_ptr(frame.hazeDirection));
        glUniform3fv(p.hazeColor, 1, glm::value_ptr(frame.hazeColor));
        glUniformMatrix4fv(p.shadowMatrix, 1, GL_FALSE, glm::value_ptr(frame.shadowMatrix));
        glUniform4fv(p.shadow, 1, glm::value_ptr(frame.shadow));
    }
    SetMaterial(p, *item.material);
    if (p.lightMask != item.lightMask) {
        p.lightMask = item.lightMask;
        std::array<glm::vec4, kMaxPointLights> positions{};
        std::array<glm::vec3, kMaxPointLights> colors{};
        int n = 0;
        for (int i = 0; i < frame.pointCount; ++i) {
            // Packs the chosen lights to the front, since the shader is given a count and not a
            // mask. Mask 5 (binary 101) puts light 0 in slot 0 and light 2 in slot 1, with a count
            // of 2.
            if ((item.lightMask & (1u << i)) != 0) {
                positions[static_cast<size_t>(n)] = frame.pointPosition[static_cast<size_t>(i)];
                colors[static_cast<size_t>(n)] = frame.pointColor[static_cast<size_t>(i)];
                ++n;
            }
        }
        glUniform1i(p.pointCount, n);
        if (n > 0) {
            glUniform4fv(p.pointPosition, n, glm::value_ptr(positions[0]));
            glUniform3fv(p.pointColor, n, glm::value_ptr(colors[0]));
        }
    }
    glUniformMatrix4fv(p.model, 1, GL_FALSE, glm::value_ptr(item.model));
    const glm::mat3 linear(item.model);
    // The inverse transpose keeps normals perpendicular to their surface under uneven scaling,
    // where the model matrix itself would tilt them.
    const glm::mat3 normalMatrix = glm::inverseTranspose(linear);
    glUniformMatrix3fv(p.normalMatrix, 1, GL_FALSE, glm::value_ptr(normalMatrix));
    // A mirrored object turns its triangles over.
    glFrontFace(glm::determinant(linear) < 0.0f ? GL_CW : GL_CCW);
    const GpuMesh& gpu = Upload(item.mesh);
    glBindVertexArray(gpu.vao);
    glDrawElements(GL_TRIANGLES, gpu.count, GL_UNSIGNED_INT, nullptr);
    ++stats_.drawCalls;
}

// Draws the depth of the shadow casters as seen from the sun, then puts the caller's framebuffer
// back. Only on success are the shadow values in frame filled in; on failure they stay zero and
// the pass goes on without shadows.
bool SceneRenderer::DrawSunShadow(const RenderList& list, const Camera& camera, const RenderEnvironment& env,
                                  Frame& frame) {
    sun_.Fit(camera, frame.lightDirection, env.ShadowDistance(), env.ShadowResolution());
    GLint target = 0;
    GLint viewport[4] = {0, 0, 0, 0};
    // The caller may be drawing into the main target or into a RenderTexture, so the binding and
    // viewport are read from GL instead of assumed.
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &target);
    glGetIntegerv(GL_VIEWPORT, viewport);
    if (!sun_.Begin()) {
        glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(target));
        return false;
    }
    GlProgram& program = sun_.DepthProgram();
    const GLint model = program.Location("u_model");
    program.Set("u_lightViewProjection", sun_.LightViewProjection());
    // Casters are culled against the sun's volume, not the camera's: an object outside the picture
    // can still throw its shadow into it.
    const Frustum sunView(sun_.LightViewProjection());
    for (MeshRenderer* r : list.renderers) {
        if (r->IsBatched()) {
            continue;
        }
        std::shared_ptr<const Mesh> mesh = r->DrawnMesh();
        if (!mesh || mesh->Indices().empty()) {
            continue;
        }
        const Material* material = r->SharedMaterial() ? r->SharedMaterial().get() : defaultMaterial_.get();
        // This has to agree with the test for blended in Draw, including the 0.999 limit, so that
        // exactly the surfaces drawn blended are left out of the shadow map.
        if (material->GetRenderMode() == Material::RenderMode::Transparent ||
            (material->GetRenderMode() == Material::RenderMode::Opaque && material->GetColor().a < 0.999f)) {
            continue;  // see-through surfaces cast no shadow
        }
        const glm::mat4 world = r->GetTransform()->LocalToWorldMatrix();
        if (!sunView.MayContain(world, mesh->BoundsMin(), mesh->BoundsMax())) {
            continue;
        }
        glUniformMatrix4fv(model, 1, GL_FALSE, glm::value_ptr(world));
        const GpuMesh& gpu = Upload(mesh);
        glBindVertexArray(gpu.vao);
        glDrawElements(GL_TRIANGLES, gpu.count, GL_UNSIGNED_INT, nullptr);
        ++stats_.shadowCasters;
    }
    // The surfaces drawn next need back faces culled and no depth offset.
    glDisable(GL_POLYGON_OFFSET_FILL);
    glCullFace(GL_BACK);
    glBindVertexArray(0);
    glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(target));
    glViewport(viewport[0], viewport[1], viewport[2], viewport[3]);
    frame.shadowMatrix = sun_.ShadowMatrix();
    // The last component of shadow is half a texel in texture coordinates: 0.5 / 2048 is about
    // 0.00024. The clamp also keeps a resolution of zero from dividing by zero.
    const float texels = static_cast<float>(std::clamp(env.ShadowResolution(), 256, 4096));
    frame.shadow = glm::vec4(1.0f, std::clamp(env.ShadowStrength(), 0.0f, 1.0f), sun_.TexelWorldSize() * 0.6f,
                             0.5f / texels);
    // The whole shadow map counts as one draw call; its meshes are counted in shadowCasters.
    ++stats_.drawCalls;
    return true;
}

// Without a main camera nothing is drawn, and the counts of the previous pass remain.
void SceneRenderer::Draw(const RenderList& list, int targetHeight) {
    if (list.camera != nullptr) {
        Draw(list, *list.camera, targetHeight);
    }
}

// Draws one camera's view into the framebuffer the caller has bound, with the viewport set and
// colour and depth cleared. It first collects lights and surfaces, then renders the shadow map,
// and only then touches the caller's target. Opaque surfaces come first so that their depth hides
// what lies behind them, and blended ones last so that they mix with the finished background.
void SceneRenderer::Draw(const RenderList& list, const Camera& camera, int targetHeight) {
    // Marks the uniforms cached in every program as out of date, so it has to change before the
    // first DrawItem.
    ++pass_;
    stats_ = Stats{};
    Frame frame;
    frame.viewProjection = camera.ViewProjectionMatrix();
    frame.cameraPosition = camera.GetTransform()->Position();
    const Frustum view(frame.viewProjection);

    // Sky, sun, ambient and fog.
    const Sky* sky = Sky::Current();
    const Sky::Look look = sky ? sky->Resolve(list.light) : Sky::Look{};
    // Without a sky, the absence of a sun stands for night.
    const bool night = sky ? look.night : list.light == nullptr;
    if (list.light != nullptr) {
        frame.lightColor = glm::vec3(list.light->GetColor()) * list.light->Intensity();
        const glm::vec3 d = list.light->Direction();
        // Normalising a zero vector would give NaNs in the shader, so a direction shorter than
        // about 0.0001 is replaced by straight down.
        frame.lightDirection = glm::dot(d, d) > 1e-8f ? glm::normalize(d) : glm::vec3(0, -1, 0);
    }
    // Kept as a local for the whole method because env may refer to it.
    const RenderEnvironment defaults;
    const RenderEnvironment& env = list.environment ? *list.environment : defaults;
    frame.ambientSky = glm::vec3(env.SkyLight(night));
    frame.ambientGround = glm::vec3(env.GroundLight(night));
    frame.fog = env.Fog();
    frame.fogRange = glm::vec2(env.FogStart(), env.FogEnd());
    if (sky != nullptr && sky->FogFromSky()) {
        frame.fogColor = look.horizon;
        frame.hazeColor = look.haze;
        frame.hazeDirection = look.toLight;
    } else {
        frame.fogColor = glm::vec3(env.FogColor());
    }

    // The point lights: those shining in view, the strongest near the camera first.
    struct Candidate {
        const PointLight* light;
        glm::vec3 position;
        float score;
    };
    std::vector<Candidate> candidates;
    for (const PointLight* light : PointLight::All()) {
        // Dropping ranges of zero or less also protects the divisions by the range below.
        if (!light->Shining() || light->Intensity() <= 0.0f || light->Range() <= 0.0f) {
            continue;
        }
        const glm::vec3 p = light->GetTransform()->Position();
        if (!view.MayContainSphere(p, light->Range())) {
            continue;
        }
        const float d = glm::distance(p, frame.cameraPosition);
        // The score falls with distance, more slowly for wide lights. Intensity 2 and range 10
        // score 2 at the camera, 1 at 10 units and 0.5 at 30.
        candidates.push_back({light, p, light->Intensity() * light->Range() / (light->Range() + d)});
    }
    // Only the lights that fit are put in order; the rest are ignored for this pass. With no
    // candidates, used is 0 and the sort does nothing.
    const size_t used = std::min<size_t>(candidates.size(), kMaxPointLights);
    std::partial_sort(candidates.begin(), candidates.begin() + static_cast<std::ptrdiff_t>(used), candidates.end(),
                      [](const Candidate& a, const Candidate& b) { return a.score > b.score; });
    for (size_t i = 0; i < used; ++i) {
        const PointLight& light = *candidates[i].light;
        // The inverse square is worked out once here: a range of 5 gives 0.04.
        frame.pointPosition[i] = glm::vec4(candidates[i].position, 1.0f / (light.Range() * light.Range()));
        frame.pointColor[i] = glm::vec3(light.GetColor()) * light.Intensity();
        frame.pointRange[i] = light.Range();
    }
    frame.pointCount = static_cast<int>(used);
    stats_.pointLights = frame.pointCount;

    // The surfaces in view.
    std::vector<Item> opaque;
    std::vector<Item> translucent;
    opaque.reserve(list.renderers.size());
    for (MeshRenderer* r : list.renderers) {
        if (r->IsBatched()) {
            continue;
        }
        std::shared_ptr<const Mesh> mesh = r->DrawnMesh();
        if (!mesh || mesh->Indices().empty()) {
            continue;
        }
        const glm::mat4 model = r->GetTransform()->LocalToWorldMatrix();
        glm::vec3 centre;
        glm::vec3 half;
        // The world box serves three purposes: culling, choosing the point lights and measuring
        // the distance for sorting.
        Frustum::WorldBox(model, mesh->BoundsMin(), mesh->BoundsMax(), centre, half);
        if (!view.MayContain(centre, half)) {
            ++stats_.culled;
            continue;
        }
        const Material* material = r->SharedMaterial() ? r->SharedMaterial().get() : defaultMaterial_.get();
        const bool blended = material->GetRenderMode() == Material::RenderMode::Transparent ||
                             (material->GetRenderMode() == Material::RenderMode::Opaque && material->GetColor().a < 0.999f);
        // The mesh pointer is moved into the item, so its bounds have to be read before this
        // point. The light mask uses the order of lights fixed above.
        Item item{std::move(mesh), material, &ProgramFor(*material, blended), model, 0.0f,
                  LightsReaching(centre, half, frame.pointPosition, frame.pointRange, frame.pointCount)};
        if (blended) {
            item.distance = glm::distance(frame.cameraPosition, centre);
            translucent.push_back(std::move(item));
        } else {
            item.distance = DistanceToBox(frame.cameraPosition, centre, half);
            opaque.push_back(std::move(item));
        }
    }
    // Grouping by program and then material lets DrawItem and SetMaterial skip repeated uploads.
    // Within a group, near surfaces go first so that the depth test can reject hidden pixels
    // behind them. std::less is used because plain < promises no consistent order for unrelated
    // pointers.
    std::sort(opaque.begin(), opaque.end(), [](const Item& a, const Item& b) {
        if (a.program != b.program) {
            return std::less<const Program*>()(a.program, b.program);
        }
        if (a.material != b.material) {
            return std::less<const Material*>()(a.material, b.material);
        }
        return a.distance < b.distance;
    });
    // Blending depends on order, so these go from far to near, whatever that costs in program and
    // material changes.
    std::sort(translucent.begin(), translucent.end(), [](const Item& a, const Item& b) { return a.distance > b.distance; });

    if (repeatSampler_ == 0) {
        // World textures tile: sample them repeating, whatever the texture's own wrapping.
        glGenSamplers(1, &repeatSampler_);
        glSamplerParameteri(repeatSampler_, GL_TEXTURE_WRAP_S, GL_REPEAT);
        glSamplerParameteri(repeatSampler_, GL_TEXTURE_WRAP_T, GL_REPEAT);
        glSamplerParameteri(repeatSampler_, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_LINEAR);
        glSamplerParameteri(repeatSampler_, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    }
    // The sun's shadow map first (it draws into its own target and comes back).
    if (list.light != nullptr && env.Shadows() && glm::dot(frame.lightColor, frame.lightColor) > 0.0f) {
        // The result needs no check, as frame.shadow already tells whether there is a map. A sun
        // whose colour is black adds no light, so it skips this step.
        DrawSunShadow(list, camera, env, frame);
    }
    // Unit 2 is bound directly and stays fixed for the pass, so it takes no part in the
    // boundTextures_ cache.
    glActiveTexture(GL_TEXTURE2);
    glBindTexture(GL_TEXTURE_2D, frame.shadow.x > 0.5f ? sun_.Texture() : 0);

    // A sampler belongs to the texture unit and overrides the settings of whatever texture is
    // bound there, until it is unbound at the end.
    glBindSampler(0, repeatSampler_);
    glBindSampler(1, repeatSampler_);
    // Other code may have bound textures since the last pass, so the cache and the real bindings
    // are both set to 0 to agree again.
    boundTextures_[0] = boundTextures_[1] = 0;
    glActiveTexture(GL_TEXTURE1);
    glBindTexture(GL_TEXTURE_2D, 0);
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, 0);

    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glEnable(GL_CULL_FACE);
    glCullFace(GL_BACK);
    glDisable(GL_BLEND);
    glDepthMask(GL_TRUE);
    for (const Item& item : opaque) {
        DrawItem(item, frame);
    }
    // The last item may have been mirrored and left clockwise triangles as the front.
    glFrontFace(GL_CCW);

    if (sky != nullptr) {
        sky_.Draw(look, frame.viewProjection, frame.cameraPosition, targetHeight);
        // The sky is drawn outside DrawItem, so the next item has to select its program again.
        frame.current = nullptr;
        ++stats_.drawCalls;
    }

    std::vector<ContactShadowPass::Disc> discs;
    for (const ContactShadow* shadow : ContactShadow::All()) {
        ContactShadowPass::Disc disc;
        if (ContactShadowPass::Place(*shadow, view, disc)) {
            discs.push_back(disc);
        }
    }
    if (!discs.empty()) {
        ContactShadowPass::View shadowView;
        shadowView.viewProjection = frame.viewProjection;
        shadowView.cameraPosition = frame.cameraPosition;
        shadowView.fog = frame.fog;
        shadowView.fogRange = frame.fogRange;
        // A full shadow keeps about a third of the light, in the sky light's hue.
        const float top = std::max({frame.ambientSky.r, frame.ambientSky.g, frame.ambientSky.b, 1e-3f});
        // Dividing by the brightest channel keeps the hue and drops the brightness: sky light
        // (0.4, 0.5, 0.8) gives (0.16, 0.2, 0.32). The floor of 0.001 avoids dividing by zero
        // under a black sky light.
        shadowView.tint = glm::clamp(frame.ambientSky / top * 0.32f, 0.0f, 1.0f);
        stats_.shadows = shadows_.Draw(discs, shadowView);
        frame.current = nullptr;
        ++stats_.drawCalls;
    }

    if (!translucent.empty()) {
        // Set again because the sky and contact shadow passes have drawn since the opaque
        // surfaces.
        glEnable(GL_DEPTH_TEST);
        glEnable(GL_CULL_FACE);
        glEnable(GL_BLEND);
        // The source is added at full strength, so the blended shaders have to output colour
        // already multiplied by alpha.
        glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
        // Blended surfaces are still tested against the opaque depth but write none, so they can't
        // cut holes in one another where they cross.
        glDepthMask(GL_FALSE);
        for (const Item& item : translucent) {
            DrawItem(item, frame);
        }
    }

    // Leave the state the UI pass expects.
    glDepthMask(GL_TRUE);
    glBindVertexArray(0);
    glFrontFace(GL_CCW);
    glDisable(GL_CULL_FACE);
    glDisable(GL_DEPTH_TEST);
    glEnable(GL_BLEND);
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    // Left bound, the repeating sampler would override the wrapping of the textures later passes
    // use on these units.
    glBindSampler(0, 0);
    glBindSampler(1, 0);
    glActiveTexture(GL_TEXTURE2);
    glBindTexture(GL_TEXTURE_2D, 0);
    glActiveTexture(GL_TEXTURE1);
    glBindTexture(GL_TEXTURE_2D, 0);
    glActiveTexture(GL_TEXTURE0);
    boundTextures_[0] = boundTextures_[1] = 0;
}

// Makes the GL objects of a texture the first time a camera draws into it. The size never changes
// afterwards, so an existing framebuffer is enough to return early. An incomplete framebuffer is
// only logged.
void SceneRenderer::EnsureTarget(RenderTexture& texture) {
    if (texture.framebuffer_ != 0) {
        return;
    }
    glGenTextures(1, &texture.color_);
    glBindTexture(GL_TEXTURE_2D, texture.color_);
    glTexStorage2D(GL_TEXTURE_2D, 1, GL_RGBA8, texture.width_, texture.height_);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glBindTexture(GL_TEXTURE_2D, 0);
    glGenRenderbuffers(1, &texture.depth_);
    glBindRenderbuffer(GL_RENDERBUFFER, texture.depth_);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, texture.width_, texture.height_);
    glGenFramebuffers(1, &texture.framebuffer_);
    glBindFramebuffer(GL_FRAMEBUFFER, texture.framebuffer_);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture.color_, 0);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, texture.depth_);
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
        Log::Write("render texture " + std::to_string(texture.width_) + "x" + std::to_string(texture.height_) +
                   " is incomplete");
    }
    // The two links go together: owner_ lets Release recognise its own textures, and targets_ lets
    // the destructor find them.
    texture.owner_ = this;
    targets_.push_back(&texture);
}

// Deletes the GL objects and returns the texture to its undrawn state, so a later draw can make
// them anew. A texture that was never drawn into, or that belongs to another renderer, is left
// alone. targets_ holds plain pointers, so the entry has to be removed before the texture itself
// is destroyed.
void SceneRenderer::Release(RenderTexture& texture) {
    if (texture.owner_ != this) {
        return;
    }
    glDeleteFramebuffers(1, &texture.framebuffer_);
    glDeleteTextures(1, &texture.color_);
    glDeleteRenderbuffers(1, &texture.depth_);
    texture.framebuffer_ = texture.color_ = texture.depth_ = 0;
    texture.drawn_ = false;
    texture.owner_ = nullptr;
    targets_.erase(std::remove(targets_.begin(), targets_.end(), &texture), targets_.end());
}

// Runs a complete pass for each camera that has a texture. Cameras sharing a texture each clear
// it, so the last one's picture remains. The last texture's framebuffer stays bound afterwards, so
// the caller has to bind its own before drawing on.
void SceneRenderer::DrawToTextures(const RenderList& list) {
    for (Camera* camera : list.textureCameras) {
        RenderTexture* texture = camera->TargetTexture().get();
        if (texture == nullptr) {
            continue;
        }
        EnsureTarget(*texture);
        glBindFramebuffer(GL_FRAMEBUFFER, texture->framebuffer_);
        glViewport(0, 0, texture->width_, texture->height_);
        // glClear obeys both the scissor rectangle and the depth mask, so both are reset before
        // clearing.
        glDisable(GL_SCISSOR_TEST);
        const Color background = camera->BackgroundColor();
        glClearColor(background.r, background.g, background.b, 1.0f);
        glDepthMask(GL_TRUE);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        Draw(list, *camera, texture->height_);
        texture->drawn_ = true;
    }
}

}  // namespace engine
