/*
 * Prepares a depth map seen from the sun for the part of the view that receives shadows. Fit comes
 * first each time: it chooses the map size and computes the light matrix around the camera's view
 * slice. Begin then creates or resizes the map if needed and sets the GL state for drawing casters
 * into it, and ShadowMatrix gives the transform for looking the result up. A failed build is
 * remembered, and Begin returns false from then on.
 */
#include "engine/render/SunShadow.h"

#include <algorithm>
#include <array>
#include <cmath>

#include <glm/geometric.hpp>
#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/Log.h"
#include "engine/render/Camera.h"
#include "engine/scene/Transform.h"

namespace engine {

namespace {

const char* kDepthVertex = R"(#version 300 es
precision highp float;
in vec3 a_position;
uniform mat4 u_model;
uniform mat4 u_lightViewProjection;
void main() {
    gl_Position = u_lightViewProjection * (u_model * vec4(a_position, 1.0));
}
)";

// Writes no colour; the depth stored by rasterization is the whole result.
const char* kDepthFragment = R"(#version 300 es
precision mediump float;
void main() {}
)";

// How far beyond the fitted sphere, toward the sun, casters still throw shadows into it
// (a tall building behind the view).
constexpr float kCasterReach = 120.0f;

}  // namespace

SunShadow::~SunShadow() {
    if (framebuffer_ != 0) {
        glDeleteFramebuffers(1, &framebuffer_);
        glDeleteTextures(1, &texture_);
    }
}

// Encloses the view slice in a sphere because its radius does not change as the camera turns, so
// the map keeps its scale. The light direction must not be zero, since it is normalized below.
void SunShadow::Fit(const Camera& camera, const glm::vec3& lightDirection, float distance, int size) {
    size_ = std::clamp(size, 256, 4096);
    const Transform* t = camera.GetTransform();
    const glm::vec3 eye = t->Position();
    const glm::vec3 forward = t->Forward();
    const glm::vec3 right = t->Right();
    const glm::vec3 up = t->Up();
    const float nearD = camera.NearClip();
    // Keeps the slice at least one unit deep: near 0.3 with distance 0 ends at 1.3.
    const float farD = std::max(std::min(camera.FarClip(), distance), nearD + 1.0f);
    const float tanHalf = camera.Orthographic() ? 0.0f : std::tan(glm::radians(camera.FieldOfView()) * 0.5f);
    const float aspect = camera.Aspect();
    // The eight corners of the slice of the view, and the sphere around them.
    std::array<glm::vec3, 8> corners;
    for (int i = 0; i < 8; ++i) {
        // The bits of i choose the corner: 1 for right, 2 for top, 4 for far. So i = 5 is the far,
        // bottom, right one.
        const float d = (i & 4) ? farD : nearD;
        const float h = camera.Orthographic() ? camera.OrthographicSize() : d * tanHalf;
        const float w = h * aspect;
        corners[static_cast<size_t>(i)] =
            eye + forward * d + right * ((i & 1) ? w : -w) + up * ((i & 2) ? h : -h);
    }
    glm::vec3 centre(0.0f);
    for (const glm::vec3& c : corners) {
        centre += c / 8.0f;
    }
    float radius = 0.0f;
    for (const glm::vec3& c : corners) {
        radius = std::max(radius, glm::distance(c, centre));
    }
    radius = std::ceil(radius);  // a whole-metre radius keeps the texel size steady

    const glm::vec3 dir = glm::normalize(lightDirection);
    // Within about 8 degrees of vertical the light nearly lines up with the y axis, and the
    // look-at matrix would degenerate; z takes over as up.
    const glm::vec3 worldUp = std::fabs(dir.y) > 0.99f ? glm::vec3(0, 0, 1) : glm::vec3(0, 1, 0);
    // World size of one shadow texel: radius 64 and size 2048 give 0.0625.
    texel_ = 2.0f * radius / static_cast<float>(size_);
    // Light space with the sphere's centre at the origin, then moved to whole texels.
    glm::mat4 view = glm::lookAtLH(glm::vec3(0.0f), dir, worldUp);
    glm::vec3 c = glm::vec3(view * glm::vec4(centre, 1.0f));
    // Moving the box in whole texels stops shadow edges from shimmering as the camera moves: at
    // 0.0625 per texel, 10.03 snaps to 10.0. Depth needs no snapping, as it does not shift the
    // texel grid.
    c.x = std::floor(c.x / texel_) * texel_;
    c.y = std::floor(c.y / texel_) * texel_;
    // Only the near side is extended, toward the sun: radius 64 gives a depth range of 248.
    const glm::mat4 projection =
        glm::orthoLH_NO(c.x - radius, c.x + radius, c.y - radius, c.y + radius, c.z - radius - kCasterReach, c.z + radius);
    lightViewProjection_ = projection * view;
}

glm::mat4 SunShadow::ShadowMatrix() const {
    // Maps clip coordinates from -1..1 to the 0..1 of texture lookups and depth; the scale applies
    // first, so -1 becomes 0 and 1 becomes 1.
    const glm::mat4 bias = glm::translate(glm::mat4(1.0f), glm::vec3(0.5f)) * glm::scale(glm::mat4(1.0f), glm::vec3(0.5f));
    return bias * lightViewProjection_;
}

// A size change needs a new texture, because glTexStorage2D fixes the size for good. The shader
// program is kept across sizes.
void SunShadow::Build(int size) {
    if (framebuffer_ != 0) {
        glDeleteFramebuffers(1, &framebuffer_);
        glDeleteTextures(1, &texture_);
        framebuffer_ = texture_ = 0;
    }
    if (!depth_) {
        depth_ = std::make_unique<GlProgram>(kDepthVertex, kDepthFragment);
        if (!depth_->Ok()) {
            Log::Write("shadow depth shader does not build: " + depth_->Problem());
            failed_ = true;
            return;
        }
    }
    glGenTextures(1, &texture_);
    glBindTexture(GL_TEXTURE_2D, texture_);
    glTexStorage2D(GL_TEXTURE_2D, 1, GL_DEPTH_COMPONENT24, size, size);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    // Lookups return the result of a depth comparison instead of the depth. Linear filtering of
    // this depth format depends on it; without comparison the texture would count as incomplete.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_FUNC, GL_LEQUAL);
    glBindTexture(GL_TEXTURE_2D, 0);
    glGenFramebuffers(1, &framebuffer_);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, texture_, 0);
    const GLenum none = GL_NONE;
    // There is no colour attachment, so colour drawing and reading are both switched off.
    glDrawBuffers(1, &none);
    glReadBuffer(GL_NONE);
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
        Log::Write("shadow map " + std::to_string(size) + " is incomplete; drawing without sun shadows");
        failed_ = true;
        return;
    }
    // Recorded only on success, so Begin can tell that the existing map fits.
    builtSize_ = size;
}

// On true, the shadow framebuffer, viewport, front-face culling and polygon offset stay active,
// and the caller has to set its own state after the casters. The depth program is in use, but its
// matrices are still to be set.
bool SunShadow::Begin() {
    if (failed_) {
        return false;
    }
    if (builtSize_ != size_) {
        Build(size_);
        if (failed_) {
            return false;
        }
    }
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
    glViewport(0, 0, size_, size_);
    glDisable(GL_SCISSOR_TEST);
    // Clearing obeys both the scissor and the depth mask, so both are set before it.
    glDepthMask(GL_TRUE);
    glClear(GL_DEPTH_BUFFER_BIT);
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glDisable(GL_BLEND);
    // The faces turned away from the sun cast: half the triangles, and a lit face is never
    // compared against its own depth.
    glEnable(GL_CULL_FACE);
    glCullFace(GL_FRONT);
    glFrontFace(GL_CCW);
    glEnable(GL_POLYGON_OFFSET_FILL);
    // Pushes stored depths slightly away from the sun, more on steep slopes, to reduce false
    // self-shadowing.
    glPolygonOffset(1.5f, 2.0f);
    depth_->Use();
    return true;
}

}  // namespace engine
