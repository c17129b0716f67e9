#pragma once
// Draws a Sky's look behind the scene: one triangle over the whole view at the far plane,
// drawn after the opaque surfaces so only the uncovered pixels are shaded (the gradient, the
// disc and its glow), then the stars as points at night. The star directions come from a
// fixed hash, never from the game's random numbers. Needs a current GL context.
#include <memory>
#include <vector>

#include <GLES3/gl3.h>
#include <glm/mat4x4.hpp>
#include <glm/vec3.hpp>

#include "engine/render/GlProgram.h"
#include "engine/render/Sky.h"

namespace engine {

class SkyPass {
public:
    SkyPass() = default;
    ~SkyPass();
    SkyPass(const SkyPass&) = delete;
    SkyPass& operator=(const SkyPass&) = delete;

    // Draws the sky through a camera (view-projection and position) into the bound target of
    // a height in pixels, depth-tested against what is already drawn, writing no depth.
    void Draw(const Sky::Look& look, const glm::mat4& viewProjection, const glm::vec3& cameraPosition,
              int targetHeight);

    // The unit directions of the first count stars of the fixed star field (tests, tools).
    static std::vector<glm::vec3> StarDirections(int count);

private:
    void Build();

    bool built_ = false;
    std::unique_ptr<GlProgram> sky_;
    std::unique_ptr<GlProgram> stars_;
    GLuint emptyVao_ = 0;
    GLuint starVao_ = 0;
    GLuint starVbo_ = 0;
    int starCapacity_ = 0;
};

}  // namespace engine
