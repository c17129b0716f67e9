#pragma once
// The particle pass: draws the frame's particle systems after the 3D pass, through the same
// camera, as quads facing the camera (or drawn along their velocity), tested against the
// scene's depth but not writing it, fogged like the scene. Systems draw from the farthest to
// the nearest, and the particles of an alpha-blended system from back to front. Every
// particle of the frame goes to the GPU in one vertex buffer; each system is one draw call.
// Needs a current GL context.
#include <cstdint>
#include <memory>
#include <vector>

#include <GLES3/gl3.h>

#include "engine/render/GlProgram.h"
#include "engine/render/RenderList.h"
#include "engine/render/TextureCache.h"

namespace engine {

class ParticlePass {
public:
    // Makes the pass in the current GL context, drawing sprites from a texture cache.
    explicit ParticlePass(TextureCache& textures);
    ~ParticlePass();
    ParticlePass(const ParticlePass&) = delete;
    ParticlePass& operator=(const ParticlePass&) = delete;

    // Draws the frame's particles into the bound render target (its depth holds the scene).
    void Draw(const RenderList& list);
    // Draw calls and particles of the last Draw.
    int DrawCalls() const { return drawCalls_; }
    int ParticlesDrawn() const { return particlesDrawn_; }

private:
    void EnsureQuads(std::size_t quads);

    TextureCache& textures_;
    std::unique_ptr<GlProgram> program_;
    GLint viewProjection_ = -1;
    GLint texture_ = -1;
    GLint useTexture_ = -1;
    GLint additive_ = -1;
    GLint cameraPosition_ = -1;
    GLint fog_ = -1;
    GLint fogColor_ = -1;
    GLint fogRange_ = -1;
    GLuint vao_ = 0;
    GLuint vbo_ = 0;
    GLuint ibo_ = 0;
    GLsizeiptr vboSize_ = 0;
    std::size_t quadCapacity_ = 0;
    std::vector<float> vertices_;
    std::vector<std::uint32_t> order_;
    int drawCalls_ = 0;
    int particlesDrawn_ = 0;
};

}  // namespace engine
