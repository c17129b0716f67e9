/*
 * Draws a resolved sky look with two shader programs: a view-filling triangle for gradient, glow
 * and disc, then points for the stars at night. The first Draw calls Build, which creates the
 * programs and uploads the whole star field once; later frames only set uniforms and choose how
 * many stars to draw. Both shaders place their output at the far plane, so the depth test keeps it
 * behind geometry drawn earlier. The GL objects belong to the pass and need a current context for
 * creation, drawing and destruction.
 */
#include "engine/render/SkyPass.h"

#include <cmath>
#include <algorithm>
#include <cstdint>
#include <vector>

#include <glm/geometric.hpp>
#include <glm/gtc/matrix_inverse.hpp>

#include "engine/core/Log.h"

namespace engine {

namespace {

// One triangle that covers the view, from the vertex number alone, at the far plane; the
// far-plane point under each corner goes to the fragments (exact under interpolation, since
// w is 1 everywhere).
const char* kSkyVertex = R"(#version 300 es
precision highp float;
uniform mat4 u_inverseViewProjection;
out vec4 v_far;
void main() {
    vec2 p = vec2(float((gl_VertexID & 1) * 4 - 1), float((gl_VertexID >> 1) * 4 - 1));
    v_far = u_inverseViewProjection * vec4(p, 1.0, 1.0);
    gl_Position = vec4(p, 1.0, 1.0);
}
)";

// The view ray runs from the camera to the interpolated far point, and its height y picks the
// gradient: full zenith colour from y = 0.625 up, full ground colour from y = -0.125 down. Haze
// follows the 8th power of the cosine to the light and fades out at |y| = 0.4. The glow adds a
// wide lobe (16th power) and a narrow one, which starts at the 32nd power and is squared three
// times to the 256th. The disc is mixed in last, so it covers the glow instead of adding to it.
const char* kSkyFragment = R"(#version 300 es
precision highp float;
in vec4 v_far;
uniform vec3 u_cameraPosition;
uniform vec3 u_zenith;
uniform vec3 u_horizon;
uniform vec3 u_ground;
uniform vec3 u_toLight;
uniform vec3 u_discColor;
uniform vec3 u_haze;        // the same glow the fog shows toward the light
uniform vec3 u_disc;        // cos(radius), glow strength, edge softness
uniform float u_night;
out vec4 fragColor;
void main() {
    vec3 d = normalize(v_far.xyz / v_far.w - u_cameraPosition);
    float y = d.y;
    vec3 c;
    if (y >= 0.0) {
        float t = clamp(y * 1.6, 0.0, 1.0);
        c = mix(u_horizon, u_zenith, t * (2.0 - t));
    } else {
        c = mix(u_horizon, u_ground, clamp(-y * 8.0, 0.0, 1.0));
    }
    float cosAngle = dot(d, u_toLight);
    float s = max(cosAngle, 0.0);
    float s2 = s * s;
    float s4 = s2 * s2;
    float s8 = s4 * s4;
    c += u_haze * s8 * (1.0 - clamp(abs(y) * 2.5, 0.0, 1.0));
    float s16 = s8 * s8;
    float s512 = s16 * s16;
    s512 *= s512;
    s512 *= s512;
    s512 *= s512;
    c += u_discColor * u_disc.y * (0.1 * s16 + 0.45 * s512);
    float disc = smoothstep(u_disc.x - u_disc.z, u_disc.x + u_disc.z, cosAngle);
    if (disc > 0.0) {
        // The moon darkens a little toward its rim; the sun simply burns.
        float rim = clamp((1.0 - cosAngle) / max(1.0 - u_disc.x, 1e-6), 0.0, 1.0);
        vec3 face = u_discColor * (1.0 - u_night * 0.25 * rim);
        c = mix(c, face, disc);
    }
    fragColor = vec4(c, 1.0);
}
)";

// Offsetting each star from the camera position keeps the field from shifting as the camera moves.
// Brightness fades from full at height 0.3 to nothing at 0.03, so stars sink into the horizon. A
// size of 4 in a target 1920 pixels high has scale 2 and gives 8 pixels.
const char* kStarVertex = R"(#version 300 es
precision highp float;
in vec3 a_position;   // unit direction
in vec2 a_uv;         // brightness, size in pixels
uniform mat4 u_viewProjection;
uniform vec3 u_cameraPosition;
uniform float u_distance;
uniform float u_pointScale;
out float v_bright;
void main() {
    vec4 p = u_viewProjection * vec4(u_cameraPosition + a_position * u_distance, 1.0);
    p.z = p.w;  // on the far plane, behind everything
    gl_Position = p;
    gl_PointSize = max(a_uv.y * u_pointScale, 1.0);
    v_bright = a_uv.x * smoothstep(0.03, 0.3, a_position.y);
}
)";

// Light falls from the point's centre to zero at its inscribed circle, so the square corners add
// nothing. Alpha 0 makes the blend in Draw purely additive.
const char* kStarFragment = R"(#version 300 es
precision mediump float;
in float v_bright;
out vec4 fragColor;
void main() {
    vec2 q = gl_PointCoord * 2.0 - 1.0;
    float fall = clamp(1.0 - dot(q, q), 0.0, 1.0);
    fragColor = vec4(vec3(0.85, 0.9, 1.0) * v_bright * fall, 0.0);
}
)";

constexpr int kStarField = 2000;

// A small fixed hash (xorshift), so the star field is the same on every run and draws
// nothing from the game's random numbers.
struct StarHash {
    // Must never be 0: xorshift maps zero to zero, and StarDirections would then reject every
    // candidate and loop forever.
    std::uint32_t state = 0x9E3779B9u;
    float Next() {
        state ^= state << 13;
        state ^= state >> 17;
        state ^= state << 5;
        return static_cast<float>(state) / 4294967295.0f;
    }
};

}  // namespace

// The star array and its buffer are created together in Build, so one test covers both.
SkyPass::~SkyPass() {
    if (emptyVao_ != 0) {
        glDeleteVertexArrays(1, &emptyVao_);
    }
    if (starVao_ != 0) {
        glDeleteVertexArrays(1, &starVao_);
        glDeleteBuffers(1, &starVbo_);
    }
}

// The hash restarts on each call, so a shorter list is always the beginning of a longer one. A
// count of zero or less gives an empty list.
std::vector<glm::vec3> SkyPass::StarDirections(int count) {
    std::vector<glm::vec3> directions;
    StarHash hash;
    while (static_cast<int>(directions.size()) < count) {
        // Uniform on the sphere, upper half only.
        const float y = hash.Next();
        const float a = hash.Next() * 6.2831853f;
        // Radius of the circle at height y: y = 0.6 gives 0.8. Equal steps in height cover equal
        // areas of a sphere, so an evenly spread y needs no correction.
        const float r = std::sqrt(std::max(0.0f, 1.0f - y * y));
        // These two discarded values are part of the fixed sequence; dropping them would move
        // nearly every star.
        hash.Next();
        hash.Next();
        if (y > 0.02f) {
            directions.emplace_back(r * std::sin(a), y, r * std::cos(a));
        }
    }
    return directions;
}

void SkyPass::Build() {
    // Set before compiling, so a shader that fails is logged once and not rebuilt every frame.
    built_ = true;
    sky_ = std::make_unique<GlProgram>(kSkyVertex, kSkyFragment);
    stars_ = std::make_unique<GlProgram>(kStarVertex, kStarFragment);
    for (const GlProgram* p : {sky_.get(), stars_.get()}) {
        if (!p->Ok()) {
            Log::Write("sky shader does not build: " + p->Problem());
        }
    }
    glGenVertexArrays(1, &emptyVao_);

    // Position (3) and brightness, size (2) per star, bright ones rare.
    const std::vector<glm::vec3> directions = StarDirections(kStarField);
    std::vector<float> data;
    data.reserve(directions.size() * 5);
    StarHash hash;
    // A different seed from the one for directions, so brightness does not repeat the numbers that
    // placed the stars.
    hash.state = 0x2545F491u;
    for (const glm::vec3& d : directions) {
        const float k = hash.Next();
        // The cube keeps most stars dim: k = 0.5 gives about 0.52 and k = 1 gives 1.0. Large
        // points need k above 0.9, so they are also bright, at least about 0.85.
        data.insert(data.end(), {d.x, d.y, d.z, 0.45f + 0.55f * k * k * k, k > 0.9f ? 4.0f : 2.5f});
    }
    glGenVertexArrays(1, &starVao_);
    glBindVertexArray(starVao_);
    glGenBuffers(1, &starVbo_);
    glBindBuffer(GL_ARRAY_BUFFER, starVbo_);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(data.size() * sizeof(float)), data.data(), GL_STATIC_DRAW);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, 5 * sizeof(float), nullptr);
    // The star shader gives no attribute locations itself, so slots 0 and 2 must agree with where
    // GlProgram puts a_position and a_uv.
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 2, GL_FLOAT, GL_FALSE, 5 * sizeof(float), reinterpret_cast<void*>(3 * sizeof(float)));
    glBindVertexArray(0);
    starCapacity_ = static_cast<int>(directions.size());
}

void SkyPass::Draw(const Sky::Look& look, const glm::mat4& viewProjection, const glm::vec3& cameraPosition,
                   int targetHeight) {
    if (!built_) {
        Build();
    }
    if (!sky_->Ok()) {
        return;
    }
    glEnable(GL_DEPTH_TEST);
    // The sky lies at depth 1, equal to a depth buffer cleared to 1; a strict less-than test would
    // reject it there.
    glDepthFunc(GL_LEQUAL);
    glDepthMask(GL_FALSE);
    glDisable(GL_CULL_FACE);
    glDisable(GL_BLEND);

    sky_->Use();
    sky_->Set("u_inverseViewProjection", glm::inverse(viewProjection));
    sky_->Set("u_cameraPosition", cameraPosition);
    sky_->Set("u_zenith", look.zenith);
    sky_->Set("u_horizon", look.horizon);
    sky_->Set("u_ground", look.ground);
    sky_->Set("u_toLight", look.toLight);
    sky_->Set("u_discColor", look.discColor);
    sky_->Set("u_haze", look.haze);
    const float cosRadius = std::cos(look.discRadius);
    // The edge softness is 12 percent of 1 - cos(radius). Its floor keeps the two smoothstep edges
    // apart when the radius is zero, since equal edges give an undefined result.
    sky_->Set("u_disc", glm::vec3(cosRadius, look.glow, std::max((1.0f - cosRadius) * 0.12f, 1e-6f)));
    sky_->Set("u_night", look.night ? 1.0f : 0.0f);
    glBindVertexArray(emptyVao_);
    // Vertex numbers 0, 1 and 2 become the corners (-1, -1), (3, -1) and (-1, 3), which enclose
    // the whole view.
    glDrawArrays(GL_TRIANGLES, 0, 3);

    if (look.night && look.stars > 0 && stars_->Ok()) {
        glEnable(GL_BLEND);
        glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
        stars_->Use();
        stars_->Set("u_viewProjection", viewProjection);
        stars_->Set("u_cameraPosition", cameraPosition);
        stars_->Set("u_distance", 100.0f);
        // Stars keep their size in the reference layout's pixels.
        stars_->Set("u_pointScale", static_cast<float>(std::max(targetHeight, 1)) / 960.0f);
        glBindVertexArray(starVao_);
        // Takes the first stars of the buffer, so raising the count adds stars without moving
        // those already shown.
        glDrawArrays(GL_POINTS, 0, std::min(look.stars, starCapacity_));
    }
    glBindVertexArray(0);
    // Depth clears obey this mask, so it has to be back on before the next one. Blending, culling
    // and the depth function stay as this pass set them.
    glDepthMask(GL_TRUE);
}

}  // namespace engine
