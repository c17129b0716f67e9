#pragma once
// The sun's shadow map: the depth of the scene seen from the sun, in a square texture, over a
// box fitted around what the camera sees up to a distance (a sphere around that part of the
// view, so its size never changes as the camera turns, moved in whole texels so the shadow
// edges hold still). The mesh shaders compare against it so surfaces the sun cannot reach get
// only the ambient and point lights. Needs a current GL context.
#include <memory>

#include <GLES3/gl3.h>
#include <glm/mat4x4.hpp>
#include <glm/vec3.hpp>

#include "engine/render/GlProgram.h"

namespace engine {

class Camera;

class SunShadow {
public:
    SunShadow() = default;
    ~SunShadow();
    SunShadow(const SunShadow&) = delete;
    SunShadow& operator=(const SunShadow&) = delete;

    // Fits the sun's view (light travelling along a direction) around what a camera sees up
    // to a distance, for a map of a size in texels.
    void Fit(const Camera& camera, const glm::vec3& lightDirection, float distance, int size);
    // The sun's view-projection of the last fit, and the same mapped to texture space (0..1).
    const glm::mat4& LightViewProjection() const { return lightViewProjection_; }
    glm::mat4 ShadowMatrix() const;
    // The world size of one texel of the last fit.
    float TexelWorldSize() const { return texel_; }

    // Binds the map as the render target, cleared, with the depth program in use; false when
    // the map cannot be made (then draw no shadows).
    bool Begin();
    // The program of the depth pass (uniforms u_model and u_lightViewProjection).
    GlProgram& DepthProgram() { return *depth_; }
    // The depth texture (compare mode on, for a sampler2DShadow).
    GLuint Texture() const { return texture_; }

private:
    void Build(int size);

    glm::mat4 lightViewProjection_{1.0f};
    float texel_ = 0.0f;
    int size_ = 0;
    int builtSize_ = 0;
    bool failed_ = false;
    GLuint framebuffer_ = 0;
    GLuint texture_ = 0;
    std::unique_ptr<GlProgram> depth_;
};

}  // namespace engine
