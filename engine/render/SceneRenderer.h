#pragma once
// The 3D pass: draws every mesh renderer of the frame through one camera, lit by the scene's
// sun and ambient colour and fogged by distance; opaque surfaces first, then translucent
// ones from far to near. Renderers that the main camera sees for the first time get
// OnBecameVisible once the pass is done. Keeps the GPU buffers of meshes and the compiled
// mesh shaders. Needs a current GL context.
#include <map>
#include <memory>
#include <string>

#include <GLES3/gl3.h>

#include "engine/render/GlProgram.h"
#include "engine/render/Mesh.h"
#include "engine/render/ProgramCache.h"
#include "engine/render/RenderList.h"

namespace engine {

class Material;

class SceneRenderer {
public:
    // Makes the pass in the current GL context.
    SceneRenderer();
    ~SceneRenderer();
    SceneRenderer(const SceneRenderer&) = delete;
    SceneRenderer& operator=(const SceneRenderer&) = delete;

    // Draws the frame's meshes into the bound render target (already cleared).
    void Draw(const RenderList& list);

private:
    struct GpuMesh {
        std::weak_ptr<const Mesh> mesh;
        GLuint vao = 0;
        GLuint vbo = 0;
        GLuint ibo = 0;
        GLsizei count = 0;
    };

    const GpuMesh& Upload(const std::shared_ptr<const Mesh>& mesh);
    void SetMaterialInputs(GlProgram& program, const Material& material);

    std::map<unsigned, GpuMesh> meshes_;
    ProgramCache programs_{ShaderLibrary::Kind::Mesh};
    std::shared_ptr<Material> defaultMaterial_;
};

}  // namespace engine
