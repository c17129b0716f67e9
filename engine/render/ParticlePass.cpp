/*
 * Turns the live particles of a frame into camera-facing quads on the CPU and draws them with one
 * shader. Draw sorts the systems by depth, writes four world-space vertices per visible particle
 * into one array, and notes for each system which run of quads is its own. It then uploads the
 * array once and issues a call per non-empty run, changing just the texture and two shader flags
 * between calls. The vertex array object, set up in the constructor, ties the vertex layout to the
 * vertex and index buffers, and EnsureQuads grows the index list when a frame needs more quads
 * than before.
 */
#include "engine/render/ParticlePass.h"

#include <algorithm>
#include <cmath>
#include <numeric>

#include <glm/geometric.hpp>

#include "engine/core/Log.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/RenderEnvironment.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

namespace engine {

namespace {

// The attribute offsets in the constructor and the values Draw appends per corner must both follow
// this layout.
constexpr int kParticleFloatsPerVertex = 9;  // position 3, uv 2, premultiplied colour 4
constexpr float kDegrees = 3.14159265358979f / 180.0f;

// Vertices arrive already in world space, so there is no model matrix; the position is passed on
// for the fog distance.
const char* kParticleVertex = R"(#version 300 es
precision highp float;
in vec3 a_position;
in vec2 a_uv;
in vec4 a_color;
uniform mat4 u_viewProjection;
out vec2 v_uv;
out vec4 v_color;
out vec3 v_worldPos;
void main() {
    v_uv = a_uv;
    v_color = a_color;
    v_worldPos = a_position;
    gl_Position = u_viewProjection * vec4(a_position, 1.0);
}
)";

// The sprite, or without one a soft round dot, times the particle's premultiplied colour.
// Fog hides alpha particles in the fog colour and fades additive ones out; additive ones
// write no alpha, so the shared blend adds them.
const char* kParticleFragment = R"(#version 300 es
precision highp float;
in vec2 v_uv;
in vec4 v_color;
in vec3 v_worldPos;
uniform sampler2D u_texture;
uniform float u_useTexture;
uniform float u_additive;
uniform vec3 u_cameraPosition;
uniform float u_fog;
uniform vec3 u_fogColor;
uniform vec2 u_fogRange;
out vec4 fragColor;
void main() {
    vec4 shape;
    if (u_useTexture > 0.5) {
        shape = texture(u_texture, v_uv);
    } else {
        vec2 d = v_uv * 2.0 - 1.0;
        float a = clamp(1.0 - dot(d, d), 0.0, 1.0);
        shape = vec4(a * a);
    }
    vec4 c = shape * v_color;
    if (u_fog > 0.5) {
        float f = clamp((distance(v_worldPos, u_cameraPosition) - u_fogRange.x) / max(u_fogRange.y - u_fogRange.x, 0.001), 0.0, 1.0);
        c.rgb = u_additive > 0.5 ? c.rgb * (1.0 - f) : mix(c.rgb, u_fogColor * c.a, f);
    }
    fragColor = u_additive > 0.5 ? vec4(c.rgb, 0.0) : c;
}
)";

// One system's share of the frame. The quad range starts at zero and is filled in while the
// vertices are built, after the sort, so it follows the drawing order.
struct SystemDraw {
    const ParticleSystem* system;
    float distance;
    std::size_t firstQuad;
    std::size_t quads;
};

}  // namespace

// A shader that fails to build is logged rather than thrown, and Draw then returns without
// touching GL.
ParticlePass::ParticlePass(TextureCache& textures) : textures_(textures) {
    program_ = std::make_unique<GlProgram>(kParticleVertex, kParticleFragment);
    if (!program_->Ok()) {
        Log::Write("particle shader does not build: " + program_->Problem());
    }
    viewProjection_ = program_->Location("u_viewProjection");
    texture_ = program_->Location("u_texture");
    useTexture_ = program_->Location("u_useTexture");
    additive_ = program_->Location("u_additive");
    cameraPosition_ = program_->Location("u_cameraPosition");
    fog_ = program_->Location("u_fog");
    fogColor_ = program_->Location("u_fogColor");
    fogRange_ = program_->Location("u_fogRange");

    glGenVertexArrays(1, &vao_);
    glGenBuffers(1, &vbo_);
    glGenBuffers(1, &ibo_);
    glBindVertexArray(vao_);
    glBindBuffer(GL_ARRAY_BUFFER, vbo_);
    // Nine floats make a 36-byte vertex, with the position at byte 0, the uv at 12 and the colour
    // at 20.
    const auto stride = static_cast<GLsizei>(kParticleFloatsPerVertex * sizeof(float));
    glEnableVertexAttribArray(GlProgram::kPosition);
    // This call records the buffer bound to GL_ARRAY_BUFFER, so vbo_ has to be bound first. Giving
    // vbo_ new storage later keeps the link.
    glVertexAttribPointer(GlProgram::kPosition, 3, GL_FLOAT, GL_FALSE, stride, nullptr);
    glEnableVertexAttribArray(GlProgram::kUv);
    glVertexAttribPointer(GlProgram::kUv, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(3 * sizeof(float)));
    glEnableVertexAttribArray(GlProgram::kColor);
    glVertexAttribPointer(GlProgram::kColor, 4, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(5 * sizeof(float)));
    // The index buffer binding is stored in the vertex array object, so it must be made while vao_
    // is bound.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, ibo_);
    glBindVertexArray(0);
}

ParticlePass::~ParticlePass() {
    glDeleteBuffers(1, &ibo_);
    glDeleteBuffers(1, &vbo_);
    glDeleteVertexArrays(1, &vao_);
}

// Makes the index list long enough for this many quads and never shrinks it. Growth at least
// doubles: a first request for 300 gives 300, and a later one for 301 gives 600. When it grows, it
// leaves no vertex array bound.
void ParticlePass::EnsureQuads(std::size_t quads) {
    if (quads <= quadCapacity_) {
        return;
    }
    quadCapacity_ = std::max<std::size_t>(quads, std::max<std::size_t>(quadCapacity_ * 2, 256));
    // Two triangles per quad; the indices count vertices from the start of the buffer, so one
    // index list serves every system wherever its quads begin.
    std::vector<std::uint32_t> indices(quadCapacity_ * 6);
    for (std::size_t q = 0; q < quadCapacity_; ++q) {
        const auto v = static_cast<std::uint32_t>(q * 4);
        // Splits the quad along the diagonal from corner 0 to corner 2, so Draw must give the
        // corners in order around the edge. Quad 2 starts at vertex 8 and gives 8, 9, 10 and 8,
        // 10, 11.
        const std::uint32_t quad[6] = {v, v + 1, v + 2, v, v + 2, v + 3};
        std::copy(quad, quad + 6, indices.begin() + static_cast<std::ptrdiff_t>(q * 6));
    }
    // Binding vao_ also brings back ibo_ as the element buffer that the upload below fills.
    glBindVertexArray(vao_);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size() * sizeof(std::uint32_t)), indices.data(),
                 GL_STATIC_DRAW);
    glBindVertexArray(0);
}

void ParticlePass::Draw(const RenderList& list) {
    // Reset ahead of the early returns, so a frame without particles reports zero.
    drawCalls_ = 0;
    particlesDrawn_ = 0;
    if (list.camera == nullptr || list.particles.empty() || !program_->Ok()) {
        return;
    }
    const Transform& eye = *list.camera->GetTransform();
    const glm::vec3 cameraPosition = eye.Position();
    const glm::vec3 right = eye.Right();
    const glm::vec3 up = eye.Up();
    const glm::vec3 forward = eye.Forward();

    std::vector<SystemDraw> draws;
    for (const ParticleSystem* system : list.particles) {
        if (!system->Particles().empty()) {
            // Depth along the view direction, not straight-line distance; it is negative for a
            // system behind the camera.
            const float distance = glm::dot(system->GetTransform()->Position() - cameraPosition, forward);
            draws.push_back({system, distance, 0, 0});
        }
    }
    if (draws.empty()) {
        return;
    }
    // A stable sort keeps systems at equal depth in list order, so they don't swap from frame to
    // frame.
    std::stable_sort(draws.begin(), draws.end(), [](const SystemDraw& a, const SystemDraw& b) { return a.distance > b.distance; });

    vertices_.clear();
    std::size_t quads = 0;
    for (SystemDraw& draw : draws) {
        const ParticleSystem& system = *draw.system;
        const std::vector<ParticleSystem::Particle>& particles = system.Particles();
        // Local particles sit in the object's frame (its position and turn; sizes stay metres).
        const bool local = system.simulationSpace == ParticleSystem::SimulationSpace::Local;
        const Transform& at = *system.GetTransform();
        const glm::quat turn = at.Rotation();
        const glm::vec3 origin = at.Position();
        auto toWorld = [&](const glm::vec3& p) { return local ? origin + turn * p : p; };
        auto directionToWorld = [&](const glm::vec3& d) { return local ? turn * d : d; };

        order_.resize(particles.size());
        std::iota(order_.begin(), order_.end(), 0u);
        // Additive particles give the same sum in any order, so only alpha-blended ones pay for
        // depths and a sort. The sort moves indices and leaves the system's own particles as they
        // are.
        if (system.blend == ParticleSystem::Blend::Alpha) {
            std::vector<float> depth(particles.size());
            for (std::size_t i = 0; i < particles.size(); ++i) {
                depth[i] = glm::dot(toWorld(particles[i].position) - cameraPosition, forward);
            }
            std::stable_sort(order_.begin(), order_.end(), [&](std::uint32_t a, std::uint32_t b) { return depth[a] > depth[b]; });
        }
        const bool stretched = system.renderMode == ParticleSystem::RenderMode::Stretched;
        draw.firstQuad = quads;
        for (std::uint32_t index : order_) {
            const ParticleSystem::Particle& p = particles[index];
            const glm::vec3 centre = toWorld(p.position);
            const float half = 0.5f * p.size;
            // Nothing would show, so no quad is made and the particle isn't counted as drawn.
            // Written as negations, the tests also drop NaN.
            if (!(half > 0.0f) || !(p.color.a > 0.0f)) {
                continue;
            }
            glm::vec3 corner[4];
            bool placed = false;
            if (stretched) {
                const glm::vec3 v = directionToWorld(p.velocity);
                // Takes out the part of the velocity that points into the view. With forward (0,
                // 0, 1) and v (3, 0, 4), across is (3, 0, 0) and seen is 3.
                const glm::vec3 across = v - forward * glm::dot(v, forward);
                const float seen = glm::length(across);
                // A particle moving straight along the view has no direction on screen and would
                // divide by zero, so it falls back to the plain quad below.
                if (seen > 1e-4f) {
                    // Along the velocity as seen, trailing behind the particle's head.
                    const glm::vec3 along = across / seen;
                    const glm::vec3 side = glm::normalize(glm::cross(forward, along)) * half;
                    // The full speed counts, not just the part seen across the view. Size 0.2,
                    // lengthScale 1, speedScale 0.1 and velocity (3, 0, 4) give 0.2 + 0.5 = 0.7.
                    const float length = p.size * system.lengthScale + glm::length(v) * system.speedScale;
                    const glm::vec3 tail = centre - along * length;
                    // The corners run so that u is 0 at the tail and 1 at the head.
                    corner[0] = tail - side;
                    corner[1] = centre - side;
                    corner[2] = centre + side;
                    corner[3] = tail + side;
                    placed = true;
                }
            }
            if (!placed) {
                // Turns the camera's right and up axes by the particle's angle, from right towards
                // up. At 90 degrees ax points up and ay points left.
                const float c = std::cos(p.rotation * kDegrees);
                const float s = std::sin(p.rotation * kDegrees);
                const glm::vec3 ax = (right * c + up * s) * half;
                const glm::vec3 ay = (up * c - right * s) * half;
                corner[0] = centre - ax - ay;
                corner[1] = centre + ax - ay;
                corner[2] = centre + ax + ay;
                corner[3] = centre - ax + ay;
            }
            // Colour is multiplied by alpha here, as the blend function below expects: (1, 0.5, 0)
            // at alpha 0.5 becomes (0.5, 0.25, 0, 0.5).
            const glm::vec4 colour(glm::vec3(p.color) * p.color.a, p.color.a);
            const float uv[4][2] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
            for (int k = 0; k < 4; ++k) {
                vertices_.insert(vertices_.end(), {corner[k].x, corner[k].y, corner[k].z, uv[k][0], uv[k][1], colour.r, colour.g,
                                                   colour.b, colour.a});
            }
            ++quads;
        }
        draw.quads = quads - draw.firstQuad;
    }
    if (quads == 0) {
        return;
    }

    glBindVertexArray(vao_);
    EnsureQuads(quads);
    // EnsureQuads unbinds the vertex array when it grows, so it is bound again for the draw calls.
    glBindVertexArray(vao_);
    glBindBuffer(GL_ARRAY_BUFFER, vbo_);
    const auto bytes = static_cast<GLsizeiptr>(vertices_.size() * sizeof(float));
    if (bytes > vboSize_) {
        vboSize_ = std::max(bytes, vboSize_ * 2);
    }
    // Fresh storage is asked for each frame, so the driver need not wait for the GPU to finish
    // with the last frame's vertices. The size at least doubles when it grows, and only the bytes
    // in use are then filled.
    glBufferData(GL_ARRAY_BUFFER, vboSize_, nullptr, GL_STREAM_DRAW);
    glBufferSubData(GL_ARRAY_BUFFER, 0, bytes, vertices_.data());

    const RenderEnvironment defaults;
    const RenderEnvironment& env = list.environment ? *list.environment : defaults;
    program_->Use();
    GlProgram::Set(viewProjection_, list.camera->ViewProjectionMatrix());
    // Unit 0 must match the glActiveTexture call below, where the sprites are bound.
    GlProgram::Set(texture_, 0);
    GlProgram::Set(cameraPosition_, cameraPosition);
    GlProgram::Set(fog_, env.Fog() ? 1.0f : 0.0f);
    GlProgram::Set(fogColor_, glm::vec3(env.FogColor()));
    GlProgram::Set(fogRange_, glm::vec2(env.FogStart(), env.FogEnd()));

    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glDepthMask(GL_FALSE);
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    // One setting serves both blends. Over a background of 0.4, a premultiplied 0.3 at alpha 0.5
    // gives 0.3 + 0.4 × 0.5 = 0.5; an additive particle writes alpha 0 and gives 0.7.
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glActiveTexture(GL_TEXTURE0);
    for (const SystemDraw& draw : draws) {
        if (draw.quads == 0) {
            continue;
        }
        const ParticleSystem& system = *draw.system;
        glBindTexture(GL_TEXTURE_2D, textures_.Get(system.sprite));
        // At 0 the shader draws its round dot and ignores whatever texture is bound.
        GlProgram::Set(useTexture_, system.sprite ? 1.0f : 0.0f);
        GlProgram::Set(additive_, system.blend == ParticleSystem::Blend::Additive ? 1.0f : 0.0f);
        // The last argument is a byte offset into the index buffer: a system whose first quad is
        // 10 starts at 10 × 6 × 4 = 240.
        glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(draw.quads * 6), GL_UNSIGNED_INT,
                       reinterpret_cast<void*>(draw.firstQuad * 6 * sizeof(std::uint32_t)));
        ++drawCalls_;
        particlesDrawn_ += static_cast<int>(draw.quads);
    }
    glBindVertexArray(0);
    // Depth writes must come back on, because glClear obeys the mask and would otherwise leave the
    // depth buffer uncleared.
    glDepthMask(GL_TRUE);
    glDisable(GL_DEPTH_TEST);
}

}  // namespace engine
