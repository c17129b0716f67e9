#pragma once
// The 3D pass: draws the frame's mesh renderers through a camera. Opaque and cut-out surfaces
// go first, sorted by shader and material (few state changes) and near to far within them;
// then the sky behind them, the contact shadows in one draw, and the translucent surfaces far
// to near, and before all of them the sun's shadow map when the sun shines. Renderers whose
// box lies outside the view are skipped; batched renderers are drawn
// by their StaticBatch's merged meshes. Light: the scene's sun, a hemispheric ambient, the
// distance fog (in the sky's horizon colour when there is a Sky) and up to 8 point lights,
// the strongest near the camera, each surface getting only those that reach it. Cameras with
// a target texture draw into it before the frame. Keeps the GPU buffers of meshes, the
// render textures' GL objects and the compiled mesh shaders. Needs a current GL context.
#include <map>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include <GLES3/gl3.h>
#include <glm/mat4x4.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include "engine/render/ContactShadowPass.h"
#include "engine/render/GlProgram.h"
#include "engine/render/Mesh.h"
#include "engine/render/ProgramCache.h"
#include "engine/render/RenderList.h"
#include "engine/render/SkyPass.h"
#include "engine/render/SunShadow.h"

namespace engine {

class Camera;
class Material;
class RenderEnvironment;
class RenderTexture;
class TextureCache;

class SceneRenderer {
public:
    // What the last pass drew (benchmarks and tools).
    struct Stats {
        int drawCalls = 0;   // meshes, sky and shadow draws
        int culled = 0;      // renderers outside the view
        int pointLights = 0; // point lights used
        int shadows = 0;     // contact shadows drawn
        int shadowCasters = 0;  // meshes drawn into the sun's shadow map
    };
    // The most point lights a frame uses.
    static constexpr int kMaxPointLights = 8;

    // Makes the pass in the current GL context, drawing textures through the cache.
    explicit SceneRenderer(TextureCache& textures);
    ~SceneRenderer();
    SceneRenderer(const SceneRenderer&) = delete;
    SceneRenderer& operator=(const SceneRenderer&) = delete;

    // Draws the frame's meshes through the list's camera into the bound render target
    // (already cleared) of a height in pixels.
    void Draw(const RenderList& list, int targetHeight);
    // Draws through any camera into the bound target.
    void Draw(const RenderList& list, const Camera& camera, int targetHeight);
    // Draws every camera of the list that has a target texture into its texture (cleared to
    // the camera's background first). Leaves another framebuffer bound: bind the frame's after.
    void DrawToTextures(const RenderList& list);
    // Forgets a render texture's GL objects (the texture is going).
    void Release(RenderTexture& texture);
    // What the last Draw did.
    const Stats& LastStats() const { return stats_; }

private:
    struct GpuMesh {
        std::weak_ptr<const Mesh> mesh;
        GLuint vao = 0;
        GLuint vbo = 0;
        GLuint ibo = 0;
        GLsizei count = 0;
    };
    // A compiled mesh shader with its uniform locations looked up once.
    struct Program {
        GlProgram* gl = nullptr;
        GLint model = -1, normalMatrix = -1, viewProjection = -1;
        GLint lightDirection = -1, lightColor = -1, ambientSky = -1, ambientGround = -1;
        GLint pointCount = -1, pointPosition = -1, pointColor = -1;
        GLint cameraPosition = -1, fog = -1, fogColor = -1, fogRange = -1, hazeDirection = -1, hazeColor = -1;
        GLint cutoff = -1, mainTexST = -1, mainTexture = -1, emissionTexture = -1, shadowMatrix = -1, shadow = -1;
        struct Input {
            std::string name;
            GLint location;
            GLenum type;
            bool keyword;  // a u_keyword<NAME> switch
        };
        std::vector<Input> inputs;
        long frame = -1;                  // the pass that last set its per-pass inputs
        const Material* material = nullptr;
        unsigned lightMask = ~0u;
    };
    struct Item;
    struct Frame;

    const GpuMesh& Upload(const std::shared_ptr<const Mesh>& mesh);
    Program& ProgramFor(const Material& material, bool blended);
    void SetMaterial(Program& program, const Material& material);
    void BindTexture(int unit, GLuint texture);
    void DrawItem(const Item& item, Frame& frame);
    bool DrawSunShadow(const RenderList& list, const Camera& camera, const RenderEnvironment& env, Frame& frame);
    void EnsureTarget(RenderTexture& texture);

    TextureCache& textures_;
    std::map<unsigned, GpuMesh> meshes_;
    ProgramCache programs_{ShaderLibrary::Kind::Mesh};
    std::map<GlProgram*, Program> byProgram_;
    std::map<std::pair<std::string, int>, Program*> variants_;  // shader name and render mode
    std::set<std::string> unknownShaders_;
    std::shared_ptr<Material> defaultMaterial_;
    SkyPass sky_;
    SunShadow sun_;
    ContactShadowPass shadows_;
    std::vector<RenderTexture*> targets_;
    GLuint repeatSampler_ = 0;
    GLuint boundTextures_[2] = {0, 0};
    long pass_ = 0;
    Stats stats_;
};

}  // namespace engine
