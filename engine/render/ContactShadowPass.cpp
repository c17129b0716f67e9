/*
 * Turns shadow components into ground quads and draws them as one indexed batch. Place handles a
 * single shadow without touching GL: it fades, sizes and culls the disc. Draw expands the
 * collected discs to four vertices each on the CPU and uploads them. The shader and GL objects are
 * created by the first Draw that has discs, and the buffers grow by doubling, with the index data
 * rewritten only then.
 */
#include "engine/render/ContactShadowPass.h"

#include <algorithm>
#include <cstdint>

#include <glm/geometric.hpp>

#include "engine/core/Log.h"
#include "engine/render/ContactShadow.h"
#include "engine/render/Frustum.h"
#include "engine/scene/Transform.h"

namespace engine {

namespace {

// Carries the darkness in a_normal so that the pass fits GlProgram's fixed attribute slots. With
// fog on, the strength falls to 0 at the fog's end distance; the max keeps an empty fog range from
// dividing by zero.
const char* kShadowVertex = R"(#version 300 es
precision highp float;
in vec3 a_position;
in vec3 a_normal;    // x: darkness
in vec2 a_uv;        // -1..1 across the disc
uniform mat4 u_viewProjection;
uniform vec3 u_cameraPosition;
uniform vec3 u_fog;  // on, start, end
out vec2 v_uv;
out float v_strength;
void main() {
    float fog = u_fog.x * clamp((distance(a_position, u_cameraPosition) - u_fog.y) / max(u_fog.z - u_fog.y, 0.001), 0.0, 1.0);
    v_uv = a_uv;
    v_strength = a_normal.x * (1.0 - fog);
    gl_Position = u_viewProjection * vec4(a_position, 1.0);
}
)";

// With strength 0.55 and a tint of 0.3 the centre is multiplied by 1 - 0.55 * 0.7 = 0.615. The
// quad's corners lie beyond radius 1, where k is 0 and the output is white, so no square edge
// shows.
const char* kShadowFragment = R"(#version 300 es
precision mediump float;
in vec2 v_uv;
in float v_strength;
uniform vec3 u_tint;  // what a full shadow leaves of the light
out vec4 fragColor;
void main() {
    // Full darkness over the middle, a soft rim over the outer 45 %.
    float k = clamp((1.0 - length(v_uv)) / 0.45, 0.0, 1.0);
    float a = v_strength * k * k * (3.0 - 2.0 * k);
    // Multiplies what lies below: toward the tint where the shadow is full.
    fragColor = vec4(mix(vec3(1.0), u_tint, a), 1.0);
}
)";

// Lifted above the ground so the disc never fights with it for depth.
constexpr float kLift = 0.015f;
// Four vertices each make 16384, so the highest index, 16383, fits the 16-bit index buffer. Draw
// leaves out discs beyond this count.
constexpr size_t kMaxDiscs = 4096;
constexpr int kShadowFloatsPerVertex = 8;

}  // namespace

ContactShadowPass::~ContactShadowPass() {
    if (vao_ != 0) {
        glDeleteVertexArrays(1, &vao_);
        glDeleteBuffers(1, &vbo_);
        glDeleteBuffers(1, &ibo_);
    }
}

bool ContactShadowPass::Place(const ContactShadow& shadow, const Frustum& view, Disc& out) {
    const Transform* t = shadow.GetTransform();
    const glm::vec3 p = t->Position();
    const glm::vec2 size = glm::max(shadow.Size(), glm::vec2(0.0f));
    const float reach = std::max(size.x, size.y);
    if (reach <= 0.0f || shadow.Strength() <= 0.0f) {
        return false;
    }
    // The higher the object, the fainter and wider its shadow; gone a few sizes up.
    const float fadeHeight = std::max(1.5f, 4.0f * reach);
    // An object below its ground counts as height 0. For size 0.4 by 0.4 the fade height is 1.6,
    // so at height 0.8 lift is 0.5: a strength of 0.55 drops to 0.275 and spread becomes 1.2.
    const float height = std::max(p.y - shadow.GroundHeight(), 0.0f);
    const float lift = std::clamp(height / fadeHeight, 0.0f, 1.0f);
    const float strength = std::min(shadow.Strength(), 1.0f) * (1.0f - lift);
    if (strength < 0.004f) {
        return false;
    }
    const float spread = 1.0f + 0.4f * lift;
    out.centre = glm::vec3(p.x, shadow.GroundHeight() + kLift, p.z);
    if (!view.MayContainSphere(out.centre, reach * spread)) {
        return false;
    }
    // Only the heading matters on the ground. An object pointing straight up or down has none, so
    // +z stands in rather than normalising a zero vector.
    glm::vec3 forward = t->Forward();
    forward.y = 0.0f;
    forward = glm::dot(forward, forward) > 1e-8f ? glm::normalize(forward) : glm::vec3(0, 0, 1);
    const glm::vec3 right(forward.z, 0.0f, -forward.x);
    out.across = right * (size.x * spread);
    out.along = forward * (size.y * spread);
    out.strength = strength;
    return true;
}

void ContactShadowPass::Build() {
    // Set even when the shader fails, so the problem is logged once and not on every frame; Draw
    // then returns 0.
    built_ = true;
    program_ = std::make_unique<GlProgram>(kShadowVertex, kShadowFragment);
    if (!program_->Ok()) {
        Log::Write("contact shadow shader does not build: " + program_->Problem());
    }
    glGenVertexArrays(1, &vao_);
    glGenBuffers(1, &vbo_);
    glGenBuffers(1, &ibo_);
}

int ContactShadowPass::Draw(const std::vector<Disc>& discs, const View& view) {
    if (discs.empty()) {
        return 0;
    }
    if (!built_) {
        Build();
    }
    if (!program_->Ok()) {
        return 0;
    }
    const size_t count = std::min(discs.size(), kMaxDiscs);
    vertices_.clear();
    vertices_.reserve(count * 4 * kShadowFloatsPerVertex);
    static constexpr float kCorners[4][2] = {{-1, -1}, {1, -1}, {1, 1}, {-1, 1}};
    for (size_t i = 0; i < count; ++i) {
        const Disc& d = discs[i];
        for (const auto& c : kCorners) {
            const glm::vec3 p = d.centre + d.across * c[0] + d.along * c[1];
            vertices_.insert(vertices_.end(), {p.x, p.y, p.z, d.strength, 0.0f, 0.0f, c[0], c[1]});
        }
    }

    glBindVertexArray(vao_);
    glBindBuffer(GL_ARRAY_BUFFER, vbo_);
    // Room for 32 quads at first, then at least double up to the limit: 33 discs lead to 64. The
    // index pattern does not depend on the discs, so it is written only when the buffers grow.
    if (count > capacity_) {
        capacity_ = std::max(count, capacity_ * 2);
        capacity_ = std::min(std::max<size_t>(capacity_, 32), kMaxDiscs);
        std::vector<std::uint16_t> indices;
        indices.reserve(capacity_ * 6);
        for (size_t q = 0; q < capacity_; ++q) {
            const auto b = static_cast<std::uint16_t>(q * 4);
            indices.insert(indices.end(), {b, static_cast<std::uint16_t>(b + 1), static_cast<std::uint16_t>(b + 2), b,
                                           static_cast<std::uint16_t>(b + 2), static_cast<std::uint16_t>(b + 3)});
        }
        // The vertex array records this binding and the attribute pointers below, so it has to be
        // bound by now; later draws only bind the array again.
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, ibo_);
        glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size() * sizeof(std::uint16_t)),
                     indices.data(), GL_STATIC_DRAW);
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(capacity_ * 4 * kShadowFloatsPerVertex * sizeof(float)), nullptr,
                     GL_DYNAMIC_DRAW);
        const auto stride = static_cast<GLsizei>(kShadowFloatsPerVertex * sizeof(float));
        glEnableVertexAttribArray(0);
        glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride, nullptr);
        glEnableVertexAttribArray(1);
        glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(3 * sizeof(float)));
        glEnableVertexAttribArray(2);
        glVertexAttribPointer(2, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(6 * sizeof(float)));
    }
    glBufferSubData(GL_ARRAY_BUFFER, 0, static_cast<GLsizeiptr>(vertices_.size() * sizeof(float)), vertices_.data());

    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glDepthMask(GL_FALSE);
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    // The result is source times destination, so overlapping discs darken each other's area and
    // need no sorting.
    glBlendFunc(GL_DST_COLOR, GL_ZERO);
    glEnable(GL_POLYGON_OFFSET_FILL);
    glPolygonOffset(-1.0f, -2.0f);
    program_->Use();
    program_->Set("u_viewProjection", view.viewProjection);
    program_->Set("u_cameraPosition", view.cameraPosition);
    program_->Set("u_fog", glm::vec3(view.fog ? 1.0f : 0.0f, view.fogRange.x, view.fogRange.y));
    program_->Set("u_tint", view.tint);
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(count * 6), GL_UNSIGNED_SHORT, nullptr);
    glDisable(GL_POLYGON_OFFSET_FILL);
    glBindVertexArray(0);
    // Depth writes come back on because depth clears and later opaque draws obey this mask too.
    glDepthMask(GL_TRUE);
    return static_cast<int>(count);
}

}  // namespace engine
