#pragma once
// Draws every contact shadow of a frame in one draw call: a quad per shadow on the ground,
// shaded as a soft disc that multiplies what is below it by a cool shadow tint, fading with
// the object's height above the ground and with the distance fog. Needs a current GL context.
#include <memory>
#include <vector>

#include <GLES3/gl3.h>
#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "engine/render/GlProgram.h"

namespace engine {

class ContactShadow;
class Frustum;

class ContactShadowPass {
public:
    // One shadow's quad on the ground: centre, half-axes (across, along), darkness.
    struct Disc {
        glm::vec3 centre;
        glm::vec3 across;
        glm::vec3 along;
        float strength;
    };
    // What the pass shares with the mesh pass: the camera and the fog.
    struct View {
        glm::mat4 viewProjection{1.0f};
        glm::vec3 cameraPosition{0.0f};
        bool fog = false;
        glm::vec2 fogRange{0.0f, 1.0f};
        glm::vec3 tint{0.3f};  // what a full shadow leaves of the colour below, per channel
    };

    ContactShadowPass() = default;
    ~ContactShadowPass();
    ContactShadowPass(const ContactShadowPass&) = delete;
    ContactShadowPass& operator=(const ContactShadowPass&) = delete;

    // The disc of one shadow as it lies now; false when there is nothing to draw (too high
    // above its ground, no strength, or out of view).
    static bool Place(const ContactShadow& shadow, const Frustum& view, Disc& out);
    // Draws the discs into the bound target, depth-tested, writing no depth. Returns how
    // many were drawn.
    int Draw(const std::vector<Disc>& discs, const View& view);

private:
    void Build();

    bool built_ = false;
    std::unique_ptr<GlProgram> program_;
    GLuint vao_ = 0;
    GLuint vbo_ = 0;
    GLuint ibo_ = 0;
    size_t capacity_ = 0;  // quads the buffers hold
    std::vector<float> vertices_;
};

}  // namespace engine
